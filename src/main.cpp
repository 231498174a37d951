// Tandle: builds the application object and lets the splash start everything else.

#include "platform/LazyWavePlayer.h"
#include "platform/ProcessMemory.h"
#include "ui/app/QtServices.h"
#include "ui/app/TandleApp.h"

#include <QApplication>
#include <QFile>
#include <QStringList>

int main(int argc, char** argv)
{
    tandle::keepLargeBlocksApart();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tandle"));

    // The data folder may be named by the whole argument text.
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const std::string commandLine = QFile::encodeName(arguments.join(QLatin1Char(' '))).toStdString();
    const std::string appDir = QFile::encodeName(QApplication::applicationDirPath()).toStdString();

    tandle::QtServices services(tandle::LazyWavePlayer::modulePathBesideProgram());
    tandle::TandleApp app(services.services(), appDir, commandLine);
    app.start();
    return QApplication::exec();
}
