/*
 * Checks the scene-description parser, the scene painter and the story-picture writer, using Qt
 * Test. parseScene turns a description into items and warnings. drawScene paints a description
 * into an indexed image with its palette. drawStoryPictures reads a story source and a story code
 * and returns files, each a relative path with its bytes, plus warnings tied to source lines.
 * Written files are decoded with Qt's BMP reader to check their size, format and colour table.
 * Each slot builds its own input, and the slots share only the constants and helpers below.
 */
#include "authoring/BmpWriter.h"
#include "authoring/SceneDescription.h"
#include "authoring/ScenePainter.h"
#include "authoring/StoryPalette.h"
#include "authoring/StoryPictures.h"

#include <QImage>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

using namespace tandle;

namespace {

// Positions are percentages of the picture's width and height, so in a 480 by 260 picture "at 50
// 80" lands at pixel 240, 208; sizes and colour and facing words follow the position.
const char* const kExample = "sky; ground grass; sun at 85 15; boy at 35 65 size 45 blue right; "
                             "kite at 70 20 size 20 red";

// A written picture as Qt's image reader, the reader's own, takes it.
QImage decoded(const std::string& bytes)
{
    // The "BMP" format hint makes Qt decode the bytes as a bitmap whatever they start with; qFatal
    // stops the whole run rather than failing one check, since nothing after it could be tested.
    QImage image = QImage::fromData(QByteArray::fromStdString(bytes), "BMP");
    if (image.isNull())
        qFatal("not a picture");
    return image;
}

// Blue must beat red by more than 40 and beat green at all; for example 60, 120, 200 passes, while
// 120, 120, 140 does not.
bool bluish(Rgb c)
{
    return c.b > c.r + 40 && c.b > c.g;
}
bool greenish(Rgb c)
{
    // Green needs a margin over both other channels, so a yellowish 200, 220, 60 fails because its
    // red is too close.
    return c.g > c.r + 40 && c.g > c.b + 20;
}
bool reddish(Rgb c)
{
    // The margins of 100 are wide so that a pale or warm tint such as 255, 192, 203 does not count
    // as red.
    return c.r > c.g + 100 && c.r > c.b + 100;
}

// Linear search that returns the first file with the exact path, or nullptr; the pointer is only
// good while the StoryPictures it points into is alive.
const PictureFile* fileNamed(const StoryPictures& pictures, const std::string& path)
{
    for (const PictureFile& f : pictures.files) {
        if (f.relativePath == path)
            return &f;
    }
    return nullptr;
}

} // namespace

