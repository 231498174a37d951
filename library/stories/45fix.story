# Dad Fixed It: the wheel comes off Kate's bike and Dad puts it back on.
# Kate: girl in red. Dad: man in grey. Kate's bike: red.
title Dad Fixed It
fontsize 24
maxmarks 40

frame
  line 1200 360 7800 600 1200 Dad Fixed It
  picture 2160 1200 6000 4440 p01
  next p02
  scene p01: sky; ground road; bike at 50 70 size 35 red right; man at 25 55 size 55 grey right; girl at 78 60 size 45 red left; toolbox at 35 83 size 10

frame
  picture p02
  text Kate looked at her bike.
  text Oh no!
  next p03
  scene p02: sky; ground road; house at 15 54 size 55 yellow; girl at 40 64 size 42 red sad right; bike at 70 75 size 25 red broken left; wheel at 86 84 size 14

frame
  picture p03
  text @Dad, the wheel came off
  text my bike!@ said Kate.
  next p04
  scene p03: sky; ground road; bike at 30 78 size 22 red broken right; wheel at 52 86 size 14; girl at 70 64 size 42 red sad left; man at 88 58 size 55 grey left

frame
  picture p04
  text @Come and let me see,@
  text said Dad.
  next p05
  scene p04: sky; ground road; bike at 45 78 size 22 red broken right; wheel at 64 86 size 14; man at 78 58 size 55 grey left; girl at 20 64 size 42 red right

frame
  picture p05
  text Dad got his box of tools.
  next p06
  scene p05: sky; ground road; shed at 20 54 size 55 brown; man at 48 58 size 55 grey holding right; toolbox at 55.5 58 size 9; bike at 82 78 size 22 red broken left; wheel at 70 85 size 14

frame
  picture p06
  text Dad sat down by the bike.
  text Kate sat down too.
  next p07
  scene p06: sky; ground road; bike at 52 78 size 22 red broken right; wheel at 66 85 size 14; toolbox at 9 84 size 10; man at 22 62 size 52 grey sitting right; girl at 84 74 size 38 red sitting left

frame
  picture p07
  text @I will get the wheel
  text back on,@ said Dad.
  next p08
  scene p07: sky; ground road; bike at 52 78 size 22 red broken right; toolbox at 9 84 size 10; man at 22 62 size 52 grey sitting right; wheel at 40 74 size 14; girl at 84 74 size 38 red sitting left

frame
  picture p08
  text @It will not take long,@
  text said Dad.
  next p09
  scene p08: sky; ground road; sun at 85 15; bike at 52 78 size 22 red broken right; wheel at 66 85 size 14; toolbox at 9 84 size 10; man at 22 62 size 52 grey sitting right

frame
  picture p09
  text @You can help me,@ said Dad.
  text Kate held the bike.
  next p10
  scene p09: sky; ground road; bike at 50 78 size 22 red broken right; wheel at 37 76 size 14; toolbox at 5 84 size 10; man at 14 62 size 52 grey sitting right; girl at 61 64 size 42 red left

frame
  picture p10
  text Dad fixed the wheel.
  text Kate got on the bike.
  next p11
  scene p10: sky; ground road; bike at 50 76 size 25 red right; girl at 50 60 size 38 red right; man at 80 58 size 55 grey left; toolbox at 15 83 size 10

frame
  picture p11
  text But Dad was not clean!
  next p12
  scene p11: sky; ground road; man at 45 58 size 55 grey right dirty; toolbox at 20 83 size 10; bike at 75 78 size 22 red right; girl at 88 64 size 42 red left

frame
  picture p12
  text @Look at that!@ said Kate.
  text @Your hands are black!@
  next p13
  scene p12: sky; ground road; house at 85 54 size 55 yellow; man at 55 58 size 55 grey left dirty surprised; girl at 30 64 size 42 red right surprised

frame
  picture p13
  text Dad had a big wash.
  text Splish, splash!
  next p14
  scene p13: wall; ground floor; window at 20 30 size 35 blue; man at 55 56 size 68 grey sitting right washing; bath at 55 76 size 40

frame
  picture p14
  text Kate rode up and down.
  text The wheel did not come off.
  text @Dad fixed it!@ she said.
  scene p14: sky; ground road; sun at 85 15; tree at 15 47 size 70 green; bike at 50 74 size 25 red right; girl at 50 58 size 38 red right; man at 80 58 size 55 grey left
