#include "ui/app/QtHelpViewer.h"

#include "ui/app/HelpWindow.h"

#include <utility>

namespace tandle {

QtHelpViewer::QtHelpViewer(QString helpFolder) : m_folder(std::move(helpFolder)) {}

QtHelpViewer::~QtHelpViewer()
{
    quit();
}

bool QtHelpViewer::showContents()
{
    HelpWindow& window = ensureWindow();
    window.showContents();
    return window.problem().isEmpty();
}

bool QtHelpViewer::showSearch()
{
    HelpWindow& window = ensureWindow();
    window.showSearch();
    return window.problem().isEmpty();
}

void QtHelpViewer::quit()
{
    delete m_window.data();
}

HelpWindow* QtHelpViewer::window() const
{
    return m_window.data();
}

HelpWindow& QtHelpViewer::ensureWindow()
{
    if (!m_window) {
        // A window of its own, owned here. Closing it deletes it, and the next opening reads
        // the pages afresh, so a help folder put right while the program runs is seen.
        m_window = new HelpWindow(m_folder);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    return *m_window;
}

} // namespace tandle
