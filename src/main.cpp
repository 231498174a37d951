// Tandle: builds the application object and lets the splash start everything else.
//
//   tandle [--program-folder FOLDER] [DATA FOLDER]
//   tandle --version
//
// The program folder (settings, names, log) is the program's own folder unless
// --program-folder names another; an installed package's /usr/bin/tandle names its folder
// under /var/lib this way. The rest of the command line names the data folder.

#include "core/common/Version.h"
#include "platform/LazyWavePlayer.h"
#include "platform/ProcessMemory.h"
#include "ui/app/QtServices.h"
#include "ui/app/TandleApp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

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

bool isSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

// Qt aborts with a core dump when its window system cannot be reached; a reader started from
// a text console or a service says so in one line instead. The variable named is the one the
// platform Qt will use looks at; other platforms (offscreen, vnc, ...) are left to Qt.
const char* missingDisplayVariable()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const std::string_view name = platform ? platform : "";
    if (name.empty())
        return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") ? nullptr : "DISPLAY or WAYLAND_DISPLAY";
    if (name.starts_with("xcb"))
        return isSet("DISPLAY") ? nullptr : "DISPLAY";
    if (name.starts_with("wayland"))
        return isSet("WAYLAND_DISPLAY") ? nullptr : "WAYLAND_DISPLAY";
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    // Printed before anything needs a display; the installed starter puts its
    // --program-folder first.
    const int first = argc >= 3 && std::strcmp(argv[1], "--program-folder") == 0 ? 3 : 1;
    if (argc == first + 1 && std::strcmp(argv[first], "--version") == 0) {
        std::printf("tandle %s\n", tandle::kVersion);
        return 0;
    }
    if (const char* variable = missingDisplayVariable()) {
        std::fprintf(stderr,
                     "tandle: needs a desktop session to show its windows (%s is not set); "
                     "start it from the desktop's menu\n",
                     variable);
        return 1;
    }

    tandle::keepLargeBlocksApart();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tandle"));
    QApplication::setApplicationVersion(QString::fromLatin1(tandle::kVersion));

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    QString programFolder = QApplication::applicationDirPath();
    if (arguments.size() >= 2 && arguments.first() == QStringLiteral("--program-folder")) {
        programFolder = QDir(arguments.at(1)).absolutePath();
        arguments.remove(0, 2);
    }
    // The data folder may be named by the whole argument text.
    const std::string commandLine =
        QFile::encodeName(arguments.join(QLatin1Char(' '))).toStdString();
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
