# Pip Runs Away: Pip runs off with the ball, and Tim and Kate run after him.
# Tim: boy in blue. Kate: girl in red. Pip: brown dog.
title Pip Runs Away
fontsize 24
maxmarks 40

frame
  line 1200 360 7800 600 1200 Pip Runs Away
  picture 2160 1200 6000 4440 p01
  next p02
  scene p01: sky; ground grass; tree at 15 47 size 70 green; dog at 55 70 size 30 brown right; ball at 68 66 size 8 red; boy at 30 55 size 55 blue right

frame
  picture p02
  text Tim had a dog.
  text His name was Pip.
  text @Pip, get the ball!@
  text said Tim.
  next p03
  scene p02: sky; ground grass; house at 15 54 size 55 yellow; boy at 40 64 size 42 blue right; dog at 62 76 size 18 brown right; ball at 85 80 size 8 red

frame
  picture p03
  text Pip got the ball.
  text Then he ran off with it!
  next p04
  scene p03: sky; ground grass; house at 12 54 size 55 yellow; boy at 35 64 size 42 blue surprised right; dog at 75 76 size 18 brown right; ball at 81 74 size 5 red

frame
  picture p04
  text Pip ran past a big red bus.
  text @Pip! Come here!@ said Tim.
  next p05
  scene p04: sky; ground road; bus at 50 58 size 42 red right; dog at 86 78 size 16 brown right; boy at 10 64 size 42 blue running right

frame
  picture p05
  text His sister Kate saw him.
  text @Tim, let me help you,@
  text said Kate.
  next p06
  scene p05: sky; ground road; shop at 80 54 size 55 green; boy at 35 64 size 42 blue right; girl at 58 64 size 42 red left; cloud at 20 15 size 12 white

frame
  picture p06
  text Pip went into the park.
  text Tim and Kate ran after him.
  next p07
  scene p06: sky; ground grass; tree at 50 47 size 70 green; dog at 85 76 size 18 brown right; girl at 30 64 size 42 red running right; boy at 13 64 size 42 blue running right

frame
  picture p07
  text Pip went in the pond.
  text Splash!
  text Now Pip was wet.
  next p08
  scene p07: sky; ground grass; pond at 55 78 size 25 blue; dog at 55 72 size 18 brown right wet; bush at 88 68 size 25 green; duck at 25 80 size 12 white left

frame
  picture p08
  text Pip ran up the hill.
  text Tim and Kate ran and ran.
  next p09
  scene p08: sky; hill at 60 70 size 60 green; ground grass; dog at 72 45 size 16 brown right; girl at 35 66 size 40 red running right; boy at 18 66 size 40 blue running right

frame
  picture p09
  text @Pip, come back!@ said Tim.
  text Pip stopped.
  text He looked at Tim.
  next p10
  scene p09: sky; ground grass; sun at 85 15; dog at 72 76 size 18 brown left; boy at 30 64 size 42 blue right; girl at 50 64 size 42 red right

frame
  picture p10
  text Pip ran to Tim.
  text Tim gave him a big hug.
  text @My good dog!@ said Tim.
  next p11
  scene p10: sky; ground grass; tree at 85 47 size 70 green; boy at 44 64 size 42 blue sitting hugging right eyes-shut; dog at 52 73 size 20 brown left; girl at 22 64 size 42 red right

frame
  picture p11
  text @Now stay with me, Pip,@
  text said Tim.
  text And Pip did.
  scene p11: sky sunset; ground grass; house at 80 54 size 55 yellow; boy at 35 64 size 42 blue right; dog at 50 76 size 18 brown right; girl at 18 64 size 42 red right
