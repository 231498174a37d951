# Tim Is Late: Tim wakes up late and rushes for school, but there is no school today.
# Tim: boy in blue. Mum: woman in purple. Dad: man in grey. Pip: brown dog.
title Tim Is Late
fontsize 24
maxmarks 40

frame
  line 1200 360 7800 600 1200 Tim Is Late
  picture 2160 1200 6000 4440 p01
  next p02
  scene p01: wall; ground floor; window at 75 30 size 35 blue; sun at 75 28 size 12 yellow; boy at 35 63.8 size 34 blue sitting right; bed at 40 75 size 30 yellow; bag at 85 82 size 15 red

frame
  picture p02
  text Tim woke up.
  text The sun was up in the sky.
  next p03
  scene p02: wall; ground floor; window at 75 30 size 35 blue; sun at 75 28 size 12 yellow; boy at 35 63.8 size 34 blue sitting right; bed at 40 75 size 30 yellow

frame
  picture p03
  text @Dad!@ said Tim.
  text But his dad did not come.
  next p04
  scene p03: wall; ground floor; door at 85 55 size 60 brown; boy at 35 63.8 size 34 blue sitting right; bed at 40 75 size 30 yellow; chair at 12 70 size 35 brown

frame
  picture p04
  text @Mum!@ said Tim.
  text But his mum did not come.
  next p05
  scene p04: wall; ground floor; door at 85 55 size 60 brown; boy at 35 63.8 size 34 blue sitting right; bed at 40 75 size 30 yellow; window at 12 30 size 30 blue

frame
  picture p05
  text @Oh no!@ said Tim.
  text @I am late for school!@
  next p06
  scene p05: wall; ground floor; window at 75 30 size 35 blue; sun at 75 28 size 12 yellow; bed at 35 75 size 30 yellow; boy at 66 64 size 42 blue left scared

frame
  picture p06
  text Tim jumped out of bed.
  next p07
  scene p06: wall; ground floor; bed at 30 75 size 30 yellow; boy at 58 58 size 42 blue running right; boot at 80 85 size 8 black; window at 80 30 size 30 blue

frame
  picture p07
  text @Where is my bag?@
  text said Tim.
  next p08
  scene p07: wall; ground floor; table at 70 75 size 30 brown; chair at 88 70 size 35 brown; boy at 35 64 size 42 blue right; bed at 12 78 size 25 yellow

frame
  picture p08
  text He ran to find it.
  text It was by the door.
  next p09
  scene p08: wall; ground floor; door at 70 55 size 60 brown; bag at 80 82 size 15 red; boy at 40 64 size 42 blue running right

frame
  picture p09
  text Tim ran out to the garden.
  text Mum was there, and Dad too.
  next p10
  scene p09: sky; ground grass; house at 12 54 size 55 yellow; car at 88 72 size 30 green left; woman at 50 58 size 55 purple left; man at 66 58 size 55 grey left; boy at 30 64 size 42 blue running right

frame
  picture p10
  text @Mum, I am late!@ said Tim.
  text @Where are my boots?@
  next p11
  scene p10: sky; ground grass; woman at 60 58 size 55 purple left; boy at 35 64 size 42 blue right; bag at 22 72 size 12 red; flower at 88 82 size 10 yellow

frame
  picture p11
  text Mum said, @Tim, it is the end
  text of the week.
  text There is no school today!@
  next p12
  scene p11: sky; ground grass; sun at 85 15; woman at 60 58 size 55 purple left; boy at 35 64 size 42 blue right; tree at 12 45 size 80 green

frame
  picture p12
  text Dad got a ball.
  text @Let's play!@ he said.
  next p13
  scene p12: sky; ground grass; car at 85 72 size 30 green left; man at 55 58 size 55 grey left; ball at 45 55 size 8 red; boy at 25 64 size 42 blue right

frame
  picture p13
  text Tim kicked the ball.
  text It went over the car!
  next p14
  scene p13: sky; ground grass; car at 55 72 size 30 green left; ball at 58 30 size 8 red; boy at 20 64 size 42 blue kicking right; man at 85 58 size 55 grey left surprised

frame
  picture p14
  text Pip ran to get it.
  next p15
  scene p14: sky; ground grass; car at 42 72 size 30 green left; dog at 72 76 size 18 brown right; ball at 86 82 size 8 red; boy at 12 64 size 42 blue right

frame
  picture p15
  text Tim had a fun day
  text with his dad.
  scene p15: sky sunset; ground grass; house at 85 54 size 55 yellow; man at 55 58 size 55 grey left; boy at 35 64 size 42 blue right; dog at 20 76 size 18 brown right; ball at 45 82 size 8 red
