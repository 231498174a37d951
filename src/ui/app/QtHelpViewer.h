#pragma once

// The Help menus' viewer: the program's own help window over the help folder, made when help
// is first asked for and closed at shutdown. It never hands anything to the desktop. F1 in any
// of the program's windows opens the page about that window: the settings page from the
// settings window, the reading page from the reader and the Choices window.

#include "platform/HelpViewer.h"

#include <QPointer>
#include <QString>

#include <memory>

class QWidget;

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

    // The help page about the window a widget is in, or empty where F1 has nothing to show.
    static QString pageFor(const QWidget* widget);

private:
    class HelpKey;

    HelpWindow& ensureWindow();

    QString m_folder;
    QPointer<HelpWindow> m_window;
    std::unique_ptr<HelpKey> m_key;
};

} // namespace tandle
