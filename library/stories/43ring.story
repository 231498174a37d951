# The Lost Ring: Mum's ring is lost; a bird has it, and Pip gets it back.
# Mum: woman in purple. Tim: boy in blue. Pip: brown dog. The bird: black.
title The Lost Ring
fontsize 24
maxmarks 40

frame
  line 1200 360 7800 600 1200 The Lost Ring
  picture 2160 1200 6000 4440 p01
  next p02
  scene p01: sky; ground grass; tree at 50 45 size 90 green; bird at 55 22 size 12 black left; ring at 48 24 size 6 gold; dog at 30 75 size 25 brown right

frame
  picture p02
  text @My ring is not on my hand!@
  text said Mum.
  text @It is lost!@
  next p03
  scene p02: wall; ground floor; window at 80 30 size 35 blue; woman at 45 58 size 55 purple right; boy at 70 64 size 42 blue left

frame
  picture p03
  text @We will get it back,@
  text said Tim.
  next p04
  scene p03: wall; ground floor; table at 80 75 size 30 brown; boy at 35 64 size 42 blue right; woman at 60 58 size 55 purple left; dog at 15 76 size 18 brown right

frame
  picture p04
  text Tim went to look
  text in the house.
  next p05
  scene p04: wall; ground floor; door at 20 55 size 60 brown; boy at 50 64 size 42 blue right; chair at 80 65 size 40 brown

frame
  picture p05
  text Tim looked in a box.
  text Then he looked under the bed.
  next p06
  scene p05: wall; ground floor; bed at 70 75 size 30 blue; box at 30 80 size 15 brown; boy at 45 64 size 42 blue right

frame
  picture p06
  text @I can't see it,@ said Tim.
  next p07
  scene p06: wall; ground floor; window at 20 30 size 35 blue; table at 70 75 size 30 brown; boy at 45 64 size 42 blue left; dog at 85 76 size 18 brown left

frame
  picture p07
  text Tim and Pip ran out
  text to the garden.
  next p08
  scene p07: sky; ground grass; house at 15 54 size 55 yellow; boy at 45 64 size 42 blue running right; dog at 65 76 size 18 brown right; flower at 88 82 size 10 red

frame
  picture p08
  text @Can you find the ring, Pip?@
  text said Tim.
  next p09
  scene p08: sky; ground grass; bush at 85 70 size 25 green; boy at 30 64 size 42 blue right; dog at 55 76 size 18 brown left

frame
  picture p09
  text Pip ran to the big tree.
  text Woof! Woof!
  next p10
  scene p09: sky; ground grass; tree at 65 45 size 90 green; dog at 55 76 size 18 brown right; boy at 20 64 size 42 blue right

frame
  picture p10
  text A bird was in the tree.
  text It had the ring!
  next p11
  scene p10: sky; ground grass; tree at 50 45 size 90 green; ring at 53 22 size 6 gold; bird at 57.5 19 size 10 black left; nest at 54 26 size 8; dog at 40 76 size 18 brown right; boy at 18 64 size 42 blue right surprised

frame
  picture p11
  text @How can we get it?@
  text said Tim.
  next p12
  scene p11: sky; ground grass; tree at 60 45 size 90 green; ring at 63 22 size 6 gold; bird at 67.5 19 size 10 black left; nest at 64 26 size 8; boy at 30 64 size 42 blue right; dog at 45 76 size 18 brown right

frame
  picture p12
  text Woof! Woof! went Pip.
  text @Look!@ said Tim.
  text The bird let the ring drop.
  next p13
  scene p12: sky; ground grass; tree at 60 45 size 90 green; nest at 64 26 size 8; bird at 82 14 size 10 black right; ring at 62 50 size 5 gold; dog at 45 76 size 18 brown right; boy at 20 64 size 42 blue right surprised

frame
  picture p13
  text Pip got the ring.
  text @Good dog!@ said Tim.
  text @You are so clever!@
  next p14
  scene p13: sky; ground grass; tree at 80 45 size 90 green; dog at 50 76 size 18 brown left; ring at 45.5 75 size 4 gold; boy at 30 64 size 42 blue right

frame
  picture p14
  text Now Mum had her ring back.
  text And Pip had a big bone!
  scene p14: wall; ground floor; window at 80 30 size 35 blue; woman at 40 58 size 55 purple right; ring at 47.4 52.5 size 4 gold; boy at 62 64 size 42 blue left; dog at 20 76 size 18 brown right; bone at 29 82 size 6
