# Toy Cars: Tim and Ben get two toy cars and make a hill for them.
# Tim: boy in blue. Ben: small boy in green. Dad: man in grey. Pip: brown dog.
title Toy Cars
fontsize 24
maxmarks 40

frame
  line 1200 360 7800 600 1200 Toy Cars
  picture 2160 1200 6000 4440 p01
  next p02
  scene p01: wall; ground floor; box at 50 65 size 30 brown; car at 30 80 size 18 red right; car at 72 80 size 18 blue left; toy at 50 40 size 15 yellow

frame
  picture p02
  text Tim and Ben went
  text to the toy shop with Dad.
  next p03
  scene p02: sky; ground road; shop at 65 50 size 65 yellow toys; man at 30 58 size 55 grey walking right; boy at 15 64 size 42 blue walking right; boy at 45 69 size 32 green walking right

frame
  picture p03
  text @Will you get us a toy car?@
  text said Tim.
  text @Yes,@ said Dad.
  next p04
  scene p03: wall; ground floor; table at 70 72 size 30 brown; car at 62 52 size 10 red; car at 78 52 size 10 blue; man at 45 58 size 55 grey right; boy at 20 64 size 42 blue right

frame
  picture p04
  text Dad got two little cars.
  text A red one for Tim,
  text and a blue one for Ben.
  next p05
  scene p04: sky; ground road; shop at 85 52 size 60 yellow toys; man at 50 58 size 55 grey left; boy at 25 64 size 42 blue holding right; boy at 70 69 size 32 green holding left; car at 34 63 size 7 red; car at 63 68 size 6 blue left

frame
  picture p05
  text At home, Ben had a plan.
  text @Let's make a hill
  text for the cars,@ he said.
  next p06
  scene p05: wall; ground floor; window at 80 30 size 35 blue; boy at 30 64 size 42 blue right; boy at 55 69 size 32 green left; box at 75 78 size 18 brown

frame
  picture p06
  text They made a hill with a box.
  text @This is fun!@ said Tim.
  next p07
  scene p06: wall; ground floor; slope at 55 72 size 30 brown; chair at 88 65 size 40 brown; boy at 20 64 size 42 blue right; boy at 36 69 size 32 green right

frame
  picture p07
  text Tim let the red car go.
  text It went down the hill.
  next p08
  scene p07: wall; ground floor; slope at 50 72 size 30 brown; car at 62 76 size 9 red right; boy at 18 64 size 42 blue right; boy at 88 69 size 32 green left

frame
  picture p08
  text Then it was Ben's turn.
  text @Go, go, go!@ said Ben.
  next p09
  scene p08: wall; ground floor; slope at 50 72 size 30 brown; car at 27 55 size 9 blue right; boy at 15 69 size 32 green right; boy at 85 64 size 42 blue left

frame
  picture p09
  text The blue car went so fast!
  text It went all the way
  text to the door.
  text @What fun!@ said Ben.
  next p10
  scene p09: wall; ground floor; door at 85 55 size 60 brown; slope at 30 72 size 30 brown; car at 70 84 size 10 blue right; boy at 52 69 size 32 green right

frame
  picture p10
  text Then Pip came in.
  text He wanted to play too.
  next p11
  scene p10: wall; ground floor; door at 85 55 size 60 brown; dog at 70 76 size 18 brown left; slope at 30 72 size 30 brown; boy at 50 64 size 42 blue right

frame
  picture p11
  text Pip got the red car!
  text He ran off with it.
  text @Pip! Stop!@ said Tim.
  next p12
  scene p11: wall; ground floor; dog at 75 76 size 18 brown right; car at 83 74 size 6 red; boy at 35 64 size 42 blue right; boy at 15 69 size 32 green right

frame
  picture p12
  text Tim gave Pip his ball.
  text Pip had fun with the ball.
  text Tim and Ben went back
  text to play with the cars.
  scene p12: wall; ground floor; slope at 82 72 size 30 brown; dog at 12 76 size 18 brown right; ball at 22 82 size 8 red; boy at 40 64 size 42 blue right; car at 52 84 size 8 red right; car at 64 84 size 8 blue left; boy at 74 69 size 32 green left