class TestPicgen : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("kinds");
        // Each entry is a substring; parse requires exactly this many warnings and matches them
        // position by position.
        QTest::addColumn<QStringList>("warnings"); // a piece of each warning, in order
        // clang-format off
        QTest::newRow("example")       << kExample << QStringList{"sky", "ground", "sun", "boy", "kite"} << QStringList{};
        // An unknown kind is dropped with a warning, and parsing still goes on to the next item,
        // so "tree" survives.
        QTest::newRow("unknown kind")  << "sky; dragon at 50 50; tree" << QStringList{"sky", "tree"} << QStringList{"unknown kind \"dragon\""};
        QTest::newRow("unknown word")  << "dog fluffy brown" << QStringList{"dog"} << QStringList{"unknown word \"fluffy\""};
        // A lone number after "at" is not consumed, so it is reported a second time as an unknown
        // word.
        QTest::newRow("at without y")  << "cat at 10" << QStringList{"cat"} << QStringList{"\"at\" needs two numbers", "unknown word \"10\""};
        // The same holds for "size": the word that failed as a number is then reported as unknown.
        QTest::newRow("size not number") << "cat size big" << QStringList{"cat"} << QStringList{"\"size\" needs a number", "unknown word \"big\""};
        QTest::newRow("sky word on tree") << "tree night" << QStringList{"tree"} << QStringList{"\"night\" belongs to sky only"};
        QTest::newRow("ground word on sky") << "sky snow" << QStringList{"sky"} << QStringList{"\"snow\" belongs to ground only"};
        // Case does not matter, and empty segments and spaces around them make no items and no
        // warnings.
        QTest::newRow("any case, spare semicolons") << " Sky NIGHT ;; Moon ; " << QStringList{"sky", "moon"} << QStringList{};
        // A position far outside the picture keeps the item and only adds a warning.
        QTest::newRow("far outside")   << "sun at 500 10" << QStringList{"sun"} << QStringList{"outside the picture"};
        // clang-format on
    }
    void parse()
    {
        QFETCH(QString, description);
        QFETCH(QStringList, kinds);
        QFETCH(QStringList, warnings);
        const ParsedScene scene = parseScene(description.toStdString());
        QStringList gotKinds;
        for (const SceneItem& item : scene.items)
            gotKinds << QString::fromStdString(item.kind);
        QCOMPARE(gotKinds, kinds);
        // The expected count is cast to std::size_t because QCOMPARE needs both sides to have the
        // same type.
        QCOMPARE(scene.warnings.size(), static_cast<std::size_t>(warnings.size()));
        for (int i = 0; i < warnings.size(); ++i)
            QVERIFY2(QString::fromStdString(scene.warnings[static_cast<std::size_t>(i)])
                         .contains(warnings[i]),
                     scene.warnings[static_cast<std::size_t>(i)].c_str());
    }

    void itemWords()
    {
        const ParsedScene scene =
            parseScene("boy at 35 65.5 size 45 blue left; sky sunset; ground sand");
        QCOMPARE(scene.items.size(), std::size_t{3});
        const SceneItem& boy = scene.items[0];
        // at, size, colour and facing are optional, so all four are checked before any of them is
        // dereferenced.
        QVERIFY(boy.at && boy.size && boy.colour && boy.facing);
        QCOMPARE(boy.at->x, 35.0);
        QCOMPARE(boy.at->y, 65.5);
        QCOMPARE(*boy.size, 45.0);
        QCOMPARE(*boy.colour, paint::blue);
        QCOMPARE(*boy.facing, Facing::Left);
        QCOMPARE(scene.items[1].variant, std::string("sunset"));
        QCOMPARE(scene.items[2].variant, std::string("sand"));
    }

    // Pictures are drawn where the description puts them, in the colours it names.
    void drawsWhatItSays()
    {
        const DrawnScene drawn =
            drawScene("sky; ground grass; ball at 50 80 size 20 red", 480, 260);
        QVERIFY(drawn.warnings.empty());
        const IndexedImage& image = drawn.image;
        QCOMPARE(image.width, 480);
        QCOMPARE(image.height, 260);
        // image.at gives a palette index, and the lambda turns it into the colour it stands for.
        auto at = [&image](int x, int y) { return image.palette[image.at(x, y)]; };
        QVERIFY(bluish(at(10, 5)));     // sky at the top
        QVERIFY(greenish(at(10, 250))); // grass at the bottom
        // the ball's centre is white; a third of the way to its right edge is its own colour
        QVERIFY(reddish(at(240 + 10, 208 - 8)) || reddish(at(240 - 10, 208 - 8)));
        // Forty pixels right of the centre must no longer be red, which bounds how far a size 20
        // ball reaches.
        QVERIFY(!reddish(at(240 + 40, 208)));
    }

    void nightSkyIsDark()
    {
        const DrawnScene drawn = drawScene("sky night", 100, 60);
        const Rgb top = drawn.image.palette[drawn.image.at(50, 2)];
        // All three channels together must stay under 200 near the top edge.
        QVERIFY(top.r + top.g + top.b < 200);
    }

    // The same description always gives the same bytes.
    void deterministic()
    {
        // The smallest story that makes a picture: one frame, one picture p01 in the default box,
        // and its scene line.
        const std::string source = std::string("frame\npicture p01\nscene p01: ") + kExample + "\n";
        const StoryPictures first = drawStoryPictures(source, "33duck");
        const StoryPictures second = drawStoryPictures(source, "33duck");
        QCOMPARE(first.files.size(), second.files.size());
        // The whole file bytes are compared, headers included, not just the pixels.
        for (std::size_t i = 0; i < first.files.size(); ++i)
            QVERIFY(first.files[i].bytes == second.files[i].bytes);
        // and a different scene gives a different picture
        const StoryPictures other =
            drawStoryPictures("frame\npicture p01\nscene p01: sky night; ground snow\n", "33duck");
        // files[0] is the picture p01, since picture files come before the palette file, as
        // storyWithoutProblems shows.
        QVERIFY(other.files[0].bytes != first.files[0].bytes);
    }

    void pictureSizes_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // clang-format off
        QTest::newRow("default box")   << "frame\npicture p01\n" << "p01" << 480 << 260;
        QTest::newRow("own box")       << "frame\npicture 2160 1200 6000 4440 p01\n" << "p01" << 400 << 296;
        // A picturebox before the first frame sets the box for every picture that names none.
        QTest::newRow("header box")    << "picturebox 1500 240 3000 1500\nframe\npicture p01\n" << "p01" << 200 << 100;
        QTest::newRow("frame box")     << "frame\npicturebox 0 0 1500 1500\npicture p01\n" << "p01" << 100 << 100;
        QTest::newRow("frame box ends with its frame")
            << "frame\npicturebox 0 0 1500 1500\npicture p01\nframe\npicture p02\n" << "p02" << 480 << 260;
        // 1000 and 1010 divided by 15 are 66.7 and 67.3, and both round to 67.
        QTest::newRow("rounded")       << "frame\npicture 1 1 1000 1010 p01\n" << "p01" << 67 << 67;
        // Dividing by 15 gives 1280 by 442, and the expected size is half of that in each
        // direction.
        QTest::newRow("larger than the page") << "frame\npicture 1 1 19200 6630 p01\n" << "p01" << 640 << 221;
        // clang-format on
    }
    void pictureSizes()
    {
        QFETCH(QString, source);
        QFETCH(QString, picture);
        QFETCH(int, width);
        QFETCH(int, height);
        const std::string text =
            source.toStdString() + "scene " + picture.toStdString() + ": sky\n";
        const StoryPictures pictures = drawStoryPictures(text, "33duck");
        // Every picture is written as BMPS/<story code>/<picture name>.BMP.
        const PictureFile* file =
            fileNamed(pictures, "BMPS/33duck/" + picture.toStdString() + ".BMP");
        QVERIFY(file);
        const QImage image = decoded(file->bytes);
        QCOMPARE(image.width(), width);
        QCOMPARE(image.height(), height);
        // Indexed8 means one byte per pixel looked up in a colour table.
        QCOMPARE(image.format(), QImage::Format_Indexed8);
    }

    void storyWithoutProblems()
    {
        // Comment lines, title, line and text commands and indented lines sit beside the picture
        // commands and must cause no warnings.
        const std::string source = "# Kite day\n"
                                   "title Kite Day\n"
                                   "frame\n"
                                   "  line 1200 360 7800 600 1200 Kite Day\n"
                                   "  picture 2160 1200 6000 4440 p01\n"
                                   "  scene p01: sky; ground grass; kite at 50 30 red\n"
                                   "frame\n"
                                   "  picture p02\n"
                                   "  text Ted has a red kite.\n"
                                   "  scene p02: " +
                                   std::string(kExample) + "\n";
        const StoryPictures pictures = drawStoryPictures(source, "49kite");
        QVERIFY(pictures.warnings.empty());
        QStringList paths;
        for (const PictureFile& f : pictures.files)
            paths << QString::fromStdString(f.relativePath);
        // Pictures come in the order they appear in the source, followed by one palette file named
        // after the story code with a .DIB ending.
        QCOMPARE(paths, (QStringList{"BMPS/49kite/p01.BMP", "BMPS/49kite/p02.BMP",
                                     "BMPS/49kite/49kite.DIB"}));
    }

    void storyWarnings_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("warning");
        // clang-format off
        QTest::newRow("unknown kind")     << "frame\npicture p01\nscene p01: sky; dragon\n" << 3 << "unknown kind \"dragon\"";
        // A picture without a scene is reported on its own picture line.
        QTest::newRow("no scene")         << "frame\npicture p01\n" << 2 << "p01 has no scene";
        QTest::newRow("scene, no picture") << "frame\npicture p01\nscene p01: sky\nscene p9: sky\n" << 4 << "scene p9 belongs to no picture";
        // A repeated scene is reported on the later scene line, not the first.
        QTest::newRow("second scene")     << "frame\npicture p01\nscene p01: sky\nscene p01: sky night\n" << 4 << "has another scene before";
        // A name that would climb out of the folder is rejected by the same rule as a name that is
        // too long.
        QTest::newRow("bad name")         << "frame\npicture ../../x\n" << 2 << "not 1 to 8 letters and digits";
        // "picture12" has nine characters, one more than the limit.
        QTest::newRow("long name")        << "frame\npicture picture12\n" << 2 << "not 1 to 8 letters and digits";
        QTest::newRow("bad box")          << "frame\npicture 1 2 three 4 p01\nscene p01: sky\n" << 2 << "four whole numbers";
        QTest::newRow("empty box")        << "frame\npicture 1 2 0 4 p01\nscene p01: sky\n" << 2 << "empty box";
        // Reusing a picture name with a different box is reported where the second size appears.
        QTest::newRow("size changes")     << "frame\npicture p01\nframe\npicture 1 1 3000 3000 p01\nscene p01: sky\n" << 4 << "another size";
        QTest::newRow("box too large")    << "frame\npicture 1 1 30000 30000 p01\nscene p01: sky\n" << 2 << "larger than the reading area";
        QTest::newRow("scene no colon")   << "frame\npicture p01\nscene p01 sky\n" << 3 << "colon";
        // clang-format on
    }
    void storyWarnings()
    {
        QFETCH(QString, source);
        QFETCH(int, line);
        QFETCH(QString, warning);
        const StoryPictures pictures = drawStoryPictures(source.toStdString(), "33duck");
        bool found = false;
        for (const SourceNote& note : pictures.warnings)
            found =
                found || (note.line == line && QString::fromStdString(note.text).contains(warning));
        QVERIFY2(found, qPrintable(QStringLiteral("no warning on line %1").arg(line)));
        // no file is ever written outside the story's own folder
        for (const PictureFile& f : pictures.files)
            QVERIFY(f.relativePath.starts_with("BMPS/33duck/") &&
                    f.relativePath.find("..") == std::string::npos);
    }

    void storyCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("valid");
        QTest::newRow("book") << "33duck" << true;
        // Underscores and digits are allowed at any position.
        QTest::newRow("group") << "_01_48" << true;
        QTest::newRow("capitals") << "33Duck" << false;
        QTest::newRow("dots") << ".." << false;
        // Ten characters are too many, while the six of "33duck" pass.
        QTest::newRow("too long") << "33duckling" << false;
        // An empty code is rejected.
        QTest::newRow("empty") << "" << false;
    }
    void storyCodes()
    {
        QFETCH(QString, code);
        QFETCH(bool, valid);
        QCOMPARE(isStoryCode(code.toStdString()), valid);
    }

    // Every picture and the palette picture carry the one palette, which holds every colour
    // word exactly and no colour twice.
    void onePalette()
    {
        const auto& palette = storyPalette();
        std::set<std::tuple<int, int, int>> distinct;
        for (const Rgb& c : palette)
            distinct.insert({c.r, c.g, c.b});
        // A set of 256 distinct colours proves the palette repeats no colour, as long as it holds
        // 256 entries, which the indexing below up to 255 assumes.
        QCOMPARE(distinct.size(), std::size_t{256});
        // The mapper picks a palette index for a colour; since each colour word must come back
        // exactly, each one is a palette entry.
        PaletteMapper mapper;
        for (const char* word : {"red", "orange", "yellow", "green", "blue", "purple", "pink",
                                 "brown", "black", "white", "grey", "gold"}) {
            const Rgb c = *colourWord(word);
            QCOMPARE(palette[mapper.index(c)], c);
        }

        const StoryPictures pictures =
            drawStoryPictures("frame\npicture p01\nscene p01: sky\n", "33duck");
        const PictureFile* dib = fileNamed(pictures, "BMPS/33duck/33duck.DIB");
        QVERIFY(dib);
        // The palette file decodes as an ordinary 8-bit bitmap whose colour table holds all 256
        // entries.
        const QImage paletteImage = decoded(dib->bytes);
        QCOMPARE(paletteImage.format(), QImage::Format_Indexed8);
        QCOMPARE(paletteImage.colorCount(), 256);
        const QImage picture = decoded(fileNamed(pictures, "BMPS/33duck/p01.BMP")->bytes);
        // The picture and the palette file share one table, and the loop below checks that the
        // table keeps the entries in storyPalette order.
        QCOMPARE(paletteImage.colorTable(), picture.colorTable());
        for (std::size_t i = 0; i < 256; ++i)
            QCOMPARE(paletteImage.color(static_cast<int>(i)),
                     qRgb(palette[i].r, palette[i].g, palette[i].b));
    }

    // Each pose, face and detail word is taken and changes the drawing of what it is given
    // to.
    void detailsChangeTheDrawing_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("word");
        // Each row pairs a plain item with one extra word; the test draws it with and without that
        // word.
        for (const char* pose : {"sitting", "walking", "running", "lying", "hugging", "climbing",
                                 "kicking", "digging", "holding", "washing", "riding"})
            QTest::newRow(pose) << "boy right" << pose;
        for (const char* face : {"sad", "cross", "eyes-shut", "surprised", "scared", "dirty"})
            QTest::newRow(face) << "girl" << face;
        QTest::newRow("front sitting") << "woman" << "sitting";
        // Sitting is added to a figure that is already hugging, so the two poses must combine.
        QTest::newRow("sitting and hugging") << "boy hugging right" << "sitting";
        QTest::newRow("sleeping cat") << "cat" << "lying";
        QTest::newRow("wet duck") << "duck" << "wet";
        QTest::newRow("open shed") << "shed" << "open";
        QTest::newRow("broken bike") << "bike" << "broken";
        QTest::newRow("car with people") << "car" << "passengers";
        for (const char* sign : {"toys", "food", "stars"})
            QTest::newRow(sign) << "shop" << sign;
    }
    void detailsChangeTheDrawing()
    {
        QFETCH(QString, plain);
        QFETCH(QString, word);
        // At 120 by 80, "at 50 50 size 80" puts a large item in the centre against a wall and
        // floor.
        const std::string base = "wall; ground floor; " + plain.toStdString() + " at 50 50 size 80";
        const DrawnScene without = drawScene(base, 120, 80);
        const DrawnScene with = drawScene(base + " " + word.toStdString(), 120, 80);
        // No warning proves the word is accepted for that kind, and the pixel change proves it is
        // used.
        QVERIFY(with.warnings.empty());
        QVERIFY(with.image.pixels != without.image.pixels);
    }

    // A person lying down lies across the picture; standing, the same person is upright.
    void lyingLiesAcross()
    {
        // Draws the person over a bare wall and finds the bounding box of every pixel that
        // differs, returning its width and height.
        auto extent = [](const std::string& person) {
            const DrawnScene blank = drawScene("wall", 200, 200);
            const DrawnScene drawn = drawScene("wall; " + person + " at 50 50 size 80", 200, 200);
            int left = 200, right = -1, top = 200, bottom = -1;
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 200; ++x)
                    if (drawn.image.at(x, y) != blank.image.at(x, y)) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            return std::pair{right - left, bottom - top};
        };
        const auto [standingWidth, standingHeight] = extent("man");
        // Integer arithmetic: standing, the height must exceed one and a half times the width.
        QVERIFY(standingHeight > 3 * standingWidth / 2);
        const auto [lyingWidth, lyingHeight] = extent("man lying eyes-shut");
        QVERIFY(lyingWidth > 3 * lyingHeight / 2);
        // The lying width must come within 8 pixels of the standing height, so the figure is
        // turned, not shrunk.
        QVERIFY(std::abs(lyingWidth - standingHeight) < 8);
    }

    // People drawn before a car show through its windows, and one riding in it shows nothing
    // below the car: no legs, no shadow of its own.
    void carWindowsShowWhoSitsInside()
    {
        // The car's centre is 240, 156 in a 480 by 260 picture; the man at 56 70.2 sits near 269,
        // 183, inside the car's outline.
        const std::string car = "car at 50 60 size 50 green right";
        // The same scene without the man, compared pixel by pixel below.
        const DrawnScene empty = drawScene("sky; ground road; " + car, 480, 260);
        const DrawnScene driven =
            drawScene("sky; ground road; man at 56 70.2 size 56.5 red riding right; " + car, 480, 260);
        QVERIFY(driven.warnings.empty());
        // Pixel 263, 127 lies in a window above the man, and it must differ from the empty car's
        // window.
        const Rgb inWindow = driven.image.palette[driven.image.at(263, 127)];
        QVERIFY(inWindow != empty.image.palette[empty.image.at(263, 127)]);
        // The bottom 35 rows, 225 to 259, must match the empty scene exactly.
        for (int y = 225; y < 260; ++y)
            for (int x = 0; x < 480; ++x)
                QCOMPARE(driven.image.at(x, y), empty.image.at(x, y));
    }

    // A mug holds cold white milk, not a hot brown drink.
    void mugOfMilk()
    {
        // The cup's centre is 100, 100 in a 200 by 200 picture, so 100, 60 is 40 pixels above it,
        // inside the mug near its top.
        const DrawnScene drawn = drawScene("wall; cup at 50 50 size 80 blue", 200, 200);
        const Rgb milk = drawn.image.palette[drawn.image.at(100, 60)];
        // All three channels above 230 means near white.
        QVERIFY(milk.r > 230 && milk.g > 230 && milk.b > 230);
        // and no steam above it
        const DrawnScene wall = drawScene("wall", 200, 200);
        // Row 20, for x from 70 to 129, must match a drawing of the wall alone.
        for (int x = 70; x < 130; ++x)
            QCOMPARE(drawn.image.at(x, 20), wall.image.at(x, 20));
    }

    // Every kind can be drawn, facing either way, at any place, without a fault.
    void everyKindDraws()
    {
        const char* kinds[] = {
            "sun",   "moon", "cloud", "star", "tree",  "bush",   "flower", "hill",  "rock",  "pond",
            "house", "shop", "shed",  "fort", "door",  "window", "bed",    "table", "chair", "box",
            "bag",   "pot",  "cake",  "ball", "kite",  "hat",    "boot",   "net",   "rope",  "pole",
            "ring",  "cup",  "honey", "milk", "toy",   "sign",   "car",    "bus",   "train", "boat",
            "bike",  "dog",  "cat",   "duck", "bird",  "fish",   "bee",    "mouse", "hen",   "cow",
            "frog",  "boy",  "girl",  "man",  "woman", "baby",   "oven",   "slope", "barrier",
            "toolbox", "bath", "nest", "blanket"};
        // Background alone, used to prove that each kind adds pixels of its own.
        const DrawnScene plain = drawScene("wall; ground floor", 60, 40);
        for (const char* kind : kinds) {
            // Every kind in the list must be known to the parser as well as drawable.
            QVERIFY(isSceneKind(kind));
            const std::string base = std::string("wall; ground floor; ") + kind;
            // Size 120 at 5 95 pushes most of the item past the bottom left corner of a 60 by 40
            // picture, which must not warn or fail.
            const DrawnScene edge = drawScene(base + " left at 5 95 size 120", 60, 40);
            QVERIFY2(edge.warnings.empty(), kind);
            const DrawnScene middle = drawScene(base + " right at 50 50 size 60 green", 60, 40);
            QVERIFY2(middle.warnings.empty(), kind);
            // In the middle, each kind must change at least one pixel of the plain background.
            QVERIFY2(middle.image.pixels != plain.image.pixels, kind);
        }
    }
};

// Runs the suite with a core application and no GUI; the moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(TestPicgen)
#include "tst_picgen.moc"
