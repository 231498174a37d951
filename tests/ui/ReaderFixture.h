#pragma once

// A whole program on a temporary copy of the sample installation, with fakes for messages,
// clock, randomness and sound. Tests drive the real windows on the offscreen platform.

#include "core/common/Random.h"
#include "core/session/GlobalSettings.h"
#include "core/session/Password.h"
#include "core/settings/ExerciseSettings.h"
#include "core/settings/RecordFile.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeMessages.h"
#include "fakes/FixedRandom.h"
#include "fakes/RecordingWavePlayer.h"
#include "ui/app/TandleApp.h"
#include "ui/pages/ReaderWindow.h"
#include "ui/rhyme/ChoicesWindow.h"
#include "ui/rhyme/RhymeExercise.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// What the fake end of the program throws; the test catches it.
struct ProgramEnded
{
    int status;
};

class ReaderFixture
{
public:
    ReaderFixture() : clock(36000.0, 0.05), random({0.0, 0.9})
    {
        QVERIFY(dir.isValid());
        copySampleInstallation();
        services.messages = &messages;
        services.clock = &clock;
        services.random = &random;
        services.clickPlayer = &click;
        services.wordPlayer = &words;
        services.colourBits = 24;
        services.fontIsAvailable = [](const std::string&) { return true; };
        services.endProgram = [this](int status) {
            endings.push_back(status);
            if (endThrows)
                throw ProgramEnded{status};
        };
        services.storyChooser = [this](const tandle::StoryChooserRequest& request) {
            chooserRequests.push_back(request);
            return chooserAnswer; // nothing: cancelled
        };
        services.missingDataDialog = [this](const tandle::MissingDataRequest& request) {
            missingDataQuestions.push_back(request.question);
            if (!missingDataAnswer)
                throw ProgramEnded{0}; // Quit
            return missingDataAnswer(request);
        };
    }

    static QString sampleInstallation()
    {
        const QByteArray given = qgetenv("TANDLE_SAMPLE_INSTALL");
        if (!given.isEmpty())
            return QString::fromLocal8Bit(given);
        return QString::fromLocal8Bit(qgetenv("TANDLE_BINARY_DIR")) + QStringLiteral("/Tandle");
    }

    QString path(const QString& relative) const { return dir.filePath(relative); }
    std::string appDir() const { return QFile::encodeName(dir.path()).toStdString(); }

