#pragma once

// The scene descriptions of the story sources: "ITEM; ITEM; ...", each item a kind followed by
// optional words (at X Y, size S, a colour word, left or right, a pose or a face, and the sky
// and ground kinds' own words). Items are drawn in order, back to front.

#include "authoring/Canvas.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandle {

enum class Facing { Front, Left, Right };

struct SceneItem
{
    std::string kind;
    std::optional<PointF> at;   // centre, percent of width and height from the top-left
    std::optional<double> size; // height, percent of the picture's height
    std::optional<Rgb> colour;
    std::optional<Facing> facing;
    std::string variant; // night, sunset, rain (sky); grass, sand, road, floor, snow (ground)
    // a pose (sitting, walking, running, lying, hugging, climbing, kicking, digging, holding,
    // washing) and a face (sad, cross, eyes-shut, surprised, scared) or dirty (people; lying
    // also for a cat); broken (a bike with its front wheel off); passengers (a car with people
    // in its windows); toys, food, stars (the sign of a shop)
    std::vector<std::string> details;
};

struct ParsedScene
{
    std::vector<SceneItem> items;
    std::vector<std::string> warnings; // one line each, for the author
};

// Unknown kinds skip their item, unknown or misplaced words skip the word; each gives a warning.
ParsedScene parseScene(std::string_view description);

bool isSceneKind(std::string_view kind);

} // namespace tandle
