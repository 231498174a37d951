# The Tree House: Dad makes Tim and Kate a little house up in the big tree.
# Tim: boy in blue. Kate: girl in red. Dad: man in grey. Mum: woman in purple.
title The Tree House
fontsize 24
maxmarks 40

frame
  line 1200 360 7800 600 1200 The Tree House
  picture 2160 1200 6000 4440 p01
  next p02
  scene p01: sky; ground grass; tree at 50 50 size 95 green; box at 50 28 size 22 brown; door at 47.1 33.5 size 11.0 red; window at 51.2 30.2 size 6.2 blue; rope at 60 62 size 40 yellow; sun at 88 12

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
  scene p04: sky; ground grass; table at 30 78 size 22 white; cup at 30 68.5 size 6 blue; man at 55 58 size 55 grey left; boy at 78 64 size 42 blue left

frame
  picture p05
  text Dad got his saw
  text and a lot of wood.
  next p06
  scene p05: sky; ground grass; shed at 20 54 size 55 brown; man at 48 58 size 55 grey holding right; saw at 56 58 size 7; wood at 76 84 size 16 brown; tree at 92 45 size 90 green

frame
  picture p06
  text He made a big box
  text with a door and a window.
  next p07
  scene p06: sky; ground grass; wood at 88 86 size 12 brown; box at 58 66 size 40 brown; door at 52.8 76.0 size 20.0 red; window at 60.2 70.0 size 11.2 blue; man at 22 58 size 55 grey holding right; saw at 30 58 size 7

frame
  picture p07
  text Then he put it up
  text in the big tree.
  next p08
  scene p07: sky; ground grass; tree at 55 50 size 95 green; box at 55 28 size 22 brown; door at 52.1 33.5 size 11.0 red; window at 56.2 30.2 size 6.2 blue; man at 25 58 size 55 grey right; sun at 90 12

frame
  picture p08
  text Mum came out to see it.
  text @What a good house!@
  text she said.
  next p09
  scene p08: sky; ground grass; tree at 65 50 size 95 green; box at 65 28 size 22 brown; door at 62.1 33.5 size 11.0 red; window at 66.2 30.2 size 6.2 blue; house at 10 62 size 40 yellow; woman at 35 58 size 55 purple right

frame
  picture p09
  text @But how can we get up?@
  text said Tim.
  next p10
  scene p09: sky; ground grass; tree at 65 50 size 95 green; box at 65 28 size 22 brown; door at 62.1 33.5 size 11.0 red; window at 66.2 30.2 size 6.2 blue; boy at 35 64 size 42 blue right; girl at 18 64 size 42 red right

frame
  picture p10
  text Dad looked up the tree.
  text @We need a way up,@ he said.
  next p11
  scene p10: sky; ground grass; tree at 60 50 size 95 green; box at 60 28 size 22 brown; door at 57.1 33.5 size 11.0 red; window at 61.2 30.2 size 6.2 blue; man at 30 58 size 55 grey right; boy at 85 64 size 42 blue left

frame
  picture p11
  text @Get a rope,@ said Mum.
  text @And I will bake a cake
  text for the tree house.@
  next p12
  scene p11: wall; ground floor; window at 18 30 size 35 blue; oven at 82 68 size 40; table at 55 75 size 30 brown; cake at 55 59 size 14 yellow; woman at 33 58 size 55 purple right

frame
  picture p12
  text Dad and Tim went in the car.
  next p13
  scene p12: sky; ground road; house at 15 54 size 55 yellow; man at 65.4 77.4 size 50.9 grey riding right; boy at 53.2 68.5 size 30.5 blue riding right; car at 60 70 size 45 green right; tree at 90 45 size 80 green

frame
  picture p13
  text They went to the big shop.
  next p14
  scene p13: sky; ground road; shop at 55 50 size 65 red stars; car at 15 75 size 25 green right; man at 78 58 size 55 grey walking left; boy at 90 64 size 42 blue walking left

frame
  picture p14
  text Tim saw a long rope.
  text @Can we get that one?@
  next p15
  scene p14: wall; ground floor; rope at 55 30 size 62 yellow; box at 80 78 size 20 brown; boy at 32 64 size 42 blue right surprised; man at 15 58 size 55 grey right

frame
  picture p15
  text Dad put the rope
  text on the tree.
  text Up went Tim and Kate!
  next p16
  scene p15: sky; ground grass; tree at 55 50 size 95 green; box at 55 25 size 22 brown; door at 52.1 30.5 size 11.0 red; window at 56.2 27.2 size 6.2 blue; rope at 65 55 size 45 yellow; girl at 65 56 size 25 red climbing right; boy at 66 38 size 22 blue climbing right; man at 25 58 size 55 grey right

frame
  picture p16
  text Now they can have cake
  text in the tree house!
  scene p16: sky sunset; ground grass; tree at 50 50 size 95 green; box at 50 28 size 46 brown; door at 44.9 36.7 size 28.5 black; window at 52.5 32.6 size 12.9 blue; boy at 42.3 41.3 size 20 blue sitting right; girl at 47.5 41.3 size 20 red sitting left; cake at 44.9 48.0 size 6 yellow; rope at 66 62 size 40 yellow; woman at 18 58 size 55 purple right
