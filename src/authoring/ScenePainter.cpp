/*
 * Paints parsed scene items onto a Canvas in order, each over what is already there. paintScene
 * hands the four backgrounds to their own functions, which share a Stage holding the horizon.
 * Every other kind is looked up in the kinds table for its default size, centre, shadow and
 * facing, and its detail words become a Look. A shadow is laid under the item when it stands below
 * the horizon, then a Figure sized and mirrored for it goes to the kind's draw function. drawScene
 * parses and paints in one call, and paletteImage shows the palette itself.
 */
#include "authoring/ScenePainter.h"

#include "authoring/SceneFigure.h"
#include "authoring/StoryPalette.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace tandle {

namespace {

using namespace scene;

// The defaults paintScene falls back on when an item gives no position, size or facing, together
// with the function that draws the kind.
struct KindInfo
{
    double size;     // default height, percent of the picture's height
    PointF at;       // default centre, percent
    bool onGround;   // casts a shadow when it stands below the horizon
    bool facesFront; // people and the frog look out of the picture unless told
    std::function<void(Figure&, const Look&)> draw;
};

const std::map<std::string_view, KindInfo>& kinds()
{
    // Built once, on the first call, and shared by every later call.
    static const std::map<std::string_view, KindInfo> table = [] {
        std::map<std::string_view, KindInfo> k;
        // Wraps drawPerson so the four person kinds fit the same draw signature as the others;
        // each lambda keeps its own kind name.
        auto person = [](std::string_view kind) {
            return [kind](Figure& f, const Look& l) { drawPerson(f, kind, l); };
        };
        k["boy"] = {45, {50, 65}, true, true, person("boy")};
        k["girl"] = {45, {50, 65}, true, true, person("girl")};
        k["man"] = {60, {50, 60}, true, true, person("man")};
        k["woman"] = {58, {50, 61}, true, true, person("woman")};
        k["baby"] = {24, {50, 75}, true, true, drawBaby};
        k["dog"] = {24, {50, 75}, true, false, drawDog};
        k["cat"] = {22, {50, 76}, true, false, drawCat};
        k["duck"] = {20, {50, 76}, true, false, drawDuck};
        k["bird"] = {10, {60, 20}, false, false, drawBird};
        k["fish"] = {16, {50, 80}, false, false, drawFish};
        k["bee"] = {9, {60, 30}, false, false, drawBee};
        k["mouse"] = {12, {50, 82}, true, false, drawMouse};
        k["hen"] = {22, {50, 76}, true, false, drawHen};
        k["cow"] = {38, {50, 66}, true, false, drawCow};
        k["frog"] = {16, {50, 80}, true, true, drawFrog};
        k["sun"] = {24, {85, 16}, false, false, drawSun};
        k["moon"] = {20, {85, 16}, false, false, drawMoon};
        k["cloud"] = {16, {25, 15}, false, false, drawCloud};
        k["star"] = {8, {50, 12}, false, false, drawStar};
        k["tree"] = {65, {18, 42}, true, false, drawTree};
        k["bush"] = {20, {80, 64}, true, false, drawBush};
        k["flower"] = {16, {50, 80}, false, false, drawFlower};
        k["hill"] = {30, {50, 46}, false, false, drawHill};
        k["rock"] = {14, {70, 80}, true, false, drawRock};
        k["pond"] = {16, {60, 82}, false, false, drawPond};
        k["house"] = {60, {50, 40}, true, false, drawHouse};
        k["shop"] = {60, {50, 40}, true, false, drawShop};
        k["shed"] = {45, {50, 48}, true, false, drawShed};
        k["fort"] = {55, {50, 45}, true, false, drawFort};
        k["door"] = {60, {50, 40}, false, false, drawDoor};
        k["window"] = {35, {50, 30}, false, false, drawWindow};
        k["bed"] = {35, {50, 70}, true, false, drawBed};
        k["table"] = {30, {50, 72}, true, false, drawTable};
        k["chair"] = {35, {50, 70}, true, false, drawChair};
        k["box"] = {20, {50, 78}, true, false, drawBox};
        k["bag"] = {20, {50, 78}, true, false, drawBag};
        k["pot"] = {16, {50, 80}, true, false, drawPot};
        k["cake"] = {22, {50, 70}, false, false, drawCake};
        k["ball"] = {14, {50, 82}, true, false, drawBall};
        k["kite"] = {22, {70, 24}, false, false, drawKite};
        k["hat"] = {16, {50, 78}, false, false, drawHat};
        k["boot"] = {16, {50, 80}, true, false, drawBoot};
        k["net"] = {30, {50, 70}, false, false, drawNet};
        k["rope"] = {50, {50, 45}, false, false, drawRope};
        k["pole"] = {60, {50, 50}, true, false, drawPole};
        k["ring"] = {10, {50, 80}, false, false, drawRing};
        k["cup"] = {12, {50, 72}, false, false, drawCup};
        k["honey"] = {16, {50, 76}, true, false, drawHoney};
        k["milk"] = {18, {50, 74}, true, false, drawMilk};
        k["toy"] = {20, {50, 78}, true, false, drawToy};
        k["sign"] = {35, {80, 62}, true, false, drawSign};
        k["flag"] = {40, {50, 40}, false, false, drawFlag};
        k["wheel"] = {14, {50, 80}, true, false, drawWheel};
        k["hole"] = {10, {50, 50}, false, false, drawHole};
        k["bread"] = {10, {50, 70}, false, false, drawBread};
        k["bone"] = {6, {50, 84}, false, false, drawBone};
        k["saw"] = {10, {50, 80}, false, false, drawSaw};
        k["wood"] = {14, {50, 82}, true, false, drawWood};
        k["car"] = {26, {50, 76}, true, false, drawCar};
        k["bus"] = {36, {50, 72}, true, false, drawBus};
        k["train"] = {36, {50, 72}, true, false, drawTrain};
        k["boat"] = {35, {50, 66}, false, false, drawBoat};
        k["bike"] = {28, {50, 76}, true, false, drawBike};
        k["oven"] = {40, {50, 68}, true, false, drawOven};
        k["slope"] = {30, {50, 72}, true, false, drawSlope};
        k["barrier"] = {40, {70, 62}, true, false, drawBarrier};
        k["toolbox"] = {14, {50, 80}, true, false, drawToolbox};
        k["bath"] = {30, {50, 72}, true, false, drawBath};
        k["nest"] = {8, {50, 30}, false, false, drawNest};
        k["blanket"] = {10, {50, 66}, false, false, drawBlanket};
        return k;
    }();
    return table;
}

// Maps a detail word to a Pose, or gives nothing for any other word.
std::optional<Pose> poseWord(std::string_view word)
{
    static constexpr std::pair<std::string_view, Pose> kPoses[] = {
        {"sitting", Pose::Sitting},   {"walking", Pose::Walking},   {"running", Pose::Running},
        {"lying", Pose::Lying},       {"hugging", Pose::Hugging},   {"climbing", Pose::Climbing},
        {"kicking", Pose::Kicking},   {"digging", Pose::Digging},   {"holding", Pose::Holding},
        {"washing", Pose::Washing},   {"riding", Pose::Riding},
    };
    for (const auto& [name, pose] : kPoses)
        if (name == word)
            return pose;
    return std::nullopt;
}

std::optional<Figure::Mood> moodWord(std::string_view word)
{
    static constexpr std::pair<std::string_view, Figure::Mood> kMoods[] = {
        {"sad", Figure::Mood::Sad},
        {"cross", Figure::Mood::Cross},
        {"eyes-shut", Figure::Mood::EyesShut},
        {"surprised", Figure::Mood::Surprised},
        {"scared", Figure::Mood::Scared},
    };
    for (const auto& [name, mood] : kMoods)
        if (name == word)
            return mood;
    return std::nullopt;
}

// Drops of water running off something just out of the water.
void drawDrips(Figure& f, std::uint32_t seed)
{
    // Seeding with the item's hash puts the six drops of a given kind and colour in the same
    // places every time. Drops land in x -50 to 50 and y -20 to 40 of the figure's units, each an
    // outlined diamond 9 wide and 15 tall.
    Scatter scatter(seed);
    for (int i = 0; i < 6; ++i) {
        const double x = -50 + scatter.next() * 100;
        const double y = -20 + scatter.next() * 60;
        f.shape({{x, y - 10}, {x + 4.5, y}, {x, y + 5}, {x - 4.5, y}}, paint::glass);
    }
}

// How wide each drawing is, in its 100-unit height, for its shadow.
double shadowHalfWidth(std::string_view kind)
{
    // Half-widths are in figure units and the caller scales them to pixels. A car 124.8 pixels
    // tall gets 90 × 124.8 / 100 = 112.32 pixels each side of its centre; unlisted kinds get 28.
    if (kind == "car" || kind == "bus" || kind == "train" || kind == "bed" || kind == "slope")
        return 90;
    if (kind == "house" || kind == "shop" || kind == "fort" || kind == "table" || kind == "bike" ||
        kind == "barrier" || kind == "bath")
        return 60;
    if (kind == "oven" || kind == "toolbox")
        return 40;
    if (kind == "tree" || kind == "bush" || kind == "cow" || kind == "rock")
        return 45;
    return 28;
}

} // namespace

