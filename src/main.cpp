// Tandle: builds the application object and lets the splash start everything else.
//
//   tandle [--program-folder FOLDER] [DATA FOLDER]
//   tandle --help | --version
//
// The program folder (settings, names, log) is the program's own folder unless
// --program-folder names another; an installed package's /usr/bin/tandle names its folder
// under /var/lib this way. The rest of the command line names the data folder.

#include "core/common/Version.h"
#include "platform/DisplayCheck.h"
#include "platform/LazyWavePlayer.h"
#include "platform/ProcessMemory.h"
#include "platform/ReaderCommandLine.h"
#include "ui/app/QtServices.h"
#include "ui/app/TandleApp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace {

// The one application object, for the exit hook below while it lives.
tandle::TandleApp* g_running = nullptr;

// Qt ends the process with exit() when the display goes away (the X server stopped, the
// desktop session ended): the session is logged on the way out.
void logSessionAtExit()
{
    if (g_running)
        g_running->endQuietly("the display went away");
}

} // namespace

int main(int argc, char** argv)
{
    // Answered before anything needs a display or touches a file.
    QStringList words;
    for (int i = 0; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    const tandle::ReaderCommandLine line = tandle::ReaderCommandLine::parse(words);
    switch (line.action) {
    case tandle::ReaderCommandLine::Action::ShowHelp:
        std::fputs(line.helpText.toLocal8Bit().constData(), stdout);
        return 0;
    case tandle::ReaderCommandLine::Action::ShowVersion:
        std::printf("tandle %s\n", tandle::kVersion);
        return 0;
    case tandle::ReaderCommandLine::Action::Refuse:
        std::fprintf(stderr, "tandle: %s\n", line.error.toLocal8Bit().constData());
        return 1;
    case tandle::ReaderCommandLine::Action::Run:
        break;
    }

    // Qt ends the process with a core dump when no window system it tries can start.
    tandle::DisplayProbes probes = tandle::DisplayProbes::system();
    const tandle::DisplayCheck display = tandle::checkDisplay(probes, line.platform.toStdString());
    if (!display.canStart) {
        std::fprintf(stderr, "%s\n", display.problem.c_str());
        return 1;
    }
    if (!display.platform.empty() && line.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(display.platform));

    tandle::keepLargeBlocksApart();
    QApplication application(argc, argv);
    probes.held.reset(); // the application's own connection is made
    QApplication::setApplicationName(QStringLiteral("Tandle"));
    QApplication::setApplicationVersion(QString::fromLatin1(tandle::kVersion));

    const QString programFolder = line.programFolder.isEmpty()
                                      ? QApplication::applicationDirPath()
                                      : QDir(line.programFolder).absolutePath();
    // The data folder may be named by the whole argument text.
    const std::string commandLine = QFile::encodeName(line.dataFolderText).toStdString();
    const std::string appDir = QFile::encodeName(programFolder).toStdString();

    // The help pages: the program folder's own (a build's, a folder copied to a share), else
    // the ones installed with the program.
    QString helpFolder = QDir(programFolder).filePath(QStringLiteral("help"));
    if (!QFileInfo(helpFolder).isDir())
        helpFolder = QDir(QApplication::applicationDirPath())
                         .absoluteFilePath(QStringLiteral(TANDLE_INSTALLED_HELP));

    tandle::QtServices services(tandle::LazyWavePlayer::modulePathBesideProgram(), nullptr,
                                QDir::cleanPath(helpFolder));
    tandle::TandleApp app(services.services(), appDir, commandLine);
    g_running = &app;
    std::atexit(logSessionAtExit);
    app.start();
    const int status = QApplication::exec();
    // Left without the shell's shutdown (the desktop session asked the program to quit).
    app.endQuietly("the desktop session ended");
    g_running = nullptr;
    return status;
}
