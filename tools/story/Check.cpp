// tandle-story check DATAFOLDER [--font FONT.TTF]
//
// Checks a data folder the way a technician wants before children use it (see
// core/pages/LibraryCheck.h): every blue-level story, its pictures, sounds, rhyme questions
// and line fits. One line per problem on standard output; exit status 0 when there is none,
// 1 when there are, 2 for a wrong command.
//
// Lines are measured with the metrics of the font the reader shows story text in: "Arial",
// which on this system is the metric-compatible Liberation Sans. Without that font file the
// fit checks are left out, with one warning on standard error.

#include "Check.h"

#include "core/common/AtomicFile.h"
#include "core/common/Cp1252.h"
#include "core/pages/FontMetrics.h"
#include "core/pages/LibraryCheck.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace tandle;

constexpr const char* kReaderFont =
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

int usage()
{
    std::cerr << "usage: tandle-story check DATAFOLDER [--font FONT.TTF]\n";
    return 2;
}

std::optional<FontMetrics> readerFont(const std::string& path)
{
    std::string bytes;
    if (!readWholeFile(path, bytes)) {
        std::cerr << "warning: " << path << " not found; line fits not checked\n";
        return std::nullopt;
    }
    FontError error = FontError::None;
    auto metrics = readFontMetrics(bytes, &error);
    if (!metrics)
        std::cerr << "warning: " << path << ": " << fontErrorText(error)
                  << "; line fits not checked\n";
    return metrics;
}

} // namespace

int runCheck(int argc, char** argv)
{
    const std::vector<std::string> args(argv, argv + argc);
    std::string folder;
    std::string fontPath = kReaderFont;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--font" && i + 1 < args.size())
            fontPath = args[++i];
        else if (folder.empty() && !args[i].empty() && args[i][0] != '-')
            folder = args[i];
        else
            return usage();
    }
    if (folder.empty())
        return usage();

    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        std::cout << folder << ": no such folder\n";
        return 1;
    }

    LibraryCheckOptions options;
    options.storyCodes = blueLevelCodes();
    std::optional<FontFileMeasure> measure;
    if (const auto metrics = readerFont(fontPath)) {
        measure.emplace(*metrics);
        options.font = &*measure;
    }

    const std::vector<std::string> problems = checkLibrary(folder, options);
    for (const std::string& line : problems)
        std::cout << cp1252ToUtf8(line) << '\n'; // story text is code page 1252
    return problems.empty() ? 0 : 1;
}
