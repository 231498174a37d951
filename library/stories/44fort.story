# The Fort: Tim and Ben make a fort of boxes; Pip knocks it down and then helps guard it.
# Tim: boy in blue. Ben: small boy in green. Kate: girl in red. Pip: brown dog.
title The Fort
fontsize 24
maxmarks 40

frame
  line 1200 360 7800 600 1200 The Fort
  picture 2160 1200 6000 4440 p01
  next p02
  scene p01: sky; ground grass; sun at 88 12; box at 30 72 size 24 brown; box at 40 72 size 24 brown; door at 50 74 size 20 black; box at 60 72 size 24 brown; box at 70 72 size 24 brown; box at 35 57 size 24 brown; box at 45 57 size 24 brown; box at 55 57 size 24 brown; box at 65 57 size 24 brown; flag at 66 35 size 32 red; dog at 50 84 size 14 brown

frame
  picture p02
  text Tim and Ben made a fort
  text with big boxes.
  next p03
  scene p02: sky; ground grass; box at 35 70 size 22 brown; box at 45 70 size 22 brown; box at 55 70 size 22 brown; box at 65 70 size 22 brown; box at 70 55 size 22 brown; box at 45 55 size 22 brown; boy at 14 64 size 42 blue right; boy at 90 69 size 32 green left

frame
  picture p03
  text Then Kate came to play.
  next p04
  scene p03: sky; ground grass; house at 12 54 size 55 yellow; girl at 35 64 size 42 red right; box at 52 70 size 20 brown; box at 62 70 size 20 brown; door at 72 72 size 16 black; box at 82 70 size 20 brown; box at 92 70 size 20 brown; box at 57 55 size 20 brown; box at 67 55 size 20 brown; box at 77 55 size 20 brown; box at 87 55 size 20 brown

frame
  picture p04
  text She saw the fort.
  text @Can I come in?@ she said.
  next p05
  scene p04: sky; ground grass; box at 42 70 size 22 brown; box at 52 70 size 22 brown; door at 62 72 size 18 black; box at 72 70 size 22 brown; box at 82 70 size 22 brown; box at 47 55 size 22 brown; box at 57 55 size 22 brown; box at 67 55 size 22 brown; box at 77 55 size 22 brown; boy at 62 73 size 24 green left; girl at 22 64 size 42 red right

frame
  picture p05
  text Tim sat on top of the fort.
  text @This is my fort!@ he said.
  next p06
  scene p05: sky; ground grass; cloud at 85 15 size 12 white; box at 35 70 size 22 brown; box at 45 70 size 22 brown; door at 55 72 size 18 black; box at 65 70 size 22 brown; box at 75 70 size 22 brown; box at 40 55 size 22 brown; box at 50 55 size 22 brown; box at 60 55 size 22 brown; box at 70 55 size 22 brown; boy at 55 37 size 40 blue sitting left; girl at 15 64 size 42 red right

frame
  picture p06
  text Ben went in the fort.
  next p07
  scene p06: sky; ground grass; tree at 92 45 size 80 green; box at 30 70 size 22 brown; box at 40 70 size 22 brown; box at 60 70 size 22 brown; box at 70 70 size 22 brown; box at 35 55 size 22 brown; box at 65 55 size 22 brown; door at 50 63 size 36 black; boy at 50 70 size 28 green walking right

frame
  picture p07
  text @Kate, you can come in too,@
  text said Ben.
  next p08
  scene p07: sky; ground grass; box at 40 70 size 22 brown; box at 50 70 size 22 brown; door at 60 72 size 18 black; box at 70 70 size 22 brown; box at 80 70 size 22 brown; box at 45 55 size 22 brown; box at 55 55 size 22 brown; box at 65 55 size 22 brown; box at 75 55 size 22 brown; boy at 60 73 size 24 green left; girl at 22 64 size 42 red right

