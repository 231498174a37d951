// tandle-story: the story data file tool.
//
//   tandle-story build SOURCE OUT.DAT   compile a story source into a story data file
//   tandle-story dump FILE.DAT          print the story model as JSON
//   tandle-story decompile FILE.DAT     print a story source that builds the file again
//   tandle-story check DATAFOLDER       check the story files of a data folder
//
// Exit status: 0 done; 1 usage, source or write error; 2 a story data file the reader would
// refuse (its fatal message on stderr).

#include "Check.h"
#include "StoryJson.h"
#include "core/common/AtomicFile.h"
#include "core/common/FatalError.h"
#include "core/storydata/StoryFile.h"
#include "core/storydata/StorySource.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <variant>

namespace {

using namespace tandle;

int usage()
{
    std::cerr << "usage: tandle-story build SOURCE OUT.DAT\n"
                 "       tandle-story dump FILE.DAT\n"
                 "       tandle-story decompile FILE.DAT\n"
                 "       tandle-story check DATAFOLDER\n";
    return 1;
}

// The path as the fatal message shows it: full, as the program would name the file.
std::string fullPath(const std::string& path)
{
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.lexically_normal().string();
}

// The fatal message the reader would show, its CR LF line breaks as plain newlines.
int reportFault(const StoryError& error)
{
    std::string text = fatalMessage(error.kind, error.path, {});
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out += text[i];
    }
    std::cerr << out << '\n';
    return 2;
}

int build(const std::string& sourcePath, const std::string& outPath)
{
    std::string source;
    if (!readWholeFile(sourcePath, source)) {
        std::cerr << sourcePath << ": cannot be read\n";
        return 1;
    }
    auto compiled = compileStorySource(source);
    if (const auto* error = std::get_if<SourceError>(&compiled)) {
        std::cerr << sourcePath << ":" << error->line << ": " << error->message << '\n';
        return 1;
    }
    const StoryDocument& document = std::get<StoryDocument>(compiled);
    auto written = writeStoryDocument(document);
    if (const auto* error = std::get_if<StoryWriteError>(&written)) {
        std::cerr << sourcePath << ": " << error->reason << '\n';
        return 1;
    }
    const std::string& bytes = std::get<std::string>(written);

    // What the reader makes of the bytes must be what was compiled, or nothing is written.
    const auto readBack = readStoryDocument(bytes);
    const auto* same = std::get_if<StoryDocument>(&readBack);
    if (!same || !(*same == document)) {
        std::cerr << sourcePath << ": the file built does not read back as compiled\n";
        return 1;
    }

    if (!writeFileAtomically(outPath, bytes)) {
        std::cerr << outPath << ": cannot be written\n";
        return 1;
    }
    return 0;
}

int dump(const std::string& path)
{
    // The quotation marks of a reader whose font is not "Arial": straight ones.
    const auto story = readStoryFileAt(fullPath(path), false);
    if (const auto* error = std::get_if<StoryError>(&story))
        return reportFault(*error);
    std::cout << storyModelJson(std::get<StoryModel>(story));
    return 0;
}

int decompile(const std::string& path)
{
    const auto document = readStoryDocumentAt(fullPath(path));
    if (const auto* error = std::get_if<StoryError>(&document))
        return reportFault(*error);
    std::cout << decompileStory(std::get<StoryDocument>(document));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage();
    const std::string_view command = argv[1];
    if (command == "build" && argc == 4)
        return build(argv[2], argv[3]);
    if (command == "dump" && argc == 3)
        return dump(argv[2]);
    if (command == "decompile" && argc == 3)
        return decompile(argv[2]);
    if (command == "check")
        return runCheck(argc - 2, argv + 2);
    return usage();
}
