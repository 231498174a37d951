#pragma once

// Draws the pictures of the story books from their scene descriptions: bright cartoon
// pictures made of simple shapes with dark outlines, the same way on every run (the same
// description and size always give the same pixels).

#include "authoring/BmpWriter.h"
#include "authoring/Canvas.h"
#include "authoring/SceneDescription.h"

#include <string>
#include <string_view>
#include <vector>

namespace tandle {

// Paints the items in order, back to front.
void paintScene(Canvas& canvas, const std::vector<SceneItem>& items);

struct DrawnScene
{
    IndexedImage image;
    std::vector<std::string> warnings; // from the description, one line each
};

DrawnScene drawScene(std::string_view description, int width, int height);

// The story palette picture: a 16 by 16 picture showing each palette entry once.
IndexedImage paletteImage();

} // namespace tandle
