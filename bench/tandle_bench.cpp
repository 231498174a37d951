// The reader's own figures: time from launch to the first story page painted (the splash's
// one-second wait left out), peak memory after reading a whole book, and the time showFrame
// and a resize redraw take at a given window size.
//
//   tandle-bench first-paint PROGRAMFOLDER
//   tandle-bench memory PROGRAMFOLDER
//   tandle-bench showframe PROGRAMFOLDER WIDTH HEIGHT   (the shell's outer size)

#include "BenchCommon.h"
#include "NoWaitClock.h"

#include "platform/ProcessMemory.h"
#include "platform/QtClock.h"
#include "ui/app/QtServices.h"
#include "ui/common/ShellWindow.h"
#include "ui/app/TandleApp.h"
#include "ui/pages/ReaderWindow.h"
#include "ui/rhyme/RhymeExercise.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

class FirstPaint final : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            const double ms = millisecondsSinceLaunch();
            QTimer::singleShot(0, [ms] {
                std::printf("%.1f\n", ms);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};

} // namespace

int main(int argc, char** argv)
{
    tandle::keepLargeBlocksApart(); // as the program's main does
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr,
                     "usage: tandle-bench first-paint|memory|showframe PROGRAMFOLDER [W H]\n");
        return 1;
    }
    const QString mode = args.at(1);
    const std::string appDir = QFile::encodeName(args.at(2)).toStdString();

    NoWaitClock clock;
    tandle::QtServices qtServices(QStringLiteral(TANDLE_AUDIO_MODULE), &clock);
    tandle::Services services = qtServices.services();
    services.colourBits = 24;

    tandle::TandleApp app(services, appDir, std::string());
    if (mode == QStringLiteral("first-paint")) {
        FirstPaint watcher;
        app.startNow();
        app.reader()->findChild<QLabel*>(QStringLiteral("line1"))->installEventFilter(&watcher);
        return QApplication::exec();
    }

    app.startNow();
    QCoreApplication::processEvents();
    tandle::ReaderWindow* reader = app.reader();
    tandle::AppState& st = app.state();
    st.settings.Options = 2; // words said on demand only: the figures are the page's own

    if (mode == QStringLiteral("memory")) {
        // Read the whole book, answering every question, as a child would.
        while (true) {
            QCoreApplication::processEvents();
            if (st.page.question.hasQuestion())
                app.rhyme()->onRowChosen(st.page.question.RightChoice);
            QCoreApplication::processEvents();
            if (st.story.CurrentFrame >= st.story.FrameCount)
                break;
            reader->onNextClicked();
        }
        std::printf("%ld\n", peakResidentKb());
        return 0;
    }

    if (mode == QStringLiteral("showframe") && args.size() >= 5) {
        const int width = args.at(3).toInt();
        const int height = args.at(4).toInt();
        tandle::ShellWindow* shell = app.shell();
        // A window of that size; one the size of the screen is the maximised shell, as a
        // school's reader runs (the shell's 4:3 rule is for windows of normal size).
        const QRect screen = shell->screen()->geometry();
        if (width >= screen.width() && height >= screen.height()) {
            shell->maximise();
        } else {
            shell->showNormal();
            shell->setGeometry(0, 0, width, height);
        }
        // Give the window manager time to maximise it.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 1500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        std::vector<double> show;
        std::vector<double> resize;
        QElapsedTimer timer;
        for (int i = 0; i < 64; ++i) {
            st.story.CurrentFrame = static_cast<std::int16_t>(2 + i % (st.story.FrameCount - 1));
            timer.start();
            reader->showFrame();
            show.push_back(double(timer.nsecsElapsed()) / 1e6);
            QCoreApplication::processEvents();
        }
        for (int i = 0; i < 32; ++i) {
            timer.start();
            reader->rescale();
            resize.push_back(double(timer.nsecsElapsed()) / 1e6);
            QCoreApplication::processEvents();
        }
        std::printf("%.2f %.2f %dx%d\n", median(show), median(resize), reader->width(),
                    reader->height());
        return 0;
    }
    std::fprintf(stderr, "unknown mode\n");
    return 1;
}
