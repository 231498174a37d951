# The Tree House: Dad makes Tim and Kate a little house up in the big tree.
# Tim: boy in blue. Kate: girl in red. Dad: man in grey. Mum: woman in purple.
title The Tree House
fontsize 24
maxmarks 40

frame
  line 1200 360 7800 600 1200 The Tree House
  picture 2160 1200 6000 4440 p01
  next p02
  scene p01: sky; ground grass; tree at 50 50 size 95 green; house at 50 30 size 25 brown; rope at 60 62 size 40 yellow; sun at 88 12

frame
  picture p02
  text @I want a house!@ said Tim.
  text @A little one, just for us.@
  next p03
  scene p02: sky; ground grass; tree at 75 45 size 90 green; boy at 30 64 size 42 blue right; girl at 48 64 size 42 red left

frame
  picture p03
  text @Up in a tree!@ said Kate.
  next p04
  scene p03: sky; ground grass; tree at 70 45 size 90 green; girl at 35 64 size 42 red right; boy at 18 64 size 42 blue right; bird at 72 15 size 8 blue

frame
  picture p04
  text Dad put down his cup.
  text @I can make one,@ he said.
  next p05
  scene p04: sky; ground grass; table at 30 78 size 22 white; cup at 30 64 size 6 white; man at 55 58 size 55 grey left; boy at 78 64 size 42 blue left

frame
  picture p05
  text Dad got his saw
  text and a lot of wood.
  next p06
  scene p05: sky; ground grass; shed at 20 54 size 55 brown; man at 48 58 size 55 grey right; saw at 60 62 size 8; wood at 76 84 size 16 brown; tree at 92 45 size 90 green

frame
  picture p06
  text He made a big box
  text with a door and a window.
  next p07
  scene p06: sky; ground grass; wood at 85 86 size 12 brown; box at 55 70 size 35 brown; door at 50 72 size 20 red; window at 62 65 size 10 blue; man at 22 58 size 55 grey right; saw at 33 62 size 7

frame
  picture p07
  text Then he put it up
  text in the big tree.
  next p08
  scene p07: sky; ground grass; tree at 55 50 size 95 green; house at 55 28 size 22 brown; man at 25 58 size 55 grey right; sun at 90 12

frame
  picture p08
  text Mum came out to see it.
  text @What a good house!@
  text she said.
  next p09
  scene p08: sky; ground grass; tree at 65 50 size 95 green; house at 65 28 size 22 brown; house at 10 62 size 40 yellow; woman at 35 58 size 55 purple right

frame
  picture p09
  text @But how can we get up?@
  text said Tim.
  next p10
  scene p09: sky; ground grass; tree at 65 50 size 95 green; house at 65 28 size 22 brown; boy at 35 64 size 42 blue right; girl at 18 64 size 42 red right

frame
  picture p10
  text Dad looked up the tree.
  text @We need a way up,@ he said.
  next p11
  scene p10: sky; ground grass; tree at 60 50 size 95 green; house at 60 28 size 22 brown; man at 30 58 size 55 grey right; boy at 85 64 size 42 blue left

frame
  picture p11
  text @I will bake a cake
  text for the tree house,@
  text said Mum.
  next p12
  scene p11: wall; ground floor; window at 80 30 size 35 blue; table at 50 75 size 30 brown; cake at 50 56 size 14 yellow; woman at 25 58 size 55 purple right

frame
  picture p12
  text Dad and Tim went in the car.
  next p13
  scene p12: sky; ground road; house at 15 54 size 55 yellow; car at 60 72 size 35 green right passengers; tree at 90 45 size 80 green

frame
  picture p13
  text They went to the big shop.
  next p14
  scene p13: sky; ground road; shop at 55 50 size 65 red; car at 15 75 size 25 green right; man at 78 58 size 55 grey left; boy at 90 64 size 42 blue left

frame
  picture p14
  text Tim saw a long rope.
  text @Can we get that one?@
  next p15
  scene p14: wall; ground floor; rope at 55 45 size 50 yellow; box at 80 78 size 20 brown; boy at 30 64 size 42 blue right; man at 15 58 size 55 grey right

frame
  picture p15
  text Dad put the rope
  text on the tree.
  text Up went Tim and Kate!
  next p16
  scene p15: sky; ground grass; tree at 55 50 size 95 green; house at 55 25 size 22 brown; rope at 65 55 size 45 yellow; girl at 65 50 size 25 red right; boy at 66 32 size 22 blue right; man at 25 58 size 55 grey right

frame
  picture p16
  text Now they can have cake
  text in the tree house!
  scene p16: sky sunset; ground grass; tree at 50 50 size 95 green; house at 50 28 size 24 brown; boy at 43 22 size 12 blue right; girl at 57 22 size 12 red left; cake at 50 35 size 8 yellow; rope at 62 60 size 40 yellow; woman at 20 58 size 55 purple right
