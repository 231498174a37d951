#pragma once

// All the picture files of one story, drawn from its source: a picture for every picture
// statement, drawn from the scene of the same name at the pixel size of its box, and the
// story's palette picture.

#include "authoring/SourcePictures.h"

#include <string>
#include <string_view>
#include <vector>

namespace tandle {

struct PictureFile
{
    std::string relativePath; // "BMPS/<code>/<name>.BMP", "BMPS/<code>/<code>.DIB"
    std::string bytes;
};

struct StoryPictures
{
    std::vector<PictureFile> files;
    std::vector<SourceNote> warnings; // by source line
};

// storyCode must be a valid story code (see isStoryCode); it names the folder.
StoryPictures drawStoryPictures(std::string_view source, std::string_view storyCode);

// A story code as the data folder uses it: 1 to 8 lower-case letters, digits or "_".
bool isStoryCode(std::string_view code);

} // namespace tandle
