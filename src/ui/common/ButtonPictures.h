#pragma once

// The pictures of the reader's four margin buttons, drawn in code so they stay crisp at any
// size: 1 Next (a green arrow), 2 Start (an orange arrow curling back), 3 Hear (a loudspeaker
// with sound waves), 4 Book (an open book).

#include <QPixmap>

namespace tandle {

enum class ButtonCell { Next = 1, Start = 2, Hear = 3, Book = 4 };

// Sizes are logical pixels; the picture holds that many times the device pixel ratio.
QPixmap buttonPicture(ButtonCell cell, int sizePixels, qreal devicePixelRatio = 1.0);

// The small windows' picture buttons: a green tick to accept, a red cross to cancel.
QPixmap tickPicture(int sizePixels, qreal devicePixelRatio = 1.0);
QPixmap crossPicture(int sizePixels, qreal devicePixelRatio = 1.0);

} // namespace tandle
