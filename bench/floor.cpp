// The floor: a minimal Qt Widgets program with a main window holding one picture and two lines
// of text.
//
//   tandle-bench-floor paint PICTURE     the time from launch to its first paint
//   tandle-bench-floor memory PICTURE    its peak memory after that paint
//   tandle-bench-floor session PICTURE_FOLDER SOUND
//       what the outside benchmark drives: a page (picture p01, two lines) that a Next
//       button (mouse or Alt+N) turns to the next picture, and a word that says SOUND when
//       clicked. The sound output is readied once the first page is painted, as a careful
//       program would. Places are fixed, so the benchmark knows where to click: the word at
//       (300, 820), Next at (1700, 960).

#include "BenchCommon.h"

#include <QApplication>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMediaDevices>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <memory>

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

// A 16-bit PCM wave file's samples, the header read at its usual place (the benchmark's own
// sounds are plain).
struct Sound
{
    QAudioFormat format;
    QByteArray frames;
};

Sound readPlainWave(const QString& path)
{
    Sound sound;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return sound;
    const QByteArray bytes = file.readAll();
    const int dataAt = bytes.indexOf("data");
    if (bytes.size() < 44 || dataAt < 0)
        return sound;
    auto u16 = [&](int at) { return quint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8); };
    auto u32 = [&](int at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    sound.format.setChannelCount(u16(22));
    sound.format.setSampleRate(int(u32(24)));
    sound.format.setSampleFormat(QAudioFormat::Int16);
    sound.frames = bytes.mid(dataAt + 8, int(u32(dataAt + 4)));
    return sound;
}

class SpokenWord final : public QLabel
{
public:
    SpokenWord(const QString& text, QString soundPath, QWidget* parent)
        : QLabel(text, parent), m_sound(readPlainWave(soundPath))
    {
    }
    void prepare() { m_device = QMediaDevices::defaultAudioOutput(); }

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        if (m_device.isNull())
            prepare();
        m_sink = std::make_unique<QAudioSink>(m_device, m_sound.format);
        m_buffer.close();
        m_buffer.setData(m_sound.frames);
        m_buffer.open(QIODevice::ReadOnly);
        m_sink->start(&m_buffer);
    }

private:
    Sound m_sound;
    QAudioDevice m_device;
    std::unique_ptr<QAudioSink> m_sink;
    QBuffer m_buffer;
};

// Runs a step once, after the watched widget's first paint has been flushed to the screen.
class AfterFirstPaint final : public QObject
{
public:
    explicit AfterFirstPaint(std::function<void()> step) : m_step(std::move(step)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_step) {
            QTimer::singleShot(0, this, m_step);
            m_step = nullptr;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_step;
};

int session(const QString& pictures, const QString& soundPath)
{
    QMainWindow window;
    auto* page = new QWidget(&window);
    page->setStyleSheet(QStringLiteral("background: white;"));
    auto* image = new QLabel(page);
    image->setGeometry(300, 100, 960, 640);
    image->setScaledContents(true);
    int shown = 1;
    auto showPicture = [&] {
        image->setPixmap(QPixmap::fromImage(
            QImage(pictures + QStringLiteral("/p%1.BMP").arg(shown, 2, 10, QLatin1Char('0')))));
    };
    showPicture();
    auto* word = new SpokenWord(QStringLiteral("Duck"), soundPath, page);
    word->setGeometry(280, 800, 200, 60);
    QFont big = word->font();
    big.setPointSize(28);
    word->setFont(big);
    auto* line = new QLabel(QStringLiteral("got out of the pond."), page);
    line->setGeometry(480, 800, 900, 60);
    line->setFont(big);
    auto* next = new QPushButton(QStringLiteral("Next"), page);
    next->setGeometry(1640, 930, 120, 60);
    // Alt+N turns the page at once (a mnemonic alone would show the button pressed for a
    // tenth of a second first).
    auto* nextKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_N), &window);
    QObject::connect(nextKey, &QShortcut::activated, next, &QPushButton::click);
    QObject::connect(next, &QPushButton::clicked, [&] {
        shown = shown % 9 + 1;
        showPicture();
        line->setText(shown % 2 ? QStringLiteral("got out of the pond.")
                                : QStringLiteral("saw the milk."));
    });
    window.setCentralWidget(page);
    window.showMaximized();
    if (const QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    AfterFirstPaint ready([word] { word->prepare(); });
    image->installEventFilter(&ready);
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.value(1) == QStringLiteral("session"))
        return session(args.value(2), args.value(3));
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
