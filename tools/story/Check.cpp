// tandle-story check DATAFOLDER
//
// Checks a data folder the way a technician wants before children use it (see
// authoring/LibraryCheck.h): every blue-level story, its pictures, sounds, rhyme questions
// and line fits. One line per problem on standard output; exit status 0 when there is none,
// 1 when there are, 2 for a wrong command.
//
// Lines are measured as the reader measures them: Qt's font metrics of the reader's text font
// "Arial" (or its metric-compatible stand-in) at the screen's logical resolution, 96 dots per
// inch on the offscreen platform.

#include "Check.h"

#include "authoring/LibraryCheck.h"
#include "core/common/Cp1252.h"
#include "platform/QtTextMeasure.h"

#include <filesystem>
#include <future>
#include <iostream>

namespace {

using namespace tandle;

int usage()
{
    std::cerr << "usage: tandle-story check DATAFOLDER\n";
    return 2;
}

} // namespace

int runCheck(const std::vector<std::string>& args)
{
    if (args.size() != 1 || args[0].empty() || args[0][0] == '-')
        return usage();
    const std::string& folder = args[0];

    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        std::cout << folder << ": no such folder\n";
        return 1;
    }

    // The pictures and sounds are read on other threads while the stories are loaded and
    // measured here.
    LibraryCheckOptions options;
    options.storyCodes = blueLevelCodes();
    options.files = std::async(std::launch::async, [folder, codes = options.storyCodes] {
                        return checkLibraryFiles(folder, codes);
                    }).share();

    // Without the font the reader measures with a stand-in, as it does after its font warning.
    if (!fontIsAvailable("Arial"))
        std::cerr << "warning: neither Arial nor a metric-compatible font is installed; lines "
                     "are measured in the font the reader would fall back to\n";
    QtTextMeasure measure;
    options.font = &measure;

    const std::vector<std::string> problems = checkLibrary(folder, options);
    for (const std::string& line : problems)
        std::cout << cp1252ToUtf8(line) << '\n'; // story text is code page 1252
    return problems.empty() ? 0 : 1;
}
