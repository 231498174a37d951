// Tandle: builds the application object and lets the splash start everything else.

#include "core/common/Random.h"
#include "platform/QtClock.h"
#include "platform/QtHelpViewer.h"
#include "platform/QtTextMeasure.h"
#include "platform/LazyWavePlayer.h"
#include "ui/app/QtUserMessages.h"
#include "ui/app/TandleApp.h"

#include <QApplication>
#include <QFile>
#include <QStringList>

#include <chrono>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tandle"));

    // The data folder may be named by the whole argument text.
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const std::string commandLine = QFile::encodeName(arguments.join(QLatin1Char(' '))).toStdString();
    const std::string appDir = QFile::encodeName(QApplication::applicationDirPath()).toStdString();

    tandle::QtUserMessages messages;
    tandle::QtClock clock;
    tandle::StandardRandom random(static_cast<unsigned>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    tandle::LazyWavePlayer clickPlayer(tandle::LazyWavePlayer::modulePathBesideProgram());
    tandle::LazyWavePlayer wordPlayer(tandle::LazyWavePlayer::modulePathBesideProgram());
    tandle::QtHelpViewer help;

    tandle::Services services;
    services.messages = &messages;
    services.clock = &clock;
    services.random = &random;
    services.MM_No = &clickPlayer;
    services.MMControl2 = &wordPlayer;
    services.help = &help;
    services.fontIsAvailable = [](const std::string& name) { return tandle::fontIsAvailable(name); };
    services.endProgram = [](int status) { std::exit(status); };

    tandle::TandleApp app(services, appDir, commandLine);
    app.start();
    return QApplication::exec();
}
