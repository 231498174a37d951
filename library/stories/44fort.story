# The Fort: Tim and Ben make a fort of boxes; Pip knocks it down and then helps guard it.
# Tim: boy in blue. Ben: small boy in green. Kate: girl in red. Pip: brown dog.
title The Fort
fontsize 24
maxmarks 40

frame
  line 1200 360 7800 600 1200 The Fort
  picture 2160 1200 6000 4440 p01
  next p02
  scene p01: sky; ground grass; fort at 50 55 size 60 brown; pole at 50 20 size 25 brown; dog at 50 78 size 18 brown; sun at 88 12

frame
  picture p02
  text Tim and Ben made a fort
  text with big boxes.
  next p03
  scene p02: sky; ground grass; box at 40 70 size 25 brown; box at 60 70 size 25 brown; box at 50 45 size 25 brown; boy at 15 64 size 42 blue right; boy at 82 69 size 32 green left

frame
  picture p03
  text Then Kate came to play.
  next p04
  scene p03: sky; ground grass; house at 15 54 size 55 yellow; girl at 40 64 size 42 red right; fort at 75 60 size 45 brown

frame
  picture p04
  text She saw the fort.
  text @Can I come in?@ she said.
  next p05
  scene p04: sky; ground grass; fort at 65 60 size 50 brown; girl at 30 64 size 42 red right; boy at 65 30 size 22 blue left

frame
  picture p05
  text Tim sat on top of the fort.
  text @This is my fort!@ he said.
  next p06
  scene p05: sky; ground grass; fort at 50 62 size 50 brown; boy at 50 30 size 25 blue right; girl at 15 64 size 42 red right; cloud at 82 15 size 12 white

frame
  picture p06
  text Ben went in the door.
  next p07
  scene p06: sky; ground grass; fort at 55 60 size 50 brown; door at 55 75 size 20 black; boy at 40 69 size 32 green right; tree at 90 45 size 80 green

frame
  picture p07
  text @Kate, you can come in too,@
  text said Ben.
  next p08
  scene p07: sky; ground grass; fort at 60 60 size 50 brown; boy at 60 72 size 25 green left; girl at 25 64 size 42 red right

frame
  picture p08
  text They had fun playing
  text in the fort.
  next p09
  scene p08: sky; ground grass; fort at 50 60 size 55 brown; boy at 50 30 size 22 blue left; girl at 35 64 size 42 red right; boy at 68 69 size 32 green left

frame
  picture p09
  text Then Pip ran in.
  text The fort fell down!
  next p10
  scene p09: sky; ground grass; box at 30 78 size 20 brown; box at 55 82 size 18 brown; box at 75 76 size 22 brown; dog at 50 68 size 18 brown right; boy at 15 64 size 42 blue right

frame
  picture p10
  text Ben was cross.
  text @Pip, go out!@ he said.
  next p11
  scene p10: sky; ground grass; box at 30 78 size 20 brown; box at 65 80 size 18 brown; dog at 50 76 size 18 brown left; boy at 80 69 size 32 green left

frame
  picture p11
  text @Let Pip stay,@ said Kate.
  text @He can help.@
  next p12
  scene p11: sky; ground grass; box at 80 78 size 20 brown; girl at 35 64 size 42 red right; dog at 55 76 size 18 brown left; boy at 15 64 size 42 blue right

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
  scene p13: sky; ground grass; box at 40 70 size 25 brown; box at 60 70 size 25 brown; box at 50 45 size 25 brown; girl at 15 64 size 42 red right; boy at 78 69 size 32 green left; boy at 92 64 size 42 blue left

frame
  picture p14
  text Ben put a pole on top.
  text It had a flag on it.
  next p15
  scene p14: sky; ground grass; fort at 50 60 size 50 brown; pole at 50 22 size 25 brown; sign at 55 15 size 8 red; boy at 80 69 size 32 green left

frame
  picture p15
  text Pip sat in the door.
  text @Woof!@ he said.
  next p16
  scene p15: sky; ground grass; fort at 50 60 size 50 brown; pole at 50 22 size 25 brown; door at 50 75 size 20 black; dog at 50 78 size 14 brown; boy at 85 64 size 42 blue left

frame
  picture p16
  text @Pip can look after the fort,@
  text said Kate.
  text And he did!
  scene p16: sky sunset; ground grass; fort at 55 60 size 50 brown; pole at 55 22 size 25 brown; dog at 55 78 size 14 brown; girl at 20 64 size 42 red right; boy at 72 69 size 32 green left; boy at 88 64 size 42 blue left
