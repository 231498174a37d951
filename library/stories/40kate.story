# Kate and the Cat: a dog chases a little cat up a tree, and Kate gets it down with a fish.
# Kate: girl in red. The cat: black. The big dog: black. Mum: woman in purple.
title Kate and the Cat
fontsize 24
maxmarks 40

frame
  line 1200 360 7800 600 1200 Kate and the Cat
  picture 2160 1200 6000 4440 p01
  next p02
  scene p01: sky; ground grass; tree at 65 45 size 85 green; cat at 68 25 size 12 black; girl at 35 60 size 50 red right; fish at 45 62 size 8 orange

frame
  picture p02
  text Kate saw a little cat.
  text It was black.
  next p03
  scene p02: sky; ground grass; house at 15 54 size 55 yellow; girl at 40 64 size 42 red right; cat at 68 80 size 12 black left; flower at 88 82 size 10 pink

frame
  picture p03
  text Then a big dog ran up.
  text @Woof! Woof!@
  next p04
  scene p03: sky; ground grass; dog at 75 74 size 22 black left; cat at 45 80 size 12 black left; girl at 18 64 size 42 red right

frame
  picture p04
  text The cat did not like the dog.
  next p05
  scene p04: sky; ground grass; tree at 20 45 size 80 green; cat at 45 80 size 12 black left; dog at 75 74 size 22 black left

frame
  picture p05
  text It ran up to the top
  text of a tree.
  next p06
  scene p05: sky; ground grass; tree at 45 45 size 90 green; cat at 48 12 size 10 black right; dog at 65 74 size 22 black left

frame
  picture p06
  text @Go away, dog!@ said Kate.
  next p07
  scene p06: sky; ground grass; tree at 20 45 size 90 green; cat at 22 12 size 10 black; dog at 55 74 size 22 black left; girl at 80 64 size 42 red left cross

frame
  picture p07
  text The dog went home.
  next p08
  scene p07: sky; ground road; house at 80 54 size 55 green; dog at 60 74 size 22 black right; tree at 15 45 size 90 green; cloud at 45 15 size 12 white

frame
  picture p08
  text But the cat did not
  text come down.
  next p09
  scene p08: sky; ground grass; tree at 50 45 size 90 green; cat at 52 12 size 10 black; girl at 78 64 size 42 red left

frame
  picture p09
  text It sat up in the tree.
  text Mew! Mew! Mew!
  next p10
  scene p09: sky; ground grass; tree at 50 45 size 90 green; cat at 52 12 size 12 black left; bird at 80 20 size 8 blue left; girl at 20 64 size 42 red right

frame
  picture p10
  text @I will get you down,@
  text said Kate.
  next p11
  scene p10: sky; ground grass; tree at 60 45 size 90 green; cat at 62 12 size 10 black; girl at 40 64 size 42 red right

frame
  picture p11
  text But Kate could not get up
  text to the top.
  next p12
  scene p11: sky; ground grass; tree at 50 45 size 90 green; cat at 52 12 size 10 black; girl at 46 55 size 38 red climbing right; rock at 30 85 size 10 grey

frame
  picture p12
  text Kate ran home.
  text She got a fish for the cat.
  next p13
  scene p12: wall; ground floor; table at 55 75 size 30 brown; girl at 30 64 size 42 red holding right; fish at 37 61 size 7 orange; woman at 82 58 size 55 purple left

frame
  picture p13
  text The cat could smell the fish.
  text Sniff, sniff!
  next p14
  scene p13: sky; ground grass; tree at 50 45 size 90 green; cat at 52 15 size 10 black left; girl at 30 64 size 42 red holding right; fish at 37 61 size 7 orange

frame
  picture p14
  text Down came the cat,
  text down, down to Kate!
  next p15
  scene p14: sky; ground grass; tree at 70 45 size 90 green; cat at 48 60 size 12 black left; girl at 35 64 size 42 red holding right; fish at 42 61 size 7 orange

frame
  picture p15
  text Kate did it!
  text The cat ate the fish.
  next p16
  scene p15: sky; ground grass; tree at 80 45 size 90 green; girl at 35 64 size 42 red right; cat at 55 80 size 12 black left; fish at 50 85 size 6 orange

frame
  picture p16
  text The little cat came home
  text with Kate.
  text @It can stay,@ said Mum.
  scene p16: wall; ground floor; window at 80 30 size 35 blue; woman at 70 58 size 55 purple left; girl at 35 64 size 42 red right; cat at 50 80 size 12 black left
