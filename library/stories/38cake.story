# A Cake for Mum: Dad and the children make Mum a cake, and Ben adds his toy car.
# Dad: man in grey. Kate: girl in red. Tim: boy in blue. Ben: small boy in green. Mum: woman in purple.
title A Cake for Mum
fontsize 24
maxmarks 40

frame
  line 1200 360 7800 600 1200 A Cake for Mum
  picture 2160 1200 6000 4440 p01
  next p02
  scene p01: wall; ground floor; table at 50 75 size 35 brown; cake at 50 50 size 25 pink; car at 50 35 size 8 red; window at 15 25 size 25 blue

frame
  picture p02
  text It was Mum's birthday.
  text @Let's make a cake
  text for Mum,@ said Dad.
  next p03
  scene p02: wall; ground floor; window at 80 30 size 35 blue; man at 25 58 size 55 grey right; girl at 50 64 size 42 red left; boy at 68 64 size 42 blue left; boy at 85 69 size 32 green left

frame
  picture p03
  text @A big cake!@ said Kate.
  next p04
  scene p03: wall; ground floor; table at 55 75 size 30 brown; pot at 55 58 size 12 grey; girl at 30 64 size 42 red right; man at 80 58 size 55 grey left

frame
  picture p04
  text @With jam on top!@ said Tim.
  next p05
  scene p04: wall; ground floor; table at 55 75 size 30 brown; pot at 55 58 size 12 red; boy at 30 64 size 42 blue right; girl at 80 64 size 42 red left

frame
  picture p05
  text @And a car!@ said Ben.
  text Ben liked cars a lot.
  next p06
  scene p05: wall; ground floor; table at 60 75 size 30 brown; boy at 30 69 size 32 green right; car at 42 82 size 8 red; man at 80 58 size 55 grey left

frame
  picture p06
  text Dad and Kate made the cake.
  text Then Dad put it in to bake.
  next p07
  scene p06: wall; ground floor; table at 25 75 size 30 brown; pot at 25 64 size 10 grey; girl at 12 64 size 42 red right; oven at 78 68 size 40; man at 56 58 size 55 grey holding right

frame
  picture p07
  text Tim put red jam on top.
  next p08
  scene p07: wall; ground floor; table at 55 75 size 30 brown; cake at 55 59 size 15 red; boy at 32 64 size 42 blue holding right; pot at 38 61 size 7 red

frame
  picture p08
  text @Ben, go and get your car,@
  text said Kate.
  next p09
  scene p08: wall; ground floor; table at 55 75 size 30 brown; cake at 55 59 size 15 red; girl at 30 64 size 42 red right; boy at 82 69 size 32 green right

frame
  picture p09
  text Ben put his little car
  text on top of the cake.
  next p10
  scene p09: wall; ground floor; table at 55 75 size 30 brown; cake at 55 59 size 15 red; car at 55 54.5 size 6 red; boy at 30 69 size 32 green right; girl at 82 64 size 42 red left

frame
  picture p10
  text Then Mum came in.
  text Kate went to hide the cake.
  next p11
  scene p10: wall; ground floor; door at 85 55 size 60 brown; woman at 70 58 size 55 purple walking left; girl at 30 64 size 42 red holding left surprised; cake at 24 59 size 10 red

frame
  picture p11
  text She put it in a box.
  next p12
  scene p11: wall; ground floor; table at 50 75 size 30 brown; box at 50 58.5 size 15 white; girl at 25 64 size 42 red right; boy at 78 64 size 42 blue left

frame
  picture p12
  text Kate got out the cake.
  text @Happy birthday, Mum!@
  text @It is the best cake!@
  text said Mum.
  next p13
  scene p12: wall; ground floor; table at 50 75 size 30 brown; box at 38 58.5 size 12 white; cake at 58 59 size 15 red; car at 58 54.5 size 6 red; girl at 25 64 size 42 red right; woman at 78 58 size 55 purple left surprised

frame
  picture p13
  text @And it has a car on top!@
  text said Mum.
  text Ben gave Mum a big hug.
  scene p13: wall; ground floor; table at 20 75 size 30 brown; cake at 20 59 size 15 red; car at 20 54.5 size 6 red; woman at 58 58 size 55 purple hugging left eyes-shut; boy at 50 69 size 32 green hugging right eyes-shut; man at 86 58 size 55 grey left
