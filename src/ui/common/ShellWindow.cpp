#include "ui/common/ShellWindow.h"

#include "core/pages/ReaderLayout.h"
#include "platform/DisplayServer.h"
#include "ui/common/ReadingSession.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

namespace tandle {

namespace {
const char* const kChildMenus = "tandleMenus";
}

ShellWindow::ShellWindow(ReadingSession& session) : m_session(session)
{
    setObjectName(QStringLiteral("ShellWindow"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    showCaption();
    connect(&m_session, &ReadingSession::changed, this, &ShellWindow::showCaption);

    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("childArea"));
    m_mdi->setBackground(QColor(0x80, 0x80, 0x80));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCentralWidget(m_mdi);

    auto* fileMenu = new QMenu(QStringLiteral("&File"), this);
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    m_exitAction = fileMenu->addAction(QStringLiteral("E&xit"));
    m_exitAction->setObjectName(QStringLiteral("exitAction"));
    connect(m_exitAction, &QAction::triggered, this, &QWidget::close);

    auto* helpMenu = new QMenu(QStringLiteral("&Help"), this);
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    m_helpContentsAction = helpMenu->addAction(QStringLiteral("&Contents"));
    m_helpContentsAction->setObjectName(QStringLiteral("helpContentsAction"));
    m_helpSearchAction = helpMenu->addAction(QStringLiteral("&Search for help on..."));
    m_helpSearchAction->setObjectName(QStringLiteral("helpSearchAction"));
    helpMenu->addSeparator()->setObjectName(QStringLiteral("helpSeparator"));
    m_aboutAction = helpMenu->addAction(QStringLiteral("&About QO Story Books ..."));
    m_aboutAction->setObjectName(QStringLiteral("aboutAction"));
    m_ownMenus = {fileMenu, helpMenu};
    connect(m_helpContentsAction, &QAction::triggered, this, &ShellWindow::helpContentsRequested);
    connect(m_helpSearchAction, &QAction::triggered, this, &ShellWindow::helpSearchRequested);
    connect(m_aboutAction, &QAction::triggered, this, &ShellWindow::aboutRequested);
    showMenus(m_ownMenus);

    connect(m_mdi, &QMdiArea::subWindowActivated, this, &ShellWindow::onChildActivated);

    // F10 opens the menus, whichever window's menus show; the menus' own letters may be
    // taken by the reader's buttons for a while.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        const QList<QAction*> titles = menuBar()->actions();
        if (!titles.isEmpty())
            menuBar()->setActiveAction(titles.front());
    });
}

ShellWindow::~ShellWindow()
{
    // The area's children go after this part of the window: no more menu changes.
    disconnect(m_mdi, nullptr, this, nullptr);
}

void ShellWindow::placeOnScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize s = screen->size();
        setGeometry(s.width() / 6, s.height() / 6, 2 * s.width() / 3, 2 * s.height() / 3);
    }
}

void ShellWindow::prepareToShow()
{
    ensurePolished();
    // Its window on the display, not yet mapped: showing it then only maps it.
    winId();
    // The menu bar's font is opened here, not at the first paint.
    menuBar()->sizeHint();
    if (QLayout* own = layout())
        own->activate();
    // Its drawing memory is made, and written once, for the largest the window can be (the
    // screen): the first page then draws into memory the system has already handed over.
    QBackingStore* store = backingStore();
    const QScreen* s = screen();
    if (store && s) {
        const QRect whole(QPoint(), s->size());
        store->resize(whole.size());
        store->beginPaint(whole);
        if (QPaintDevice* device = store->paintDevice()) {
            QPainter painter(device);
            painter.fillRect(whole, palette().window());
        }
        store->endPaint();
    }
    sendDisplayRequests();
    // Asked once: whether the display has a window manager that will maximise the shell.
    m_managerMaximises = windowManagerMaximises();
}

QSize ShellWindow::childAreaSize() const
{
    return m_mdi->viewport()->size();
}