frame
  picture p08
  text They had fun playing
  text in the fort.
  next p09
  scene p08: sky; ground grass; box at 40 55 size 22 brown; box at 50 55 size 22 brown; box at 60 55 size 22 brown; box at 70 55 size 22 brown; girl at 36 60 size 42 red climbing; boy at 52 60 size 42 blue right; boy at 66 66 size 32 green climbing left; box at 35 74 size 22 brown; box at 45 74 size 22 brown; box at 65 74 size 22 brown; box at 75 74 size 22 brown; door at 55 76 size 18 black

frame
  picture p09
  text Then Pip ran in.
  text The fort fell down!
  next p10
  scene p09: sky; ground grass; box at 30 78 size 20 brown; box at 55 82 size 18 brown; box at 75 76 size 22 brown; dog at 50 68 size 18 brown right; boy at 15 64 size 42 blue right surprised

frame
  picture p10
  text Ben was cross.
  text @Pip, go out!@ he said.
  next p11
  scene p10: sky; ground grass; box at 30 78 size 20 brown; box at 65 80 size 18 brown; dog at 50 76 size 18 brown left; boy at 80 69 size 32 green cross left

frame
  picture p11
  text @Let Pip stay,@ said Kate.
  text @He can help.@
  next p12
  scene p11: sky; ground grass; box at 80 78 size 20 brown; girl at 35 64 size 42 red right; dog at 55 76 size 18 brown left; boy at 15 64 size 42 blue right surprised

frame
  picture p12
  text @Come on!@ said Tim.
  text @Let's make it again.@
  next p13
  scene p12: sky; ground grass; box at 70 78 size 20 brown; box at 85 78 size 20 brown; boy at 30 64 size 42 blue right; girl at 50 64 size 42 red right

frame
  picture p13
  text They put the boxes back up.
  text @We can do it!@ said Ben.
  next p14
  scene p13: sky; ground grass; box at 30 70 size 22 brown; box at 40 70 size 22 brown; door at 50 72 size 18 black; box at 60 70 size 22 brown; box at 70 70 size 22 brown; box at 45 55 size 22 brown; girl at 12 64 size 42 red holding right; box at 18 61 size 12 brown; boy at 80 69 size 32 green holding left; box at 75.5 66 size 11 brown; boy at 91 64 size 42 blue left

frame
  picture p14
  text Ben put a pole on top.
  text It had a flag on it.
  next p15
  scene p14: sky; ground grass; box at 30 70 size 22 brown; box at 40 70 size 22 brown; door at 50 72 size 18 black; box at 60 70 size 22 brown; box at 70 70 size 22 brown; box at 35 55 size 22 brown; box at 45 55 size 22 brown; box at 55 55 size 22 brown; box at 65 55 size 22 brown; flag at 66 33 size 30 red; boy at 88 69 size 32 green left

frame
  picture p15
  text Pip sat in the door.
  text @Woof!@ he said.
  next p16
  scene p15: sky; ground grass; box at 30 70 size 22 brown; box at 40 70 size 22 brown; door at 50 72 size 18 black; box at 60 70 size 22 brown; box at 70 70 size 22 brown; box at 35 55 size 22 brown; box at 45 55 size 22 brown; box at 55 55 size 22 brown; box at 65 55 size 22 brown; flag at 66 33 size 30 red; dog at 50 78 size 14 brown; boy at 88 64 size 42 blue left

frame
  picture p16
  text @Pip can look after the fort,@
  text said Kate.
  text And he did!
  scene p16: sky sunset; ground grass; box at 30 70 size 22 brown; box at 40 70 size 22 brown; door at 50 72 size 18 black; box at 60 70 size 22 brown; box at 70 70 size 22 brown; box at 35 55 size 22 brown; box at 45 55 size 22 brown; box at 55 55 size 22 brown; box at 65 55 size 22 brown; flag at 66 33 size 30 red; dog at 50 78 size 14 brown; girl at 12 64 size 42 red right; boy at 80 69 size 32 green left; boy at 91 64 size 42 blue left
