#pragma once

// What the picture generator needs from a story source: each picture's name and box (from the
// picture statements, with the picture box in force) and each scene description. Everything
// else in the source is the story builder's business and is passed over here.

#include <string>
#include <string_view>
#include <vector>

namespace tandle {

struct SourcePicture
{
    std::string name;
    int left = 0;
    int top = 0;
    int width = 0; // design twips; 15 twips to a pixel
    int height = 0;
    int line = 0;
};

struct SourceScene
{
    std::string name;
    std::string description;
    int line = 0;
};

struct SourceNote
{
    int line = 0;
    std::string text;
};

struct SourcePictures
{
    std::vector<SourcePicture> pictures; // each name once, at its first appearance
    std::vector<SourceScene> scenes;
    std::vector<SourceNote> notes; // statements about pictures that could not be used
};

// The box a short "picture NAME" statement gets unless a picturebox statement says otherwise.
constexpr int kDefaultPictureBox[4] = {1500, 240, 7200, 3900};

SourcePictures readSourcePictures(std::string_view source);

// A picture name is a file base name: letters and digits only, 1 to 8 of them.
bool isPictureName(std::string_view name);

// The pixel size of a box side in design twips (96 dots per inch), at least 1.
int twipsToPixels(int twips);

} // namespace tandle
