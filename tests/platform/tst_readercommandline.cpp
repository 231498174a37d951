/*
 * Feeds ReaderCommandLine::parse a table of argument lists and checks the action it picks. For a
 * run it also checks the program folder, the data folder text and the Qt platform that parse
 * extracts. Refusals must carry a one-line error and help must carry a usage text. For refusals,
 * help and version requests the folder and platform columns are not compared.
 */
#include "platform/ReaderCommandLine.h"

#include <QTest>

using namespace tandle;
using Action = ReaderCommandLine::Action;

// Registers Action with Qt's meta-type system so it can serve as a test data column.
Q_DECLARE_METATYPE(ReaderCommandLine::Action)

class TestReaderCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parses_data()
    {
        QTest::addColumn<QStringList>("arguments"); // after the program's name
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QString>("dataFolderText");
        QTest::addColumn<QString>("platform");

        // clang-format off
        QTest::newRow("nothing") << QStringList{} << Action::Run << "" << "" << "";
        QTest::newRow("data folder") << QStringList{"/media/cdrom"} << Action::Run << "" << "/media/cdrom" << "";
        QTest::newRow("quoted folder with spaces") << QStringList{"/srv/Class 2/Books"} << Action::Run << ""
            << "/srv/Class 2/Books" << "";
        // Loose words are joined with single spaces, so a path the shell split apart reads the
        // same as a quoted one.
        QTest::newRow("unquoted folder with spaces") << QStringList{"/srv/Class", "2/Books"} << Action::Run
            << "" << "/srv/Class 2/Books" << "";
        // The program folder is taken as a separate argument or after an equals sign, before or
        // after the data folder; the next row shows that the last one given wins.
        QTest::newRow("program folder first") << QStringList{"--program-folder", "/var/lib/tandle", "D"}
            << Action::Run << "/var/lib/tandle" << "D" << "";
        QTest::newRow("program folder after") << QStringList{"D", "--program-folder=/srv/c2"}
            << Action::Run << "/srv/c2" << "D" << "";
        QTest::newRow("the last program folder") << QStringList{"--program-folder", "/var/lib/tandle",
            "--program-folder", "/srv/c2"} << Action::Run << "/srv/c2" << "" << "";
        // Qt's own options and their values are consumed rather than read as the data folder; only
        // the value of -platform is kept.
        QTest::newRow("Qt's options are Qt's") << QStringList{"-platform", "offscreen", "-style", "fusion",
            "-session", "1a2b", "-reverse", "D"} << Action::Run << "" << "D" << "offscreen";
        // After -- a word starting with a dash is still taken as the data folder.
        QTest::newRow("a folder after --") << QStringList{"--", "-odd name"} << Action::Run << "" << "-odd name" << "";
        QTest::newRow("--help") << QStringList{"--help"} << Action::ShowHelp << "" << "" << "";
        // Help and version win even after other options have been read.
        QTest::newRow("-h after the starter's folder") << QStringList{"--program-folder", "/var/lib/tandle", "-h"}
            << Action::ShowHelp << "" << "" << "";
        QTest::newRow("--version") << QStringList{"--program-folder", "/var/lib/tandle", "--version"}
            << Action::ShowVersion << "" << "" << "";
        QTest::newRow("-v") << QStringList{"-v"} << Action::ShowVersion << "" << "" << "";
        QTest::newRow("unknown option") << QStringList{"--hepl"} << Action::Refuse << "" << "" << "";
        // A program folder option with no value, or with an empty one, is refused.
        QTest::newRow("program folder without a name") << QStringList{"--program-folder"} << Action::Refuse
            << "" << "" << "";
        QTest::newRow("program folder empty") << QStringList{"--program-folder", ""} << Action::Refuse
            << "" << "" << "";
        // clang-format on
    }

    void parses()
    {
        QFETCH(QStringList, arguments);
        // The rows list only the arguments after the program's name, so the path is prepended here
        // to give parse a full argument list.
        arguments.prepend(QStringLiteral("/usr/lib/tandle/tandle"));
        const ReaderCommandLine line = ReaderCommandLine::parse(arguments);
        QFETCH(Action, action);
        QCOMPARE(line.action, action);
        if (action == Action::Refuse) {
            QVERIFY(!line.error.isEmpty());
            QVERIFY2(!line.error.contains(QLatin1Char('\n')), qPrintable(line.error));
            return;
        }
        if (action == Action::ShowHelp) {
            QVERIFY2(
                line.helpText.startsWith(QLatin1String("Usage: tandle [options] [DATA FOLDER]")),
                qPrintable(line.helpText));
            QVERIFY(line.helpText.contains(QLatin1String("--program-folder <FOLDER>")));
            // The help must not list -platform even though parse accepts it.
            QVERIFY2(!line.helpText.contains(QLatin1String("-platform")),
                     qPrintable(line.helpText));
            return;
        }
        // Version requests have no fields to compare.
        if (action != Action::Run)
            return;
        QFETCH(QString, programFolder);
        QFETCH(QString, dataFolderText);
        QFETCH(QString, platform);
        QCOMPARE(line.programFolder, programFolder);
        QCOMPARE(line.dataFolderText, dataFolderText);
        QCOMPARE(line.platform, platform);
    }
};

QTEST_GUILESS_MAIN(TestReaderCommandLine)
#include "tst_readercommandline.moc"
