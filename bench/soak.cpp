// Memory over a long run: the reader reads every book of the installation, page by page and
// answering every question as a child would, several times over in one process, and prints
// its resident memory after the first book and after each pass. What a book holds should be
// let go when the next book is opened, so every pass should end where the first one did.
//
//   tandle-soak PROGRAMFOLDER [PASSES [held]]      (default 4 passes)
//
// Prints "book KB" after the first book, then "passN KB" after each pass (resident memory in
// kilobytes; with held, after freed heap is handed back to the system), then "pages N": the
// pages shown in all.

#include "BenchCommon.h"
#include "NoWaitClock.h"

#include "platform/ProcessMemory.h"
#include "platform/QtClock.h"
#include "ui/app/QtServices.h"
#include "ui/app/TandleApp.h"
#include "ui/pages/ReaderWindow.h"
#include "ui/rhyme/RhymeExercise.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <malloc.h>

namespace {

// Resident memory now (VmRSS), in kilobytes.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Resident memory after a step. With held, freed heap that the allocator keeps for later is
// handed back first, so the figure is what the program holds; the allocator's keeping then
// differs from a plain run, so the plain figure comes from a run of its own.
void printMemory(const char* label, bool held)
{
    if (held)
        malloc_trim(0);
    std::printf("%s %ld\n", label, residentKb());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    // As the program's main does.
    tandle::keepLargeBlocksApart();
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: tandle-soak PROGRAMFOLDER [PASSES]\n");
        return 1;
    }
    const std::string appDir = QFile::encodeName(args.at(1)).toStdString();
    const int passes = args.size() > 2 ? args.at(2).toInt() : 4;
    const bool held = args.size() > 3 && args.at(3) == QStringLiteral("held");

    NoWaitClock clock;
    tandle::QtServices qtServices(QStringLiteral(TANDLE_AUDIO_MODULE), &clock);
    tandle::Services services = qtServices.services();
    services.colourBits = 24;
    tandle::TandleApp app(services, appDir, std::string());
    // The chooser answers with the book the run is at.
    QString nextBook;
    app.services().storyChooser = [&nextBook](const tandle::StoryChooserRequest&) {
        return std::optional<std::string>(QFile::encodeName(nextBook).toStdString());
    };
    app.startNow();
    QCoreApplication::processEvents();
    tandle::ReaderWindow* reader = app.reader();
    tandle::AppState& st = app.state();
    // Words are said when the right start is chosen, not before every question: the run would
    // otherwise last as long as all the words take to say.
    st.settings.Options = tandle::ExerciseOption::HearOnDemand;

    const QStringList books = QDir(QString::fromStdString(st.session.dataDir) + QStringLiteral("/DATA"))
                                  .entryList({QStringLiteral("*.DAT")}, QDir::Files, QDir::Name);
    if (books.isEmpty()) {
        std::fprintf(stderr, "no books in %s/DATA\n", st.session.dataDir.c_str());
        return 1;
    }

    long pages = 0;
    for (int pass = 1; pass <= passes; ++pass) {
        for (const QString& book : books) {
            nextBook = book;
            reader->openStory();
            while (true) {
                ++pages;
                QCoreApplication::processEvents();
                if (st.page.question.hasQuestion())
                    app.rhyme()->onRowChosen(st.page.question.RightChoice);
                QCoreApplication::processEvents();
                if (st.story.CurrentFrame >= st.story.FrameCount)
                    break;
                reader->onNextClicked();
            }
            if (pass == 1 && book == books.first())
                printMemory("book", held);
        }
        printMemory(QStringLiteral("pass%1").arg(pass).toLatin1().constData(), held);
    }
    std::printf("pages %ld\n", pages);
    return 0;
}
