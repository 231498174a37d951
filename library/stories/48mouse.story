# The Little Mouse: a mouse is in the house; Tim catches it in a net and lets it go by the shed.
# Kate: girl in red. Tim: boy in blue. The cat: black. The mouse: grey.
title The Little Mouse
fontsize 24
maxmarks 40

frame
  line 1200 360 7800 600 1200 The Little Mouse
  picture 2160 1200 6000 4440 p01
  next p02
  scene p01: sky; ground grass; shed at 65 50 size 60 brown; mouse at 35 78 size 15 grey right; flower at 20 80 size 15 yellow; flower at 88 82 size 12 pink

frame
  picture p02
  text Kate saw a little mouse.
  text It ran by the table.
  next p03
  scene p02: wall; ground floor; table at 50 75 size 30 brown; mouse at 68 84.7 size 15 grey right; girl at 22 64 size 42 red right surprised; window at 80 30 size 30 blue

frame
  picture p03
  text The cat jumped at the mouse.
  text Got it? No!
  text The mouse was too fast.
  next p04
  scene p03: wall; ground floor; table at 30 75 size 30 brown; cat at 52 74 size 24 black right; mouse at 80 83.7 size 15 grey right; chair at 92 68 size 35 brown

frame
  picture p04
  text @The cat may get it!@
  text said Kate.
  next p05
  scene p04: wall; ground floor; window at 80 30 size 35 blue; girl at 25 64 size 42 red right scared; cat at 55 78 size 20 black right; mouse at 80 83.7 size 15 grey right

frame
  picture p05
  text The cat was big.
  text The mouse was little.
  next p06
  scene p05: wall; ground floor; cat at 35 70 size 34 black right; mouse at 70 82.7 size 15 grey left; chair at 88 68 size 35 brown

frame
  picture p06
  text The mouse ran into a hole
  text in the wall.
  next p07
  scene p06: wall; ground floor; hole at 88 55.5 size 10; box at 20 80 size 15 brown; mouse at 79 61.2 size 14 grey right; cat at 45 78 size 20 black right

frame
  picture p07
  text Then Tim came in.
  text He had a plan.
  next p08
  scene p07: wall; ground floor; door at 80 55 size 60 brown; boy at 60 64 size 42 blue left; girl at 30 64 size 42 red right; cat at 15 80 size 12 black right

frame
  picture p08
  text Tim got his fish net.
  next p09
  scene p08: wall; ground floor; window at 20 30 size 35 blue; boy at 50 64 size 42 blue holding right; net at 63 47 size 30 green left

frame
  picture p09
  text @I will get the mouse
  text in the net,@ said Tim.
  text @Then I will let it go.@
  next p10
  scene p09: wall; ground floor; boy at 40 64 size 42 blue holding right; net at 52 49.5 size 25 green left; girl at 80 64 size 42 red left; cat at 20 80 size 12 black

frame
  picture p10
  text Tim sat by the hole.
  text He sat there all day.
  next p11
  scene p10: wall; ground floor; window at 25 30 size 35 blue; sun at 25 28 size 10 orange; hole at 88 55.5 size 10; boy at 62 66 size 34 blue sitting right; net at 76 70 size 18 green

frame
  picture p11
  text At last, the mouse came out.
  next p12
  scene p11: wall; ground floor; hole at 88 55.5 size 10; boy at 42 66 size 34 blue sitting right; net at 58 70 size 18 green; mouse at 80 62.2 size 14 grey left

frame
  picture p12
  text Tim did not make a sound.
  next p13
  scene p12: wall; ground floor; window at 60 30 size 30 blue; hole at 88 55.5 size 10; boy at 42 66 size 34 blue sitting right; net at 58 70 size 18 green; mouse at 72 66.2 size 14 grey left

frame
  picture p13
  text Down went the net!
  text He did it!
  text The mouse was in the net.
  next p14
  scene p13: wall; ground floor; boy at 40 64 size 42 blue right; mouse at 62 82.2 size 15 grey; net at 62 76 size 22 green; girl at 85 64 size 42 red left surprised

frame
  picture p14
  text Tim let the mouse go
  text by the shed.
  text @Thank you, Tim,@ said Kate.
  next p15
  scene p14: sky; ground grass; shed at 75 54 size 55 brown; mouse at 56 82.7 size 15 grey right; boy at 35 64 size 42 blue right; girl at 15 64 size 42 red right

frame
  picture p15
  text So the little mouse
  text got a new home in the shed.
  text And the cat had a nap.
  scene p15: sky sunset; ground grass; shed at 60 54 size 55 brown open; mouse at 60 78.5 size 10 grey left; house at 12 57 size 50 yellow; cat at 86 81 size 22 black lying
