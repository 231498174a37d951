/*
 * Parses the reader's command line with QCommandLineParser into a ReaderCommandLine. A parse
 * error, help or version ends the parse at once, with only that action filled in. Otherwise the
 * program folder, the -platform value and the joined data-folder words are filled in for Run. Qt's
 * own options are declared as hidden options, so the parser accepts them and never counts them or
 * their values as positional words.
 */
#include "platform/ReaderCommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <initializer_list>

namespace tandle {

namespace {

// A declared but unlisted option: the parser accepts it instead of refusing it, and --help leaves
// it out.
QCommandLineOption hiddenOption(const QString& name, bool takesValue)
{
    QCommandLineOption option(name);
    if (takesValue)
        option.setValueName(QStringLiteral("VALUE"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

} // namespace

ReaderCommandLine ReaderCommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform, -style); ours have two dashes.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Tandle: the blue-level story books with a rhyming-word question on "
                       "most pages, for children of five to seven."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and ends."));
    const QCommandLineOption programFolder(
        QStringLiteral("program-folder"),
        QStringLiteral("The folder of the settings, the children's names and the tracking log "
                       "(GLOBSET.QO, TEACHER.QO, USERS.QO, LOG.QO). Without it, the folder "
                       "the reader's program file lies in."),
        QStringLiteral("FOLDER"));
    // -platform is kept as a variable so its value can be handed on; the options added below are
    // only swallowed.
    const QCommandLineOption platform = hiddenOption(QStringLiteral("platform"), true);
    parser.addOptions({help, version, programFolder, platform});
    // What Qt itself reads from the command line, taken by the application object.
    for (const char* name : {"platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                             "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "style",
                             "stylesheet", "session", "display", "widgetcount"})
        parser.addOption(hiddenOption(QString::fromLatin1(name), true));
    // These take no value, so a word after them stays a data-folder word.
    for (const char* name : {"reverse", "testability", "nograb", "dograb", "sync"})
        parser.addOption(hiddenOption(QString::fromLatin1(name), false));
    parser.addPositionalArgument(
        QStringLiteral("DATA FOLDER"),
        QStringLiteral("The folder of the story books (DATA, BMPS, WAVS), kept as the "
                       "data folder when the settings name none yet."),
        QStringLiteral("[DATA FOLDER]"));

    ReaderCommandLine line;
    // An unknown option or a missing value: the parser's error text plus a hint is returned, and
    // nothing else is read.
    if (!parser.parse(arguments)) {
        line.action = Action::Refuse;
        line.error = parser.errorText() + QStringLiteral(" (tandle --help lists the options)");
        return line;
    }
    if (parser.isSet(help)) {
        line.action = Action::ShowHelp;
        // The parser names the program file it was started as (or, before the application
        // object exists, a placeholder); the reader's name is the one to type.
        line.helpText = parser.helpText();
        const QString usage = QStringLiteral("Usage: ");
        // For "Usage: ./reader [options] ...", the name runs from just after "Usage: " to "
        // [options]" and becomes tandle. If "Usage: " is absent, indexOf gives -1 and from is 6,
        // below 7, so the text is left unchanged; it is also left unchanged when " [options]" is
        // absent.
        const qsizetype from = line.helpText.indexOf(usage) + usage.size();
        const qsizetype to = line.helpText.indexOf(QStringLiteral(" [options]"), from);
        if (from >= usage.size() && to > from)
            line.helpText.replace(from, to - from, QStringLiteral("tandle"));
        return line;
    }
    if (parser.isSet(version)) {
        line.action = Action::ShowVersion;
        return line;
    }
    if (parser.isSet(programFolder)) {
        line.programFolder = parser.value(programFolder);
        // An option given with an empty value, such as --program-folder=, is refused rather than
        // falling back to the program's folder.
        if (line.programFolder.isEmpty()) {
            line.action = Action::Refuse;
            line.error = QStringLiteral("--program-folder needs the name of a folder");
            return line;
        }
    }
    line.platform = parser.value(platform);
    line.dataFolderText = parser.positionalArguments().join(QLatin1Char(' '));
    return line;
}

} // namespace tandle
