# Hats and Stars: Kate and Tim make party hats with gold stars for Ben.
# Kate: girl in red. Tim: boy in blue. Ben: small boy in green. Mum: woman in purple.
title Hats and Stars
fontsize 24
maxmarks 40

frame
  line 1200 360 7800 600 1200 Hats and Stars
  picture 2160 1200 6000 4440 p01
  next p02
  scene p01: sky night; ground grass; moon at 85 15; star at 20 15 size 8 gold; star at 55 10 size 8 gold; hat at 35 65 size 30 red; hat at 65 65 size 30 green; star at 35 58 size 8 gold

frame
  picture p02
  text It was Ben's party.
  text Kate and Tim will make hats.
  next p03
  scene p02: wall; ground floor; window at 80 30 size 35 blue; girl at 25 64 size 42 red right; boy at 45 64 size 42 blue left; boy at 65 69 size 32 green left

frame
  picture p03
  text Mum got out a big box
  text of gold stars.
  next p04
  scene p03: wall; ground floor; table at 50 75 size 30 brown; star at 42 44 size 7 gold; star at 49 41 size 7 gold; star at 56 44 size 7 gold; star at 46 48 size 6 gold; star at 53 47 size 6 gold; box at 50 55 size 22 blue; woman at 78 58 size 55 purple left; girl at 22 64 size 42 red right surprised

frame
  picture p04
  text Kate and Tim sat
  text by the tree in the garden.
  next p05
  scene p04: sky; ground grass; tree at 70 45 size 90 green; table at 47 80 size 20 brown; girl at 27 70 size 40 red sitting right; boy at 67 70 size 40 blue sitting left

frame
  picture p05
  text @Ben is little,@ said Mum.
  text @His hat must not be big.@
  next p06
  scene p05: sky; ground grass; tree at 85 45 size 90 green; woman at 55 58 size 55 purple left; boy at 30 69 size 32 green right; flower at 12 82 size 10 yellow

frame
  picture p06
  text @Let's look in the box,@
  text said Kate.
  next p07
  scene p06: sky; ground grass; tree at 80 45 size 90 green; table at 45 78 size 22 brown; star at 42 64 size 5 gold; star at 47 63 size 5 gold; box at 45 67 size 12 blue; girl at 25 64 size 42 red right; boy at 62 64 size 42 blue left

frame
  picture p07
  text @We can make hats
  text and put stars on them!@
  text said Tim.
  next p08
  scene p07: sky; ground grass; table at 45 78 size 22 brown; star at 42 64 size 5 gold; star at 47 63 size 5 gold; box at 45 67 size 12 blue; boy at 65 64 size 42 blue left; girl at 25 64 size 42 red right

frame
  picture p08
  text Kate made a red hat.
  next p09
  scene p08: sky; ground grass; tree at 85 45 size 90 green; girl at 35 64 size 42 red right; hat at 55 70 size 15 red; table at 55 80 size 18 brown

frame
  picture p09
  text Tim made a green hat.
  next p10
  scene p09: sky; ground grass; tree at 15 45 size 90 green; boy at 60 64 size 42 blue left; hat at 40 70 size 15 green; table at 40 80 size 18 brown

frame
  picture p10
  text Then they made a little hat
  text for Ben.
  text It was yellow.
  next p11
  scene p10: sky; ground grass; table at 50 80 size 18 brown; hat at 50 68 size 10 yellow; girl at 25 64 size 42 red right; boy at 75 64 size 42 blue left

frame
  picture p11
  text They put some stars
  text on the hats.
  next p12
  scene p11: sky; ground grass; table at 50 80 size 18 brown; hat at 43 69 size 9 red; hat at 50 69 size 8 yellow; hat at 57 69 size 9 green; star at 43 69 size 4 gold; star at 50 69 size 4 gold; star at 57 69 size 4 gold; girl at 22 64 size 42 red right; boy at 78 64 size 42 blue left

frame
  picture p12
  text Ben ran out.
  text He saw the hats.
  next p13
  scene p12: sky; ground grass; house at 15 54 size 55 yellow; boy at 40 69 size 32 green right; table at 70 80 size 18 brown; hat at 63 69 size 8 yellow; hat at 70 69 size 9 red; hat at 77 69 size 9 green; star at 63 69 size 4 gold; star at 70 69 size 4 gold; star at 77 69 size 4 gold

frame
  picture p13
  text Ben's hat had a big gold star.
  next p14
  scene p13: sky; ground grass; boy at 50 69 size 32 green right; hat at 50 52.2 size 10 yellow; star at 50 52.7 size 7.0 gold; tree at 85 45 size 90 green

frame
  picture p14
  text @Look at me!@ said Ben.
  text @I am a king!@
  next p15
  scene p14: sky; ground grass; sun at 85 15; boy at 45 69 size 32 green right; hat at 45 52.2 size 10 yellow; star at 45 52.7 size 7.0 gold; flower at 20 82 size 10 pink

frame
  picture p15
  text Kate put on her red hat.
  text Tim put on his green hat.
  next p16
  scene p15: sky; ground grass; girl at 30 64 size 42 red right; boy at 55 64 size 42 blue left; boy at 78 69 size 32 green left; hat at 30 42.9 size 10 red; star at 30 44.9 size 4.2 gold; hat at 55 42.9 size 10 green; star at 55 44.9 size 4.2 gold; hat at 78 52.5 size 9 yellow; star at 78 54.3 size 3.8 gold

frame
  picture p16
  text It was dark now.
  text They all sat down
  text to look up at the sky.
  next p17
  scene p16: sky night; ground grass; moon at 80 15; house at 12 54 size 55 yellow; girl at 40 64 size 42 red sitting right; boy at 58 64 size 42 blue sitting right; boy at 76 69 size 32 green sitting right; hat at 40 49.7 size 10 red; star at 40 51.7 size 4.2 gold; hat at 58 49.7 size 10 green; star at 58 51.7 size 4.2 gold; hat at 76 57.6 size 9 yellow; star at 76 59.4 size 3.8 gold

frame
  picture p17
  text Stars up in the sky,
  text and stars on the hats!
  text @I like my party!@ said Ben.
  scene p17: sky night; ground grass; star at 20 12 size 8 gold; star at 50 8 size 8 gold; star at 80 15 size 8 gold; girl at 30 64 size 42 red right; boy at 50 69 size 32 green right; boy at 70 64 size 42 blue left; hat at 30 42.9 size 10 red; star at 30 44.9 size 4.2 gold; hat at 50 52.5 size 9 yellow; star at 50 54.3 size 3.8 gold; hat at 70 42.9 size 10 green; star at 70 44.9 size 4.2 gold
