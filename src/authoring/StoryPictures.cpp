/*
 * Turns one story source into its picture files and warnings. Each picture statement is drawn from
 * the first scene of the same name, or from a plain sky and ground when there is none. It is drawn
 * at the pixel size of its box, shrunk to the reading area if needed, and encoded as an 8-bit BMP
 * under BMPS/<code>/. The palette picture is added as the last file, and all warnings are finally
 * ordered by source line.
 */
#include "authoring/StoryPictures.h"

#include "authoring/BmpWriter.h"
#include "authoring/ScenePainter.h"
#include "core/pages/ReaderLayout.h"

#include <algorithm>
#include <cmath>

namespace tandle {

bool isStoryCode(std::string_view code)
{
    // Unlike picture names, story codes allow only lower-case letters, digits and '_'.
    return !code.empty() && code.size() <= 8 && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

StoryPictures drawStoryPictures(std::string_view source, std::string_view storyCode)
{
    StoryPictures out;
    const SourcePictures found = readSourcePictures(source);
    out.warnings = found.notes;
    const std::string folder = "BMPS/" + std::string(storyCode) + "/";

    for (const SourcePicture& picture : found.pictures) {
        // The first scene of the name is used; later ones only earn a warning below.
        const auto scene =
            std::find_if(found.scenes.begin(), found.scenes.end(),
                         [&](const SourceScene& s) { return s.name == picture.name; });
        const bool described = scene != found.scenes.end();
        if (!described)
            out.warnings.push_back({picture.line, "picture " + picture.name +
                                                      " has no scene; drawn as sky and grass"});
        // The reader stretches a picture to its box, so a box larger than the reading area
        // is drawn at the largest size that can be seen there, its shape kept.
        double width = picture.width;
        double height = picture.height;
        // One factor for both sides keeps the shape: a box twice kDesignWidth wide and no taller
        // than kDesignHeight gets 0.5, halving width and height.
        const double fit =
            std::min({1.0, double{kDesignWidth} / width, double{kDesignHeight} / height});
        if (fit < 1.0) {
            out.warnings.push_back({picture.line, "picture " + picture.name +
                                                      " has a box larger than the reading area "
                                                      "(9600 by 6630 twips); drawn smaller"});
            width *= fit;
            height *= fit;
        }
        const DrawnScene drawn = drawScene(described ? scene->description : "sky; ground",
                                           twipsToPixels(static_cast<int>(std::lround(width))),
                                           twipsToPixels(static_cast<int>(std::lround(height))));
        for (const std::string& w : drawn.warnings)
            out.warnings.push_back({described ? scene->line : picture.line, w});
        // The file takes the picture name as written, case kept.
        out.files.push_back({folder + picture.name + ".BMP", encodeBmp8(drawn.image)});
    }

    for (const SourceScene& scene : found.scenes) {
        const bool used = std::any_of(found.pictures.begin(), found.pictures.end(),
                                      [&](const SourcePicture& p) { return p.name == scene.name; });
        // Each scene is on its own line, so only the first scene of a name matches the line of the
        // first find.
        const bool first =
            std::find_if(found.scenes.begin(), found.scenes.end(), [&](const SourceScene& s) {
                return s.name == scene.name;
            })->line == scene.line;
        if (!used)
            out.warnings.push_back({scene.line, "scene " + scene.name + " belongs to no picture"});
        else if (!first)
            out.warnings.push_back(
                {scene.line, "picture " + scene.name + " has another scene before this one"});
    }

    out.files.push_back({folder + std::string(storyCode) + ".DIB", encodeBmp8(paletteImage())});
    // stable_sort keeps warnings of the same line in the order they were added.
    std::stable_sort(out.warnings.begin(), out.warnings.end(),
                     [](const SourceNote& a, const SourceNote& b) { return a.line < b.line; });
    return out;
}

} // namespace tandle