QMdiSubWindow* ShellWindow::addChild(QWidget* child, const QList<QMenu*>& menus)
{
    QMdiSubWindow* window = m_mdi->addSubWindow(child, Qt::FramelessWindowHint);
    window->setProperty(kChildMenus, QVariant::fromValue(menus));
    // The keyboard goes into the child, not to its frame.
    window->setFocusProxy(child);
    // Given the size it takes maximised before it shows, the child is laid out once.
    window->setGeometry(m_mdi->viewport()->rect());
    window->showMaximized();
    m_mdi->setActiveSubWindow(window);
    showMenus(menus);
    return window;
}

QRect ShellWindow::outerRect() const
{
    return frameGeometry();
}

bool ShellWindow::filledScreen() const
{
    if (isMaximized() || isFullScreen())
        return true;
    const QScreen* s = screen();
    return s && !isMinimized() && frameGeometry().contains(s->availableGeometry());
}

bool ShellWindow::keepShape()
{
    if (filledScreen() || isMinimized())
        return false;
    const QRect outer = outerRect();
    if (const auto corrected = shellSizeCorrection(outer.width(), outer.height())) {
        moveOuter(corrected->w, corrected->h);
        return true;
    }
    return false;
}

void ShellWindow::maximise()
{
    showMaximized();
    // Without a window manager nothing maximises the window, whatever its state says, so it
    // fills the screen itself. With one, that is left to it: a geometry set now would become
    // the size the shell goes back to when it is no longer maximised.
    if (!m_managerMaximises)
        m_managerMaximises = windowManagerMaximises();
    if (*m_managerMaximises)
        return;
    if (const QScreen* s = screen()) {
        if (!frameGeometry().contains(s->availableGeometry()))
            setGeometry(s->availableGeometry());
    }
}

void ShellWindow::moveOuter(int width, int height)
{
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    const int extraW = frame.width() - inner.width();
    const int extraH = frame.height() - inner.height();
    move(frame.topLeft());
    resize(width - extraW, height - extraH);
    repaint();
}

void ShellWindow::showMenus(const QList<QMenu*>& menus)
{
    menuBar()->clear();
    for (QMenu* menu : menus)
        menuBar()->addMenu(menu);
}

void ShellWindow::onChildActivated(QMdiSubWindow* window)
{
    if (!window) {
        return; // keep the menus of the last active child while the shell loses focus
    }
    const auto menus = window->property(kChildMenus).value<QList<QMenu*>>();
    showMenus(menus.isEmpty() ? m_ownMenus : menus);
}

void ShellWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (QWindow* window = windowHandle(); window && !m_watchingExposure) {
        window->installEventFilter(this);
        m_watchingExposure = true;
    }
    if (!m_activated) {
        m_activated = true;
        // Without a window manager nothing gives a new window the keyboard: ask for it.
        activateWindow();
        // The first activation comes once the window is up, as its own event.
        QTimer::singleShot(0, this, [this] { emit firstShown(); });
    }
}

void ShellWindow::closeEvent(QCloseEvent* event)
{
    emit closing();
    event->accept();
}

void ShellWindow::noteShellUp(bool exposure)
{
    if (isMinimized()) {
        m_session.setShellMinimised(true);
        return;
    }
    // Restored means on the screen again, not only asked for: a window manager still showing
    // the shell as an icon would take a window shown over it for one of its icons too. After
    // a minimise that the display has carried out, that is known from its next showing.
    const QWindow* window = windowHandle();
    if (!isVisible() || (window && !window->isExposed()) || (m_awaitingExposure && !exposure))
        return;
    m_awaitingExposure = false;
    m_session.setShellMinimised(false);
}

bool ShellWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        const bool exposed = windowHandle()->isExposed();
        // Hidden by the display after a minimise: its showing again is what restores it.
        if (!exposed && isMinimized())
            m_awaitingExposure = true;
        QTimer::singleShot(0, this, [this, exposed] { noteShellUp(exposed); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void ShellWindow::showCaption()
{
    const QString caption = m_session.caption();
    if (windowTitle() == caption || m_settingCaption)
        return;
    m_settingCaption = true;
    setWindowTitle(caption);
    m_settingCaption = false;
}

void ShellWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        noteShellUp(false);
        emit shellStateChanged();
    }
    // A maximised child window writes its own title into the shell's as it comes and goes
    // (and leaves the shell's bare name after a restore); the session's caption stands.
    if (event->type() == QEvent::WindowTitleChange)
        showCaption();
}

} // namespace tandle
