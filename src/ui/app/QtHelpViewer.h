#pragma once

// The Help menus' viewer: the program's own help window over the help folder, made when help
// is first asked for and closed at shutdown. It never hands anything to the desktop.

#include "platform/HelpViewer.h"

#include <QPointer>
#include <QString>

namespace tandle {

class HelpWindow;

class QtHelpViewer final : public HelpViewer
{
public:
    explicit QtHelpViewer(QString helpFolder);
    ~QtHelpViewer() override;

    bool showContents() override;
    bool showSearch() override;
    void quit() override;

    // The window while it is open, else null.
    HelpWindow* window() const;

private:
    HelpWindow& ensureWindow();

    QString m_folder;
    QPointer<HelpWindow> m_window;
};

} // namespace tandle
