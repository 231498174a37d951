#include "ui/app/QtHelpViewer.h"

#include "ui/app/HelpWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

namespace tandle {

// F1 anywhere in the program, seen before the widget with the keyboard gets it.
class QtHelpViewer::HelpKey final : public QObject
{
public:
    explicit HelpKey(QtHelpViewer& viewer) : m_viewer(viewer) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
            return false;
        // While a modal dialog is up the help window could not be used; the dialog keeps F1.
        if (QApplication::activeModalWidget())
            return false;
        const QString page = pageFor(qobject_cast<QWidget*>(watched));
        if (page.isEmpty())
            return false;
        if (!key->isAutoRepeat())
            m_viewer.ensureWindow().showPage(page);
        return true;
    }

private:
    QtHelpViewer& m_viewer;
};

QtHelpViewer::QtHelpViewer(QString helpFolder)
    : m_folder(std::move(helpFolder)), m_key(std::make_unique<HelpKey>(*this))
{
    if (qApp)
        qApp->installEventFilter(m_key.get());
}

QString QtHelpViewer::pageFor(const QWidget* widget)
{
    if (!widget)
        return {};
    for (const QObject* at = widget; at; at = at->parent()) {
        if (at->inherits("tandle::HelpWindow"))
            return {}; // already open
        if (at->inherits("tandle::SettingsWindow"))
            return QStringLiteral("settings.html");
    }
    // The reader, the shell around it and the Choices window.
    return QStringLiteral("reading.html");
}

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
