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
  scene p02: sky; ground road; house at 20 54 size 55 yellow; man at 65.7 77.9 size 54.3 grey riding right; boy at 50.9 68.4 size 32.5 blue riding right; girl at 55.3 68.4 size 32.5 red riding right; car at 60 70 size 48 green right; tree at 92 45 size 75 green

frame
  picture p03
  text @Off to the shop we go!@
  text said Dad.
  next p04
  scene p03: sky; ground road; tree at 15 47 size 70 green; man at 60.4 77.4 size 50.9 grey riding right; boy at 46.5 68.5 size 30.5 blue riding right; girl at 50.6 68.5 size 30.5 red riding right; car at 55 70 size 45 green right; cloud at 70 15 size 12 white

frame
  picture p04
  text But they did not get far.
  text There was a big sign.
  next p05
  scene p04: sky; ground road; man at 34.2 77.7 size 39.6 grey riding right; boy at 23.4 70.8 size 23.7 blue riding right; girl at 26.6 70.8 size 23.7 red riding right; car at 30 72 size 35 green right; barrier at 72 64 size 45; bush at 92 70 size 25 green

frame
  picture p05
  text @Oh no!@ said Dad.
  text @The road is not open.@
  next p06
  scene p05: sky; ground road; man at 34.2 77.7 size 39.6 grey surprised riding right; boy at 23.4 70.8 size 23.7 blue riding right; girl at 26.6 70.8 size 23.7 red riding right; car at 30 72 size 35 green right; barrier at 72 64 size 45; bush at 92 70 size 25 green

frame
  picture p06
  text Tim saw men at work.
  text @Look! That man can dig
  text a big hole!@
  text said Tim.
  next p07
  scene p06: sky; ground road; barrier at 12 62 size 35; hole at 52 84 size 12; rock at 66 84 size 10 brown; man at 38 58 size 50 orange digging right; man at 72 58 size 50 yellow holding left; toolbox at 63 60 size 9; boy at 90 64 size 42 blue left surprised

frame
  picture p07
  text A man came up to the car.
  next p08
  scene p07: sky; ground road; man at 39.2 77.7 size 39.6 grey riding right; boy at 28.4 70.8 size 23.7 blue riding right; girl at 31.6 70.8 size 23.7 red riding right; car at 35 72 size 35 green right; man at 68 58 size 55 orange walking left; barrier at 90 64 size 40

frame
  picture p08
  text @We are making a road,@
  text said the man.
  text @Go down the hill
  text to get to the shop.@
  next p09
  scene p08: sky; ground road; hill at 80 75 size 40 green; man at 34.2 77.7 size 39.6 grey riding right; boy at 23.4 70.8 size 23.7 blue riding right; girl at 26.6 70.8 size 23.7 red riding right; car at 30 72 size 35 green right; man at 60 58 size 55 orange left

frame
  picture p09
  text Down the hill they went.
  text They got to the shop
  text at last.
  next p10
  scene p09: sky; hill at 40 75 size 50 green; ground road; shop at 80 52 size 60 red food; man at 48.0 64.1 size 28.3 grey riding right; boy at 40.3 59.2 size 16.9 blue riding right; girl at 42.6 59.2 size 16.9 red riding right; car at 45 60 size 25 green right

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
