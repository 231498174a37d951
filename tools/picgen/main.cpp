// tandle-picgen: draws the pictures of story books from the scene statements of their sources.
//
//   tandle-picgen --out DATAFOLDER SOURCE.story...
//       every picture of each story into DATAFOLDER/BMPS/<code>/<NAME>.BMP, and the story's
//       palette picture DATAFOLDER/BMPS/<code>/<code>.DIB; code is the source's base name
//   tandle-picgen --scene DESCRIPTION WIDTH HEIGHT OUT.BMP
//       one scene at a size in pixels, for trying a description out
//   tandle-picgen --help | --version
//
// Problems in a source are warnings naming its line; the pictures are drawn all the same.
// Exit status 0 when every file was written, 1 when one could not be, 2 for a wrong command.

#include "authoring/BmpWriter.h"
#include "authoring/ScenePainter.h"
#include "authoring/StoryPictures.h"
#include "core/common/AtomicFile.h"
#include "core/common/Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace tandle;

namespace {

// Twice the reading area's width in pixels is plenty for trying a scene out.
constexpr int kMaxSceneSide = 1280;

int usage()
{
    std::cerr << "usage: tandle-picgen --out DATAFOLDER SOURCE.story...\n"
                 "       tandle-picgen --scene DESCRIPTION WIDTH HEIGHT OUT.BMP\n";
    return 2;
}

// Leaves a file that already holds these bytes alone, so its time stays as it was.
bool writeIfChanged(const fs::path& path, const std::string& bytes)
{
    std::string old;
    if (readWholeFile(path.string(), old) && old == bytes)
        return true;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    return writeFileAtomically(path.string(), bytes);
}

// args: DESCRIPTION WIDTH HEIGHT OUT.BMP
int drawOneScene(const std::vector<std::string>& args)
{
    int width = 0;
    int height = 0;
    auto parse = [](const std::string& s, int& v) {
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        return ec == std::errc() && end == s.data() + s.size() && v > 0 && v <= kMaxSceneSide;
    };
    if (args.size() != 4 || !parse(args[1], width) || !parse(args[2], height))
        return usage();
    const DrawnScene drawn = drawScene(args[0], width, height);
    for (const std::string& w : drawn.warnings)
        std::cerr << "tandle-picgen: " << w << "\n";
    if (!writeIfChanged(args[3], encodeBmp8(drawn.image))) {
        std::cerr << "tandle-picgen: cannot write " << args[3] << "\n";
        return 1;
    }
    return 0;
}

int drawStories(const fs::path& dataFolder, const std::vector<std::string>& sources)
{
    int status = 0;
    for (const std::string& source : sources) {
        const std::string code = fs::path(source).stem().string();
        if (!isStoryCode(code)) {
            std::cerr << source << ": the file's base name \"" << code
                      << "\" is not a story code (1 to 8 lower-case letters, digits or _)\n";
            status = 1;
            continue;
        }
        std::string text;
        if (!readWholeFile(source, text)) {
            std::cerr << source << ": cannot read the file\n";
            status = 1;
            continue;
        }
        const StoryPictures pictures = drawStoryPictures(text, code);
        for (const SourceNote& w : pictures.warnings)
            std::cerr << source << ":" << w.line << ": warning: " << w.text << "\n";
        for (const PictureFile& file : pictures.files) {
            const fs::path path = dataFolder / file.relativePath;
            if (!writeIfChanged(path, file.bytes)) {
                std::cerr << "tandle-picgen: cannot write " << path.string() << "\n";
                status = 1;
            }
        }
    }
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tandle-picgen"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Draws the pictures of story books from the scene statements of their sources."));
    const QCommandLineOption out(QStringLiteral("out"),
                                 QStringLiteral("Draw every picture of the sources into the "
                                                "data folder's BMPS folder."),
                                 QStringLiteral("DATAFOLDER"));
    const QCommandLineOption scene(QStringLiteral("scene"),
                                   QStringLiteral("Draw one scene at a size in pixels, for "
                                                  "trying a description out."),
                                   QStringLiteral("DESCRIPTION"));
    parser.addOption(out);
    parser.addOption(scene);
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QStringLiteral("With --out: SOURCE.story... With --scene: "
                                                "WIDTH HEIGHT OUT.BMP."),
                                 QStringLiteral("files..."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    if (!parser.parse(QCoreApplication::arguments())) {
        std::cerr << "tandle-picgen: " << parser.errorText().toStdString() << "\n";
        return usage();
    }
    if (parser.isSet(help)) {
        std::cout << parser.helpText().toStdString();
        return 0;
    }
    if (parser.isSet(version)) {
        std::cout << "tandle-picgen " << kVersion << "\n";
        return 0;
    }

    // Paths and scene text back in the system's 8-bit form.
    auto local = [](const QString& text) { return text.toLocal8Bit().toStdString(); };
    std::vector<std::string> files;
    for (const QString& file : parser.positionalArguments())
        files.push_back(local(file));
    if (parser.isSet(scene) && !parser.isSet(out)) {
        files.insert(files.begin(), local(parser.value(scene)));
        return drawOneScene(files);
    }
    if (!parser.isSet(out) || parser.isSet(scene) || files.empty())
        return usage();
    return drawStories(local(parser.value(out)), files);
}