void paintScene(Canvas& canvas, const std::vector<SceneItem>& items)
{
    // The horizon starts at -1, meaning no ground yet, so items listed before a background sets it
    // cast no shadow.
    Stage stage;
    for (const SceneItem& item : items) {
        if (item.kind == "sky") {
            drawSky(canvas, item);
            continue;
        }
        if (item.kind == "ground") {
            drawGround(canvas, item, stage);
            continue;
        }
        if (item.kind == "water") {
            drawWater(canvas, item, stage);
            continue;
        }
        if (item.kind == "wall") {
            drawWall(canvas, item, stage);
            continue;
        }
        // A kind that parseScene accepts but this table lacks is skipped without a word.
        const auto found = kinds().find(item.kind);
        if (found == kinds().end())
            continue;
        const KindInfo& info = found->second;
        const PointF at = item.at.value_or(info.at);
        // Converts percent to pixels, with the height taken from the canvas height alone. On a 640
        // × 480 canvas, a bare "boy" is centred at (320, 312) and is 216 pixels tall.
        const PointF centre{at.x / 100 * canvas.width(), at.y / 100 * canvas.height()};
        const double height = item.size.value_or(info.size) / 100 * canvas.height();
        // Only front-facing kinds default to Front; every other kind faces right unless the item
        // says left.
        const Facing facing = item.facing.value_or(info.facesFront ? Facing::Front : Facing::Right);

        Look look;
        look.colour = item.colour;
        look.hash = hashOf(item.kind, item.colour);
        bool sittingWord = false;
        std::optional<Pose> doing;
        // The last mood, shop sign and non-sitting pose named win, while "sitting" is only
        // remembered. Words such as "wet" fall through here and are handled after the drawing.
        for (const std::string& detail : item.details) {
            if (const auto pose = poseWord(detail)) {
                if (*pose == Pose::Sitting)
                    sittingWord = true;
                else
                    doing = *pose;
            } else if (const auto mood = moodWord(detail))
                look.mood = *mood;
            else if (detail == "dirty")
                look.dirty = true;
            else if (detail == "broken")
                look.broken = true;
            else if (detail == "open")
                look.open = true;
            else if (detail == "passengers")
                look.passengers = true;
            else if (detail == "toys")
                look.sign = ShopSign::Toys;
            else if (detail == "food")
                look.sign = ShopSign::Food;
            else if (detail == "stars")
                look.sign = ShopSign::Stars;
        }
        // sitting beside another pose: sit and do it
        look.pose = doing.value_or(sittingWord ? Pose::Sitting : Pose::Standing);
        // For example, "sitting hugging" gives pose Hugging with seated set; "sitting" alone gives
        // Sitting with seated clear; no pose word gives Standing.
        look.seated = sittingWord && doing;
        // A person lying down is drawn standing, turned a quarter (head away from the way it
        // faces); it casts no standing shadow.
        const bool laidDown = info.facesFront && look.pose == Pose::Lying;
        const bool inCar = look.pose == Pose::Riding; // the car casts the shadow
        // Figure does the quarter turn, so the draw function gets an ordinary standing pose. A
        // lying cat keeps Pose::Lying, because only front-facing kinds are laid down.
        if (laidDown)
            look.pose = Pose::Standing;

        // A shadow needs a kind that stands on the ground, a horizon already set, and the item's
        // bottom edge below that horizon.
        if (!laidDown && !inCar && info.onGround && stage.horizon >= 0 &&
            centre.y + height / 2 > stage.horizon) {
            const double half = shadowHalfWidth(item.kind) * height / 100;
            // The shadow is a flat dark ellipse at the bottom centre, its vertical radius 4.5% of
            // the height but at least 1.5 pixels; the 124.8-pixel car's comes to about 5.6.
            canvas.ellipse({centre.x, centre.y + height / 2}, half, std::max(height * 0.045, 1.5),
                           paint::black, 0.18);
        }

        // Front-facing drawings turn their features; the others are mirrored to face left.
        if (info.facesFront && !laidDown)
            look.turn = facing == Facing::Left ? -1 : facing == Facing::Right ? 1 : 0;
        // A laid-down figure is mirrored when it faces left, putting its head on the right. Other
        // front-facing kinds are never mirrored and turn their features instead.
        const bool mirrored = laidDown ? facing == Facing::Left
                                       : !info.facesFront && facing == Facing::Left;
        Figure figure(canvas, centre, height, mirrored, laidDown);
        info.draw(figure, look);
        // The drops use the same Figure after the drawing, so they sit on top of it and follow its
        // mirroring and scale.
        if (std::find(item.details.begin(), item.details.end(), "wet") != item.details.end())
            drawDrips(figure, look.hash);
    }
}

DrawnScene drawScene(std::string_view description, int width, int height)
{
    // Painting uses only the items that survived parsing; the warnings are passed through
    // untouched.
    ParsedScene parsed = parseScene(description);
    Canvas canvas(width, height);
    paintScene(canvas, parsed.items);
    return {canvas.toIndexed(), std::move(parsed.warnings)};
}

// Builds a 16 × 16 picture whose pixel at row r, column c holds index r × 16 + c, so each index
// from 0 to 255 appears once, in order.
IndexedImage paletteImage()
{
    IndexedImage image;
    image.width = 16;
    image.height = 16;
    image.palette = storyPalette();
    image.pixels.resize(256);
    for (int i = 0; i < 256; ++i)
        image.pixels[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    return image;
}

} // namespace tandle
