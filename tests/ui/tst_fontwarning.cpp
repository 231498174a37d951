// The start-up warning about a missing "Arial": when it shows, and what "Omit this warning in
// future." leaves in GLOBSET.QO.

#include "ReaderFixture.h"
#include "WidgetFinder.h"
#include "core/session/GlobalSettings.h"
#include "ui/app/WarningWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace tandle;

class TestFontWarning : public QObject
{
    Q_OBJECT

private slots:
    void fontWarning_data()
    {
        QTest::addColumn<bool>("fontThere");
        QTest::addColumn<int>("omitBefore");
        QTest::addColumn<int>("clicks"); // on "Omit this warning in future."
        QTest::addColumn<bool>("warned");
        QTest::addColumn<bool>("rewritten");
        QTest::addColumn<int>("omitAfter");
        // clang-format off
        QTest::newRow("font there")                << true  << 0  << 0 << false << false << 0;
        QTest::newRow("missing, omitted already")  << false << -1 << 0 << false << false << -1;
        QTest::newRow("missing, box left alone")   << false << 0  << 0 << true  << false << 0;
        QTest::newRow("missing, ticked")           << false << 0  << 1 << true  << true  << -1;
        // Ticked then unticked is still a change: the file is written again, the flag 0.
        QTest::newRow("missing, ticked, unticked") << false << 0  << 2 << true  << true  << 0;
        // clang-format on
    }
    void fontWarning()
    {
        QFETCH(bool, fontThere);
        QFETCH(int, omitBefore);
        QFETCH(int, clicks);
        QFETCH(bool, warned);
        QFETCH(bool, rewritten);
        QFETCH(int, omitAfter);
        ReaderFixture f;
        setGlobalFileValue(f, GlobalLayout::OmitFontWarning, omitBefore);
        std::vector<std::string> asked;
        f.services.fontIsAvailable = [&](const std::string& font) {
            asked.push_back(font);
            return fontThere;
        };

        // While the warning is up, another hand changes the tracking mode on disk: a rewrite
        // from the program's values puts it back, no rewrite leaves it.
        QString shownText;
        bool trackingInMemory = false;
        // Polls for the warning through the whole start-up; the timer ends with the row.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* warning = qobject_cast<WarningWindow*>(QApplication::activeModalWidget());
            if (!warning)
                return;
            poll.stop();
            shownText = widgetNamed<QLabel>(warning, QStringLiteral("messageLabel"))->text();
            QCOMPARE(warning->windowTitle(), QStringLiteral("QO Story Books Software"));
            QCOMPARE(widgetNamed<QCheckBox>(warning, QStringLiteral("omitCheck"))->text(),
                     QStringLiteral("  Omit this warning in future."));
            auto onDisk = LoadGlobalSettings(f.appDir());
            QVERIFY(onDisk.ok());
            trackingInMemory = onDisk.value().tracking;
            onDisk.value().tracking = !trackingInMemory;
            QVERIFY(SaveGlobalSettings(f.appDir(), onDisk.value(), FailureReport::Quiet, f.messages));
            for (int i = 0; i < clicks; ++i)
                widgetNamed<QCheckBox>(warning, QStringLiteral("omitCheck"))->click();
            widgetNamed<QPushButton>(warning, QStringLiteral("proceedButton"))->click();
        });
        poll.start();
        QVERIFY(f.start());

        QCOMPARE(asked.size(), std::size_t(omitBefore == 0 ? 1 : 0));
        if (!asked.empty())
            QCOMPARE(asked.front(), std::string("Arial"));
        QCOMPARE(!shownText.isEmpty(), warned);
        if (warned) {
            QVERIFY2(
                shownText.startsWith(QStringLiteral(
                    "This software needs the \"Arial\" font, normally supplied with Windows.")),
                qPrintable(shownText));
            QVERIFY(shownText.endsWith(QStringLiteral("Do you wish to proceed?")));
        }
        QVERIFY(f.app->reader()); // the reader opens either way
        QCOMPARE(globalFileValue(f, GlobalLayout::OmitFontWarning), omitAfter);
        if (warned) {
            auto after = LoadGlobalSettings(f.appDir());
            QVERIFY(after.ok());
            QCOMPARE(after.value().tracking == trackingInMemory, rewritten);
        }
    }
};

QTEST_MAIN(TestFontWarning)
#include "tst_fontwarning.moc"
