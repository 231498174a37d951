# Hide and Seek: Kate looks for Tim and Pip; Pip's brown tail gives them away.
# Kate: girl in red. Tim: boy in blue. Pip: brown dog.
title Hide and Seek
fontsize 24
maxmarks 40

frame
  line 1200 360 7800 600 1200 Hide and Seek
  picture 2160 1200 6000 4440 p01
  next p02
  scene p01: sky; ground grass; shed at 70 54 size 55 brown; bush at 30 70 size 30 green; dog at 38 75 size 15 brown right; girl at 12 60 size 45 red right; boy at 85 60 size 40 blue left

frame
  picture p02
  text Kate put down her bag.
  text @Let's play hide and seek!@
  text she said.
  next p03
  scene p02: sky; ground grass; house at 15 54 size 55 yellow; girl at 40 64 size 42 red right; bag at 50 82 size 10 red; boy at 65 64 size 42 blue left; dog at 82 76 size 18 brown left

frame
  picture p03
  text @I will not look,@
  text said Kate.
  next p04
  scene p03: sky; ground grass; tree at 35 45 size 90 green; girl at 45 64 size 42 red left; boy at 75 64 size 42 blue right; dog at 88 76 size 18 brown right

frame
  picture p04
  text Kate shut her eyes.
  text @One, two, three, four...@
  next p05
  scene p04: sky; ground grass; tree at 40 45 size 90 green; girl at 50 64 size 42 red eyes-shut; flower at 20 82 size 10 yellow; flower at 80 82 size 10 pink

frame
  picture p05
  text Tim ran off to hide.
  text @Kate will not find me
  text all day!@ he said.
  next p06
  scene p05: sky; ground grass; sun at 85 15; boy at 60 64 size 42 blue running right; shed at 88 60 size 45 brown; tree at 12 45 size 90 green

frame
  picture p06
  text Pip ran off too.
  text He hid in a bush.
  next p07
  scene p06: sky; ground grass; flower at 20 82 size 10 red; tree at 88 45 size 80 green; dog at 62 76 size 14 brown left; bush at 52 72 size 30 green

frame
  picture p07
  text @Where can I go?@ said Tim.
  text @Kate will see me!@
  next p08
  scene p07: sky; ground grass; boy at 40 64 size 42 blue right; shed at 78 57 size 50 brown; bush at 12 72 size 25 green

frame
  picture p08
  text Tim ran into the shed.
  next p09
  scene p08: sky; ground grass; shed at 60 50 size 60 brown open; boy at 42 64 size 42 blue running right

frame
  picture p09
  text It was a good place
  text to hide.
  next p10
  scene p09: wall brown; ground floor; window at 80 30 size 30 blue; box at 55 72 size 30 brown; pot at 25 80 size 12 red; boy at 40 64 size 42 blue left

frame
  picture p10
  text There was a big box
  text in the shed.
  next p11
  scene p10: wall brown; ground floor; box at 55 70 size 35 brown; pot at 80 80 size 12 red; pot at 90 80 size 10 orange; boy at 30 64 size 42 blue right

frame
  picture p11
  text Tim hid by the box
  text with the pots.
  text He did not make a sound.
  next p12
  scene p11: wall brown; ground floor; boy at 49 57 size 32 blue sitting left; box at 45 70 size 35 brown; pot at 66 80 size 14 red; pot at 78 80 size 12 orange

frame
  picture p12
  text @Here I come!@ said Kate.
  text She looked and looked.
  text But she could not find Tim.
  next p13
  scene p12: sky; ground grass; tree at 20 45 size 90 green; girl at 50 64 size 42 red right; shed at 85 60 size 45 brown; dog at 72 78 size 12 brown left; bush at 65 75 size 22 green

frame
  picture p13
  text Then Kate saw a brown tail
  text in the bush.
  text @I see you, Pip!@
  next p14
  scene p13: sky; ground grass; dog at 72 78 size 12 brown left; bush at 62 72 size 30 green; girl at 30 64 size 42 red right; flower at 88 82 size 10 yellow

frame
  picture p14
  text Pip ran to the shed.
  text Kate ran after him.
  text @I see you, Tim!@
  text Now it was Tim's go!
  scene p14: sky; ground grass; shed at 65 54 size 55 brown open; boy at 65 64 size 40 blue left surprised; dog at 45 76 size 18 brown right; girl at 22 64 size 42 red running right
