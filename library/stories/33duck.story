# Duck and the Milk: a wet little duck wants some milk.
# Duck: white duck. Cow: black cow. Kate: girl in red.
title Duck and the Milk
fontsize 24
maxmarks 40

frame
  line 1200 360 7800 600 1200 Duck and the Milk
  picture 2160 1200 6000 4440 p01
  next p02
  scene p01: sky; ground grass; pond at 30 80 size 20 blue; duck at 55 65 size 35 white left; cup at 74 74 size 18 blue; milk at 88 72 size 22 white

frame
  picture p02
  text Duck got out of the pond.
  text Drip, drip, drip!
  text @I want to get some milk,@
  text said Duck.
  next p03
  scene p02: sky; ground grass; sun at 85 15; pond at 35 82 size 25 blue; duck at 60 74 size 20 white right wet; bush at 88 68 size 30 green

frame
  picture p03
  text Duck went to see Cow.
  text @Cow, will you give me
  text some milk?@ said Duck.
  next p04
  scene p03: sky; ground grass; tree at 12 45 size 75 green; cow at 62 62 size 45 black left; duck at 30 77 size 18 white right

frame
  picture p04
  text @Not now,@ said Cow.
  text @I have to eat my grass.@
  next p05
  scene p04: sky; ground grass; cloud at 70 15 size 15 white; cow at 45 62 size 45 black right; flower at 75 82 size 10 yellow; duck at 18 77 size 18 white right

frame
  picture p05
  text Duck saw Kate.
  text Kate had a cup of milk.
  text Duck looked at the milk.
  next p06
  scene p05: sky; ground grass; house at 80 52 size 60 yellow; girl at 52 62 size 45 red holding left; cup at 45 58 size 9 blue; duck at 20 77 size 18 white right

frame
  picture p06
  text @Hello, Duck,@ said Kate.
  text @Do you want some milk?@
  next p07
  scene p06: sky; ground grass; sun at 12 15; girl at 60 62 size 45 red holding left; cup at 53 58 size 9 blue; duck at 35 77 size 18 white right

frame
  picture p07
  text @Yes, please!@ said Duck.
  text @Quack! Milk for me!@
  next p08
  scene p07: sky; ground grass; bush at 85 70 size 25 green; girl at 55 62 size 45 red holding left; cup at 48 58 size 9 blue; duck at 30 72 size 20 white right

frame
  picture p08
  text @I will put it in a pot,@
  text said Kate.
  text Duck drank it all up.
  next p09
  scene p08: sky; ground grass; tree at 88 45 size 75 green; girl at 62 62 size 45 red left; pot at 40 79 size 16 blue; milk at 52 72 size 10 white; duck at 24 75 size 20 white right

frame
  picture p09
  text Kate made Duck very happy.
  text @Quack, quack!@ said Duck.
  text @Thank you, Kate!@
  scene p09: sky; ground grass; sun at 85 15; pond at 75 82 size 20 blue; girl at 50 62 size 45 red left; duck at 28 75 size 20 white right; pot at 12 80 size 14 blue
