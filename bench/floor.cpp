// The floor: a minimal Qt Widgets program with a main window holding one picture and two lines
// of text. It reports the time from launch to its first paint, or its peak memory after it.

#include "BenchCommon.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {
class FirstPaint final : public QObject
{
public:
    explicit FirstPaint(bool memory) : m_memory(memory) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, [this] {
                if (m_memory)
                    std::printf("%ld\n", peakResidentKb());
                else
                    std::printf("%.1f\n", millisecondsSinceLaunch());
                std::fflush(stdout);
                QApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_memory;
    bool m_done = false;
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const bool memory = args.contains(QStringLiteral("memory"));
    const QString picture = args.size() > 2 ? args.at(2) : QString();

    QMainWindow window;
    auto* page = new QWidget(&window);
    auto* layout = new QVBoxLayout(page);
    auto* image = new QLabel(page);
    image->setPixmap(QPixmap::fromImage(QImage(picture)));
    layout->addWidget(image);
    layout->addWidget(new QLabel(QStringLiteral("Duck got out of the pond."), page));
    layout->addWidget(new QLabel(QStringLiteral("Drip, drip, drip!"), page));
    window.setCentralWidget(page);
    FirstPaint watcher(memory);
    image->installEventFilter(&watcher);
    // Full screen, as the reader's shell starts (filled by hand where no window manager
    // maximises).
    window.showMaximized();
    if (const QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    return QApplication::exec();
}
