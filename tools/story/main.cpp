// tandle-story: the story data file tool.
//
//   tandle-story build SOURCE OUT.DAT   compile a story source into a story data file
//   tandle-story dump FILE.DAT          print the story model as JSON
//   tandle-story decompile FILE.DAT     print a story source that builds the file again
//   tandle-story check DATAFOLDER       check the story files of a data folder
//
//   tandle-story --help | --version
//
// Exit status: 0 done; 1 usage, source or write error; 2 a story data file the reader would
// refuse (its fatal message on stderr).

#include "Check.h"
#include "StoryJson.h"
#include "core/common/AtomicFile.h"
#include "core/common/FatalError.h"
#include "core/common/Version.h"
#include "core/storydata/StoryFile.h"
#include "core/storydata/StorySource.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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
    // The check measures text and decodes pictures as the reader does, which takes Qt Gui; it
    // shows no window, so the offscreen platform does unless another one is asked for.
    const bool checking = argc > 1 && std::string_view(argv[1]) == "check";
    if (checking && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app =
        checking ? std::make_unique<QGuiApplication>(argc, argv)
                 : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tandle-story"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Story data files for authors and technicians:\n"
                       "  build SOURCE OUT.DAT   compile a story source into a story data file\n"
                       "  dump FILE.DAT          print the story model as JSON\n"
                       "  decompile FILE.DAT     print a story source that builds the file again\n"
                       "  check DATAFOLDER       check the story files of a data folder"));
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("build, dump, decompile or check"));
    parser.addPositionalArgument(QStringLiteral("arguments"), QStringLiteral("the command's"),
                                 QStringLiteral("[arguments...]"));
    // what follows the command is the command's, even when it starts with a dash
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    if (!parser.parse(QCoreApplication::arguments())) {
        std::cerr << parser.errorText().toStdString() << '\n';
        return usage();
    }
    if (parser.isSet(help)) {
        std::cout << parser.helpText().toStdString();
        return 0;
    }
    if (parser.isSet(version)) {
        std::cout << "tandle-story " << kVersion << '\n';
        return 0;
    }

    // The parser took no option but help and version, so the rest is argv as the system gave
    // it: paths keep their bytes, whatever the locale.
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--")
        args.erase(args.begin());
    if (args.empty())
        return usage();
    const std::string& command = args[0];
    if (command == "build" && args.size() == 3)
        return build(args[1], args[2]);
    if (command == "dump" && args.size() == 2)
        return dump(args[1]);
    if (command == "decompile" && args.size() == 2)
        return decompile(args[1]);
    if (command == "check") {
        const int status = runCheck(std::vector<std::string>(args.begin() + 1, args.end()));
        // The report is written out; the process ends without taking the fonts, pictures and
        // Qt apart piece by piece, which would only delay the prompt.
        std::cout.flush();
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return usage();
}
