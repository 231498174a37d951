/*
 * Drives checkDisplay through a table of fake systems and checks its verdict: whether the program
 * can start, which Qt platform it must request, and the one-line problem it reports otherwise.
 * FakeSystem turns each row's environment, answering X displays, answering Wayland sockets and
 * installed Wayland plugins into the four probe callbacks that checkDisplay consults. No real
 * display is touched.
 */
#include "platform/DisplayCheck.h"

#include <QTest>
#include <map>

using namespace tandle;

namespace {

// A system described by one string per part: the environment as "NAME=value" words, the X
// displays and Wayland sockets that answer, and the Wayland plugins installed.
struct FakeSystem
{
    // Variable values by name; a name mapped to an empty string reads as unset, just like a
    // missing one.
    std::map<std::string, std::string> environment;
    QStringList xDisplays;
    QStringList waylandSockets;
    QStringList waylandPlugins;

    DisplayProbes probes() const
    {
        DisplayProbes probes;
        // The lambdas capture this, so the returned probes are valid only while this FakeSystem
        // lives; decides keeps it alive across the call.
        probes.environment = [this](const char* name) -> std::optional<std::string> {
            const auto found = environment.find(name);
            if (found == environment.end() || found->second.empty())
                return std::nullopt;
            return found->second;
        };
        probes.xDisplayAnswers = [this](const std::string& display) {
            return xDisplays.contains(QString::fromStdString(display));
        };
        probes.waylandAnswers = [this](const std::string& display) {
            return waylandSockets.contains(QString::fromStdString(display));
        };
        probes.waylandPluginInstalled = [this](const std::string& platform) {
            return waylandPlugins.contains(QString::fromStdString(platform));
        };
        return probes;
    }
};

} // namespace

class TestDisplayCheck : public QObject
{
    Q_OBJECT

private slots:
    void decides_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("commandLinePlatform");
        QTest::addColumn<QStringList>("xDisplays");
        QTest::addColumn<QStringList>("waylandSockets");
        QTest::addColumn<QStringList>("waylandPlugins");
        QTest::addColumn<bool>("canStart");
        QTest::addColumn<QString>("platform");       // asked of Qt, empty for Qt's choice
        QTest::addColumn<QStringList>("problemHas"); // words the one line must hold