    // Copies the settings files and the story files; pictures and sounds are linked, except
    // the pictures of one story when a test will change them.
    void copySampleInstallation()
    {
        const QDir from(sampleInstallation());
        QVERIFY2(from.exists(QStringLiteral("DATA")), qPrintable(from.path()));
        for (const QString& name : from.entryList({QStringLiteral("*.QO")}, QDir::Files))
            QVERIFY(QFile::copy(from.filePath(name), dir.filePath(name)));
        QDir(dir.path()).mkpath(QStringLiteral("DATA"));
        for (const QString& name :
             QDir(from.filePath(QStringLiteral("DATA"))).entryList(QDir::Files))
            QVERIFY(QFile::copy(from.filePath(QStringLiteral("DATA/") + name),
                                dir.filePath(QStringLiteral("DATA/") + name)));
        QDir(dir.path()).mkpath(QStringLiteral("BMPS"));
        for (const QString& story : QDir(from.filePath(QStringLiteral("BMPS")))
                                        .entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QVERIFY(QFile::link(from.filePath(QStringLiteral("BMPS/") + story),
                                dir.filePath(QStringLiteral("BMPS/") + story)));
        QVERIFY(QFile::link(from.filePath(QStringLiteral("WAVS")),
                            dir.filePath(QStringLiteral("WAVS"))));

        // The copy is an installation of its own: no data folder chosen yet.
        auto globals = tandle::LoadGlobalSettings(appDir());
        QVERIFY(globals.ok());
        globals.value().DataFolder = std::string(tandle::GlobalLayout::DataFolderSize, ' ');
        QVERIFY(tandle::SaveGlobalSettings(appDir(), globals.value(), tandle::FailureReport::Quiet, messages));
    }

    // Replaces the link to one story's pictures by a copy that the test may change.
    void ownPictures(const QString& story)
    {
        const QString link = dir.filePath(QStringLiteral("BMPS/") + story);
        const QDir from(QFile::symLinkTarget(link));
        QVERIFY(QFile::remove(link));
        QDir(dir.path()).mkpath(QStringLiteral("BMPS/") + story);
        for (const QString& name : from.entryList(QDir::Files))
            QVERIFY(QFile::copy(from.filePath(name), link + QLatin1Char('/') + name));
    }

    // Everyone's exercise options (the settings' option bits), before the reader starts.
    void setTeacherOptions(int options)
    {
        auto loaded = tandle::LoadSettings(appDir(), "TEACHER.QO");
        QVERIFY(loaded.ok());
        tandle::ExerciseSettings s = loaded.value();
        s.Options = tandle::ExerciseOptions::fromInt(options);
        QVERIFY(tandle::SaveSettings(appDir(), "TEACHER.QO", s, tandle::FailureReport::Quiet, messages));
    }

    void writeFile(const QString& relative, const QByteArray& bytes)
    {
        QFile f(dir.filePath(relative));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QByteArray readFile(const QString& relative) const
    {
        QFile f(dir.filePath(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Starts the program to its first page; false when it ended (ended holds the status).
    bool start()
    {
        app = std::make_unique<tandle::TandleApp>(services, appDir(), commandLine);
        try {
            app->startNow();
        } catch (const ProgramEnded& e) {
            ended = e.status;
            return false;
        }
        return true;
    }

    // The last message box shown, as one string.
    std::string lastMessage() const
    {
        return messages.shown.empty() ? std::string() : messages.shown.back().text;
    }

    QTemporaryDir dir;
    FakeMessages messages;
    FakeClock clock;
    FixedRandom random;
    RecordingWavePlayer click;
    RecordingWavePlayer words;
    tandle::Services services;
    std::string commandLine;
    std::function<tandle::MissingDataAnswer(const tandle::MissingDataRequest&)> missingDataAnswer;
    std::vector<tandle::MissingDataQuestion> missingDataQuestions;
    std::optional<std::string> chooserAnswer;
    std::vector<tandle::StoryChooserRequest> chooserRequests;
    std::unique_ptr<tandle::TandleApp> app;
    int ended = -1;
    std::vector<int> endings;
    // Off for an end asked for inside a modal window's own event loop, where nothing may be
    // thrown through Qt; the test then checks endings.
    bool endThrows = true;
};

// Acts on the modal window of type W as soon as it is up, once: tests answer dialogs that
// the program shows modally this way.
template <typename W> void whenShown(std::function<void(W*)> act, int triesLeft = 200)
{
    QTimer::singleShot(5, [act, triesLeft] {
        if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget()))
            act(window);
        else if (triesLeft > 0)
            whenShown<W>(act, triesLeft - 1);
    });
}

// A 16-bit field of GLOBSET.QO as the file holds it.
inline int globalFileValue(ReaderFixture& f, std::size_t offset)
{
    auto globals = tandle::LoadGlobalSettings(f.appDir());
    return globals ? tandle::readLe16(tandle::encodeGlobalSettings(globals.value()), offset) : -999;
}

// Writes a value into a 16-bit field of GLOBSET.QO, as another program could.
inline void setGlobalFileValue(ReaderFixture& f, std::size_t offset, int value)
{
    auto globals = tandle::LoadGlobalSettings(f.appDir());
    QVERIFY(globals.ok());
    std::string record = tandle::encodeGlobalSettings(globals.value());
    tandle::writeLe16(record, offset, static_cast<std::int16_t>(value));
    auto changed = tandle::decodeGlobalSettings(record);
    QVERIFY(changed);
    QVERIFY(tandle::SaveGlobalSettings(f.appDir(), *changed, tandle::FailureReport::Quiet, f.messages));
}

// Names mode (the file's value) and password of the installation under test.
inline void setGlobals(ReaderFixture& f, int namesMode, const char* password)
{
    setGlobalFileValue(f, tandle::GlobalLayout::NamesMode, namesMode);
    auto globals = tandle::LoadGlobalSettings(f.appDir());
    QVERIFY(globals.ok());
    globals.value().Password =
        password ? *tandle::passwordField(password) : tandle::noPasswordField();
    QVERIFY(tandle::SaveGlobalSettings(f.appDir(), globals.value(), tandle::FailureReport::Quiet, f.messages));
}

// Turns pages from where the reader stands to the first page with a question, and waits for
// its Choices window to show.
inline void goToQuestion(ReaderFixture& f)
{
    tandle::ReaderWindow* reader = f.app->reader();
    const tandle::AppState& st = f.app->state();
    while (!st.page.question.hasQuestion() && st.story.CurrentFrame < st.story.FrameCount)
        reader->onNextClicked();
    QVERIFY(st.page.question.hasQuestion());
    QTRY_VERIFY_WITH_TIMEOUT(f.app->rhyme()->choices()->isVisible(), 10000);
}
