# The New Road: the road to the shop is shut while men make a new one.
# Dad: man in grey. Tim: boy in blue. Kate: girl in red. The road man: man in orange.
title The New Road
fontsize 24
maxmarks 40

frame
  line 1200 360 7800 600 1200 The New Road
  picture 2160 1200 6000 4440 p01
  next p02
  scene p01: sky; ground road; sign at 70 64 size 35 orange; man at 40 55 size 50 orange right; car at 20 78 size 25 green right; sun at 85 15

frame
  picture p02
  text Dad, Tim and Kate
  text got in the car.
  next p03
  scene p02: sky; ground road; house at 20 54 size 55 yellow; car at 62 72 size 35 green right passengers; tree at 92 45 size 75 green

frame
  picture p03
  text @Off to the shop we go!@
  text said Dad.
  next p04
  scene p03: sky; ground road; tree at 15 47 size 70 green; car at 55 72 size 35 green right passengers; cloud at 70 15 size 12 white

frame
  picture p04
  text But they did not get far.
  text There was a big sign.
  next p05
  scene p04: sky; ground road; car at 30 72 size 35 green right passengers; sign at 70 58 size 55 red; bush at 90 70 size 25 green

frame
  picture p05
  text @Oh no!@ said Dad.
  text @The road is not open.@
  next p06
  scene p05: sky; ground road; car at 25 72 size 35 green right passengers; sign at 65 58 size 55 red; bush at 90 70 size 25 green

frame
  picture p06
  text Tim saw men at work.
  text @They can dig a big hole!@
  text said Tim.
  next p07
  scene p06: sky; ground road; rock at 26 80 size 14 brown; rock at 33 82 size 10 brown; hole at 50 84 size 12; man at 36 58 size 50 orange right; man at 64 58 size 50 orange left; boy at 88 64 size 42 blue left

frame
  picture p07
  text A man came up to the car.
  next p08
  scene p07: sky; ground road; car at 35 72 size 35 green right passengers; man at 70 58 size 55 orange left; sign at 90 60 size 50 red

frame
  picture p08
  text @We are making a road,@
  text said the man.
  text @Go down the hill
  text to get to the shop.@
  next p09
  scene p08: sky; ground road; hill at 80 75 size 40 green; car at 30 72 size 35 green right passengers; man at 60 58 size 55 orange left

frame
  picture p09
  text Down the hill they went.
  text They got to the shop
  text at last.
  next p10
  scene p09: sky; hill at 40 75 size 50 green; ground road; shop at 80 52 size 60 red; car at 45 60 size 25 green right passengers

frame
  picture p10
  text Then one day,
  text the new road was done.
  next p11
  scene p10: sky; ground road; sun at 85 15; tree at 15 47 size 70 green; sign at 70 67 size 30 green; man at 45 58 size 55 orange right

frame
  picture p11
  text Tim and Kate rode bikes
  text on the new road.
  text And Dad did too!
  scene p11: sky; ground road; bike at 18 74 size 22 blue right; boy at 18 58 size 38 blue right; bike at 48 74 size 22 red right; girl at 48 58 size 38 red right; bike at 80 72 size 26 grey right; man at 80 52 size 50 grey right
