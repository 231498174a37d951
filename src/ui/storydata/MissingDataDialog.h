#pragma once

// The missing-data dialog: the data (on a CD or a network drive whose letter may have changed)
// cannot be found. The user may type another data folder and try again, read the details, or
// quit; after data was found in a new folder it asks whether to keep that folder for good.

#include "ui/common/StoryDataRequests.h"

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tandle {

class WindowHost;

class MissingDataDialog final : public QDialog
{
    Q_OBJECT

public:
    MissingDataDialog(WindowHost& app, MissingDataRequest request, QWidget* parent = nullptr);

    // Shows the dialog modally and returns what the user chose.
    static MissingDataAnswer ask(WindowHost& app, const MissingDataRequest& request);

    MissingDataAnswer answer() const { return m_answer; }

    // The instruction texts, lines joined with CR LF.
    static std::string instructionText(const MissingDataRequest& request);
    static std::string detailsText(const MissingDataRequest& request, const std::string& appDir);

private:
    void onTryAgainClicked();
    void onDetailsClicked();
    void onQuitClicked();
    void clearClipboard();

    QLabel* m_instructionLabel = nullptr;
    QLineEdit* m_folderEdit = nullptr;
    QPushButton* m_tryAgainButton = nullptr;
    QPushButton* m_detailsButton = nullptr;
    QPushButton* m_quitButton = nullptr;

    WindowHost& m_app;
    MissingDataRequest m_request;
    MissingDataAnswer m_answer;
    // False when the settings file can't hold the new folder's name: only "this session" is
    // offered then.
    bool m_folderCanBeKept = true;
};

} // namespace tandle
