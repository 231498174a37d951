#pragma once

// The missing-data dialog: the data (on a CD or a network drive whose letter may have changed)
// cannot be found. The user may type another data folder and try again, read the details, or
// quit; after data was found in a new folder it asks whether to keep that folder for good.
// Request and answer travel in DialogMessage, the folder in DataDir.

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tandle {

class TandleApp;

class MissingDataDialog final : public QDialog
{
    Q_OBJECT

public:
    MissingDataDialog(TandleApp& app, QWidget* parent = nullptr);

    // Shows the dialog modally for the request in DialogMessage; returns with the answer there.
    static void ask(TandleApp& app);

    // The instruction texts, lines joined with CR LF.
    static std::string instructionText(const std::string& request, const std::string& dataDir);
    static std::string detailsText(const std::string& request, const std::string& dataDir,
                                   const std::string& appDir);

    QLabel* lblInstr = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* cmdAgain = nullptr;
    QPushButton* cmdDetails = nullptr;
    QPushButton* cmdQuit = nullptr;

private:
    void cmdAgain_Click();
    void cmdDetails_Click();
    void cmdQuit_Click();
    void clearClipboard();

    TandleApp& m_app;
    std::string m_request;
};

} // namespace tandle