        // Each list stands for the displays, sockets or plugins that answer or are installed; none
        // means nothing does.
        const QStringList none;
        const QStringList x0{QStringLiteral(":0")};
        const QStringList w0{QStringLiteral("wayland-0")};
        const QStringList plugin{QStringLiteral("wayland")};
        // clang-format off
        QTest::newRow("nothing set") << "" << "" << none << none << plugin << false << ""
            << QStringList{"DISPLAY or WAYLAND_DISPLAY is not set", "desktop's menu"};
        // An answering X display is enough even with no Wayland plugin, and the platform is left
        // to Qt.
        QTest::newRow("X answers") << "DISPLAY=:0" << "" << x0 << none << none << true << "" << none;
        QTest::newRow("X silent") << "DISPLAY=:99" << "" << x0 << none << plugin << false << ""
            << QStringList{"no X display answers at :99 (DISPLAY)"};
        QTest::newRow("Wayland without plugin") << "WAYLAND_DISPLAY=wayland-0" << "" << none << w0
            << none << false << ""
            << QStringList{"WAYLAND_DISPLAY is set but Qt's Wayland plugin is not installed (package qt6-wayland)"};
        QTest::newRow("Wayland with plugin") << "WAYLAND_DISPLAY=wayland-0" << "" << none << w0
            << plugin << true << "wayland" << none;
        // The socket named by WAYLAND_DISPLAY must itself answer; wayland-0 answering does not
        // help wayland-5.
        QTest::newRow("Wayland silent") << "WAYLAND_DISPLAY=wayland-5" << "" << none << w0 << plugin
            << false << "" << QStringList{"no Wayland compositor answers at wayland-5"};
        QTest::newRow("both answer: Qt's choice") << "DISPLAY=:0 WAYLAND_DISPLAY=wayland-0" << ""
            << x0 << w0 << plugin << true << "" << none;
        // When Wayland is unusable but X answers, the check must ask for xcb; in the mirror case
        // below it asks for wayland.
        QTest::newRow("Wayland without plugin, X answers") << "DISPLAY=:0 WAYLAND_DISPLAY=wayland-0"
            << "" << x0 << w0 << none << true << "xcb" << none;
        QTest::newRow("X silent, Wayland answers") << "DISPLAY=:99 WAYLAND_DISPLAY=wayland-0" << ""
            << x0 << w0 << plugin << true << "wayland" << none;
        // With both failing, the single problem line names both causes.
        QTest::newRow("both fail") << "DISPLAY=:99 WAYLAND_DISPLAY=wayland-0" << "" << none << w0
            << none << false << ""
            << QStringList{"no X display answers at :99", "Qt's Wayland plugin is not installed"};
        // A platform named by QT_QPA_PLATFORM is probed on its own terms: offscreen needs no
        // display, while a named xcb fails even though Wayland would answer.
        QTest::newRow("offscreen named") << "QT_QPA_PLATFORM=offscreen" << "" << none << none << none
            << true << "" << none;
        QTest::newRow("xcb named, silent") << "QT_QPA_PLATFORM=xcb DISPLAY=:99 WAYLAND_DISPLAY=wayland-0"
            << "" << none << w0 << plugin << false << ""
            << QStringList{"named by QT_QPA_PLATFORM", "no X display answers at :99"};
        // WAYLAND_DISPLAY is unset here, yet the named wayland platform starts because the fake's
        // wayland-0 socket answers and the plugin is installed.
        QTest::newRow("wayland named, default socket") << "QT_QPA_PLATFORM=wayland" << "" << none << w0
            << plugin << true << "" << none;
        QTest::newRow("wayland named, no plugin") << "QT_QPA_PLATFORM=wayland DISPLAY=:0" << "" << x0
            << w0 << none << false << "" << QStringList{"qt6-wayland"};
        // A semicolon list in QT_QPA_PLATFORM passes when a later entry can start: wayland fails
        // here but xcb at :0 answers.
        QTest::newRow("list: second starts") << "QT_QPA_PLATFORM=wayland;xcb DISPLAY=:0" << "" << x0
            << none << none << true << "" << none;
        // The command-line platform overrides the variable, so offscreen is ignored and xcb at :99
        // fails.
        QTest::newRow("-platform over the variable") << "QT_QPA_PLATFORM=offscreen DISPLAY=:99" << "xcb"
            << none << none << none << false << ""
            << QStringList{"named by -platform", "no X display answers at :99"};
        // clang-format on
    }

    void decides()
    {
        QFETCH(QString, environment);
        QFETCH(QString, commandLinePlatform);
        FakeSystem system;
        // Rows give the environment as space-separated NAME=value words, each split at its first
        // equals sign, so values cannot contain spaces and every word needs an equals sign.
        const QStringList variables = environment.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& variable : variables) {
            const qsizetype equals = variable.indexOf(QLatin1Char('='));
            system.environment[variable.left(equals).toStdString()] =
                variable.mid(equals + 1).toStdString();
        }
        QFETCH(QStringList, xDisplays);
        QFETCH(QStringList, waylandSockets);
        QFETCH(QStringList, waylandPlugins);
        system.xDisplays = xDisplays;
        system.waylandSockets = waylandSockets;
        system.waylandPlugins = waylandPlugins;

        const DisplayCheck check = checkDisplay(system.probes(), commandLinePlatform.toStdString());
        QFETCH(bool, canStart);
        QFETCH(QString, platform);
        QFETCH(QStringList, problemHas);
        QCOMPARE(check.canStart, canStart);
        QCOMPARE(QString::fromStdString(check.platform), platform);
        const QString problem = QString::fromStdString(check.problem);
        // A problem is reported exactly when the program cannot start.
        QCOMPARE(problem.isEmpty(), canStart);
        // The problem must fit on one line, and a refusal must begin with the program's name.
        QVERIFY2(!problem.contains(QLatin1Char('\n')), qPrintable(problem));
        if (!canStart)
            QVERIFY2(problem.startsWith(QLatin1String("tandle: ")), qPrintable(problem));
        for (const QString& words : problemHas)
            QVERIFY2(problem.contains(words), qPrintable(problem));
    }
};

QTEST_GUILESS_MAIN(TestDisplayCheck)
#include "tst_displaycheck.moc"
