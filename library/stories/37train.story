# The Blue Train: Tim will not share his blue toy train, then finds it is more fun with Ben.
# Tim: boy in blue. Ben: small boy in green. Mum: woman in purple.
title The Blue Train
fontsize 24
maxmarks 40

frame
  line 1200 360 7800 600 1200 The Blue Train
  picture 2160 1200 6000 4440 p01
  next p02
  scene p01: wall; ground floor; train at 50 70 size 30 blue right; car at 50 52 size 12 red right; window at 50 25 size 30 blue

frame
  picture p02
  text Tim had a toy train.
  text It was blue.
  text Tim liked it a lot.
  next p03
  scene p02: wall; ground floor; window at 80 30 size 35 blue; boy at 30 64 size 42 blue right; train at 60 80 size 15 blue right

frame
  picture p03
  text Ben wanted the train.
  text @Give it to me!@ he said.
  next p04
  scene p03: wall; ground floor; boy at 25 64 size 42 blue right; train at 45 80 size 15 blue right; boy at 72 69 size 32 green cross left

frame
  picture p04
  text @No,@ said Tim.
  text @You have your red car.@
  next p05
  scene p04: wall; ground floor; boy at 25 64 size 42 blue right; train at 40 80 size 15 blue right; boy at 72 69 size 32 green left; car at 82 82 size 8 red

frame
  picture p05
  text @I want the train too!@
  text said Ben.
  next p06
  scene p05: wall; ground floor; window at 20 30 size 35 blue; boy at 60 69 size 32 green cross left; car at 70 82 size 8 red; chair at 88 65 size 40 brown

frame
  picture p06
  text Ben went to sit on his bed.
  text He was sad.
  next p07
  scene p06: wall; ground floor; bed at 55 75 size 30 green; boy at 50 63 size 32 green sitting right sad; car at 35 82 size 8 red; window at 80 30 size 30 blue

frame
  picture p07
  text Tim made the train go
  text for a ride on the floor.
  next p08
  scene p07: wall; ground floor; train at 60 80 size 15 blue right; boy at 30 64 size 42 blue right; chair at 88 65 size 40 brown

frame
  picture p08
  text @It makes a toot, toot,@
  text said Tim. @But it is no fun
  text with no one to play with.@
  next p09
  scene p08: wall; ground floor; window at 75 30 size 35 blue; boy at 30 64 size 42 blue right; train at 55 82 size 15 blue left

frame
  picture p09
  text @I will get Ben,@ said Tim.
  next p10
  scene p09: wall; ground floor; door at 80 55 size 60 brown; boy at 55 64 size 42 blue right; train at 30 82 size 15 blue left

frame
  picture p10
  text @Ben, your car can go
  text on my train,@ said Tim.
  next p11
  scene p10: wall; ground floor; bed at 70 75 size 30 green; boy at 70 63 size 32 green sitting left sad; boy at 35 64 size 42 blue right; train at 20 82 size 12 blue right

frame
  picture p11
  text @I will let you play too,@
  text said Tim. Ben jumped up.
  next p12
  scene p11: wall; ground floor; bed at 75 75 size 30 green; boy at 55 62 size 32 green climbing left; boy at 30 64 size 42 blue right; car at 64 84 size 8 red

frame
  picture p12
  text Ben put his red car
  text on the train.
  next p13
  scene p12: wall; ground floor; train at 50 80 size 15 blue right; car at 50 70 size 8 red right; boy at 25 64 size 42 blue right; boy at 75 69 size 32 green left

frame
  picture p13
  text The car did not fall off.
  text Toot, toot!
  next p14
  scene p13: wall; ground floor; train at 60 80 size 15 blue right; car at 60 70 size 8 red right; boy at 25 64 size 42 blue right; boy at 40 69 size 32 green right

frame
  picture p14
  text @This is fun!@ said Ben.
  text @Thank you for playing
  text with me, Tim.@
  next p15
  scene p14: wall; ground floor; window at 80 30 size 35 blue; train at 45 80 size 15 blue left; car at 45 70 size 8 red left; boy at 20 64 size 42 blue right; boy at 70 69 size 32 green left

frame
  picture p15
  text The blue train went round
  text and round the room.
  next p16
  scene p15: wall; ground floor; chair at 85 65 size 40 brown; train at 60 82 size 15 blue right; car at 60 72 size 8 red right; boy at 20 64 size 42 blue right; boy at 38 69 size 32 green right

frame
  picture p16
  text Mum came in.
  text @Look at the red car
  text on the blue train!@ she said.
  scene p16: wall; ground floor; door at 88 55 size 60 brown; woman at 72 58 size 55 purple left; train at 45 82 size 15 blue right; car at 45 72 size 8 red; boy at 20 64 size 42 blue right; boy at 32 69 size 32 green right
