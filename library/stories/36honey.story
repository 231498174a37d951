# The Honey Tree: Kate and Dad go to look at the bees' tree.
# Kate: girl in red. Dad: man in grey. Mum: woman in purple.
title The Honey Tree
fontsize 24
maxmarks 40

frame
  line 1200 360 7800 600 1200 The Honey Tree
  picture 2160 1200 6000 4440 p01
  next p02
  scene p01: sky; ground grass; tree at 50 45 size 85 green; bee at 38 30 size 8 yellow; bee at 62 25 size 8 yellow; bee at 55 40 size 8 yellow; honey at 50 78 size 15 gold

frame
  picture p02
  text @I like honey,@ said Kate.
  text @I like it on my bread.@
  next p03
  scene p02: wall; ground floor; window at 80 30 size 35 blue; table at 50 75 size 30 brown; honey at 42 55 size 12 gold; bread at 58 60 size 11; girl at 25 64 size 42 red right

frame
  picture p03
  text @Dad, who can make honey?@
  text said Kate.
  next p04
  scene p03: wall; ground floor; table at 50 75 size 30 brown; honey at 50 55 size 12 gold; girl at 25 64 size 42 red right; man at 75 58 size 55 grey left

frame
  picture p04
  text @Bees can,@ said Dad.
  text @They live in a big tree
  text in the wood.@
  next p05
  scene p04: wall; ground floor; window at 50 30 size 35 blue; man at 70 58 size 55 grey left; girl at 30 64 size 42 red right; chair at 88 70 size 30 brown

frame
  picture p05
  text @Can we go and look at it?@
  text said Kate.
  text @Yes,@ said Dad.
  next p06
  scene p05: sky; ground grass; house at 15 54 size 55 yellow; man at 55 58 size 55 grey right; girl at 72 64 size 42 red right; sun at 85 15

frame
  picture p06
  text Kate and Dad came to the wood.
  text @I can see the tree!@
  text said Kate.
  next p07
  scene p06: sky; ground grass; tree at 15 44 size 75 green; tree at 80 40 size 80 green; man at 40 58 size 55 grey right; girl at 58 64 size 42 red right

frame
  picture p07
  text Bees went in and out
  text of a hole in the tree.
  text Buzz, buzz, buzz!
  next p08
  scene p07: sky; ground grass; tree at 50 45 size 90 green; hole at 50 64 size 7; bee at 40 35 size 8 yellow; bee at 58 28 size 8 yellow; bee at 44 60 size 7 yellow; bee at 56 63 size 7 yellow

frame
  picture p08
  text @The honey is in the tree,@
  text said Dad.
  next p09
  scene p08: sky; ground grass; tree at 70 45 size 85 green; hole at 70 64 size 7; bee at 68 30 size 8 yellow; bee at 74 60 size 7 yellow; man at 30 58 size 55 grey right; girl at 48 64 size 42 red right

frame
  picture p09
  text @Where is it?@ said Kate.
  text @I want to see it.@
  next p10
  scene p09: sky; ground grass; tree at 70 45 size 85 green; hole at 70 64 size 7; bee at 72 30 size 8 yellow; girl at 40 64 size 42 red right; man at 20 58 size 55 grey right

frame
  picture p10
  text @It is up in the tree,
  text in that hole,@ said Dad.
  next p11
  scene p10: sky; ground grass; tree at 70 45 size 85 green; hole at 70 64 size 7; bee at 66 60 size 7 yellow; bee at 75 62 size 7 yellow; man at 30 58 size 55 grey right; girl at 48 64 size 42 red right

frame
  picture p11
  text @I can get some!@ said Kate.
  text She went up to the tree.
  next p12
  scene p11: sky; ground grass; tree at 75 45 size 85 green; hole at 75 64 size 7; bee at 72 30 size 8 yellow; girl at 58 64 size 42 red right; man at 20 58 size 55 grey right

frame
  picture p12
  text The bees looked at Kate.
  text Buzz! Buzz! BUZZ!
  next p13
  scene p12: sky; ground grass; tree at 75 45 size 85 green; hole at 75 64 size 7; bee at 55 35 size 10 yellow; bee at 62 45 size 10 yellow; bee at 50 48 size 10 yellow; girl at 40 64 size 42 red left

frame
  picture p13
  text @Stay back, Kate!@ said Dad.
  text @Bees can sting!@
  next p14
  scene p13: sky; ground grass; tree at 80 45 size 85 green; hole at 80 64 size 7; bee at 70 35 size 8 yellow; bee at 65 45 size 8 yellow; man at 25 58 size 55 grey right; girl at 50 64 size 42 red left scared

frame
  picture p14
  text Kate ran back to Dad.
  text @The honey is not for me,@
  text she said.
  text @It is for the bees.@
  next p15
  scene p14: sky; ground grass; tree at 85 45 size 80 green; hole at 85 63 size 6.5; bee at 85 30 size 8 yellow; man at 30 58 size 55 grey right; girl at 50 64 size 42 red running left

frame
  picture p15
  text At home, Mum got out
  text a big pot.
  next p16
  scene p15: wall; ground floor; table at 50 75 size 30 brown; pot at 50 55 size 18 gold; woman at 75 58 size 55 purple left; girl at 25 64 size 42 red right

frame
  picture p16
  text It had honey in it!
  text Kate had honey on her bread.
  text @Yum!@ said Kate.
  scene p16: wall; ground floor; window at 20 30 size 35 blue; table at 50 75 size 30 brown; pot at 38 57 size 14 gold; bread at 57 61 size 11 gold; girl at 70 64 size 42 red left; woman at 88 58 size 55 purple left
