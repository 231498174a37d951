# A small story that uses every statement of the source format.
title The Little Test
fontsize 22
maxmarks 20
extra 1 2 3 -4
layout 1000 4000 8000 500
picturebox 1500 240 7200 3600

frame
  line 1200 360 7800 600 1200 The Little Test
  picture 2160 1200 6000 4440 cover1
  next p02

frame " two"
  picture p02
  picture 800 300 2000 1500 "odd name"
  text @Hi,@ said Dot. @Look!@
  text Öl £5 ½ off, a\b
  layout 900 5200 8100 450
  text "  two blanks first"
  text "He said \"no\"."
  marks 3 -1 2.5
  skip a "b c" ""
  scene p02: sky; ground grass

frame 3
  text @Not
  text now,@ said Pip.
  next "  spaced"
