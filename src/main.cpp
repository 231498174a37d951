// Tandle: builds the application object and lets the splash start everything else.

#include "platform/LazyWavePlayer.h"
#include "platform/ProcessMemory.h"
#include "ui/app/QtServices.h"
#include "ui/app/TandleApp.h"

#include <QApplication>
#include <QFile>
#include <QStringList>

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
    tandle::keepLargeBlocksApart();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tandle"));

    // The data folder may be named by the whole argument text.
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const std::string commandLine =
        QFile::encodeName(arguments.join(QLatin1Char(' '))).toStdString();
    const std::string appDir = QFile::encodeName(QApplication::applicationDirPath()).toStdString();

    tandle::QtServices services(tandle::LazyWavePlayer::modulePathBesideProgram());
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
