/*
 * A help viewer over a folder of HTML pages. loadFolder reads index.html and the chapter pages it
 * links to, builds the contents tree, and keeps each section's lowercase text for search. The
 * three show methods pick a tab, open a page or report the index's problem, and bring the window
 * forward, placing it on its first showing. Links, contents items and search results all end in
 * openPage, which reads unknown pages on demand and sends failures to showProblem. Tree and list
 * items carry the page's file and the section's position in two data roles.
 */
#include "ui/app/HelpWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace tandle {

namespace {

// The section position is a character position in the page's document, and 0 stands for the page's
// top.
constexpr int kFileRole = Qt::UserRole;
constexpr int kPositionRole = Qt::UserRole + 1;

const QString kIndexPage = QStringLiteral("index.html");

// Help pages are at most a few hundred kilobytes; anything far larger is not ours.
constexpr qint64 kMaxPageBytes = 4 * 1024 * 1024;

// Lowercases the query and splits it on runs of non-word characters, so "Reading, speed!" gives
// reading and speed. Punctuation-only or empty text gives an empty list.
QStringList queryWords(const QString& query)
{
    return query.toLower().split(QRegularExpression(QStringLiteral("\\W+")), Qt::SkipEmptyParts);
}

} // namespace

// Builds the splitter of tabs and page and wires the signals, then loads the folder, so the
// contents and search are ready before the first show.
HelpWindow::HelpWindow(QString helpFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), m_folder(std::move(helpFolder))
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("Tandle Help"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tandle-256.png")));

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("helpTabs"));
    m_tabs->setAccessibleName(QStringLiteral("Contents and search"));

    m_contents = new QTreeWidget(m_tabs);
    m_contents->setObjectName(QStringLiteral("helpContents"));
    m_contents->setHeaderHidden(true);
    m_contents->setAccessibleName(QStringLiteral("Contents"));
    m_tabs->addTab(m_contents, QStringLiteral("&Contents"));

    auto* searchPage = new QWidget(m_tabs);
    auto* searchLayout = new QVBoxLayout(searchPage);
    auto* searchLabel = new QLabel(QStringLiteral("&Look for:"), searchPage);
    m_searchField = new QLineEdit(searchPage);
    m_searchField->setObjectName(QStringLiteral("helpSearchField"));
    m_searchField->setClearButtonEnabled(true);
    searchLabel->setBuddy(m_searchField);
    m_searchField->setAccessibleName(QStringLiteral("Look for"));
    // Qt's clear button has no name of its own.
    for (QToolButton* clear : m_searchField->findChildren<QToolButton*>())
        clear->setAccessibleName(QStringLiteral("Clear the search"));
    m_results = new QListWidget(searchPage);
    m_results->setObjectName(QStringLiteral("helpSearchResults"));
    m_results->setAccessibleName(QStringLiteral("Sections found"));
    m_searchNote = new QLabel(searchPage);
    m_searchNote->setObjectName(QStringLiteral("helpSearchNote"));
    m_searchNote->setWordWrap(true);
    m_searchNote->hide();
    searchLayout->addWidget(searchLabel);
    searchLayout->addWidget(m_searchField);
    searchLayout->addWidget(m_searchNote);
    searchLayout->addWidget(m_results);
    m_tabs->addTab(searchPage, QStringLiteral("&Search"));

    auto* pageSide = new QWidget(this);
    auto* pageLayout = new QVBoxLayout(pageSide);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    m_browser = new QTextBrowser(pageSide);
    m_browser->setObjectName(QStringLiteral("helpPage"));
    m_browser->setAccessibleName(QStringLiteral("Help page"));
    // Links are followed by us alone, so none can reach the desktop's browser.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    m_note = new QLabel(pageSide);
    m_note->setObjectName(QStringLiteral("helpNote"));
    m_note->setWordWrap(true);
    m_note->hide();
    pageLayout->addWidget(m_browser);
    pageLayout->addWidget(m_note);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_tabs);
    splitter->addWidget(pageSide);
    // The page side takes three times the tabs' share of any extra width. 320 and 580 are only the
    // starting widths.
    splitter->setStretchFactor(1, 3);
    splitter->setSizes({320, 580});
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("helpCloseButton"));
    close->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    layout->addWidget(buttons);
    // The Close button has the reject role, so pressing it closes the window.
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);

    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::onLinkClicked);
    connect(m_contents, &QTreeWidget::itemActivated, this, &HelpWindow::onContentsItemActivated);
    // Both activation and a single click open an item. A double click may open the same place
    // twice, which shows the same view.
    connect(m_contents, &QTreeWidget::itemClicked, this, &HelpWindow::onContentsItemActivated);
    connect(m_searchField, &QLineEdit::textChanged, this, &HelpWindow::onSearchChanged);
    // Enter in the field sends the list's own activation signal for the first result, so it goes
    // through openResult like a click.
    connect(m_searchField, &QLineEdit::returnPressed, this, [this] {
        if (m_results->count() > 0)
            emit m_results->itemActivated(m_results->item(0));
    });
    // Passes the search text along, so openPage selects the first query word in the section.
    auto openResult = [this](QListWidgetItem* item) {
        if (item)
            openPage(item->data(kFileRole).toString(), item->data(kPositionRole).toInt(),
                     m_searchField->text());
    };
    connect(m_results, &QListWidget::itemActivated, this, openResult);
    connect(m_results, &QListWidget::itemClicked, this, openResult);

    loadFolder();
}

// When the index cannot be read, every show reports that problem instead of a page. The contents
// tree is empty then, because loadFolder stopped before filling it.
void HelpWindow::showContents()
{
    m_tabs->setCurrentIndex(0);
    if (m_indexProblem.isEmpty())
        openPage(kIndexPage);
    else
        showProblem(m_indexProblem);
    showInFront(m_contents);
}

// Opens file at its top even when the contents do not list it; openPage reads such a page on
// demand.
void HelpWindow::showPage(const QString& file)
{
    m_tabs->setCurrentIndex(0);
    if (m_indexProblem.isEmpty())
        openPage(file);
    else
        showProblem(m_indexProblem);
    showInFront(m_contents);
}

// Keeps the page already shown. Only an empty viewer with no problem gets the index page. The
// field's text is selected so typing replaces the last query.
void HelpWindow::showSearch()
{
    m_tabs->setCurrentIndex(1);
    if (!m_indexProblem.isEmpty())
        showProblem(m_indexProblem);
    else if (m_currentPage.isEmpty() && m_problem.isEmpty())
        openPage(kIndexPage);
    showInFront(m_searchField);
    m_searchField->selectAll();
}

// On a free area of 1280×800 the bound is 1152×720, so the window is 960×720. On 1024×600 it is
// 921×540, centred in either case.
QRect HelpWindow::placeIn(const QRect& available)
{
    // Room for the pages and the contents side by side, but never more than most of the free
    // part of the screen, so that the frame and the Close button stay on it.
    const QSize wanted(960, 720);
    const QSize most(available.width() * 9 / 10, available.height() * 9 / 10);
    QRect place(QPoint(), wanted.boundedTo(most));
    place.moveCenter(available.center());
    return place;
}

void HelpWindow::showInFront(QWidget* focus)
{
    // Placed only on the first showing, before the window has ever been visible. Later shows leave
    // it where the user moved it.
    if (!m_placed && !isVisible()) {
        // On the screen of the window the help was asked from.
        const QWidget* from = QApplication::activeWindow();
        QScreen* screen = from ? from->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect place = placeIn(screen->availableGeometry());
            resize(place.size());
            move(place.topLeft());
        }
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
    focus->setFocus();
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    // Without a window manager there is no close box, and nobody else takes Alt+F4; as in a
    // dialog, the keys reach the window when the control with the keyboard has no use for them.
    if ((event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) ||
        (event->key() == Qt::Key_W && event->modifiers() == Qt::ControlModifier) ||
        (event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Returns the note only while it is shown, because its text stays set after it is hidden.
QString HelpWindow::searchNote() const
{
    return m_searchNote->isHidden() ? QString() : m_searchNote->text();
}

QString HelpWindow::currentPage() const
{
    return m_currentPage;
}

QString HelpWindow::problem() const
{
    return m_problem;
}

// A section hits only when its lowercase text contains every query word as a substring, so "read"
// also finds "reader". Hits follow the order of the pages, then of the sections within each page.
std::vector<HelpWindow::Hit> HelpWindow::search(const QString& query) const
{
    std::vector<Hit> hits;
    const QStringList words = queryWords(query);
    if (words.isEmpty())
        return hits;
    for (const Page& page : m_pages) {
        // The contents page only repeats the chapters' words.
        if (page.file == kIndexPage)
            continue;
        for (const Section& section : page.sections) {
            bool all = true;
            for (const QString& word : words)
                all = all && section.text.contains(word);
            if (all)
                hits.push_back({page.file, section.heading, section.position});
        }
    }
    return hits;
}

// Without a readable index, m_indexProblem is set and both the pages and the tree stay empty; no
// chapter is read.
void HelpWindow::loadFolder()
{
    m_pages.clear();
    m_contents->clear();
    Page index = readPage(kIndexPage);
    if (!index.problem.isEmpty()) {
        m_indexProblem = index.problem;
        return;
    }

    // The chapters are the pages the contents page links to, in its order.
    QStringList chapters;
    {
        // The index is parsed a second time here because readPage keeps sections and text but not
        // links. An index that cannot be opened leaves the document empty, so there are no
        // chapters.
        QTextDocument document;
        QFile file(QDir(m_folder).filePath(kIndexPage));
        if (file.open(QIODevice::ReadOnly))
            document.setHtml(QString::fromUtf8(file.readAll()));
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (!format.isAnchor())
                    continue;
                const QUrl link(format.anchorHref());
                const QString target = link.path();
                // Only relative links to .html files in the help folder itself count, once each,
                // in the order first met. "speed.html#top" counts as speed.html, while a link with
                // a scheme or a slash in its path does not.
                if (link.scheme().isEmpty() && !target.isEmpty() && !target.contains(QLatin1Char('/'))
                    && target.endsWith(QStringLiteral(".html")) && target != kIndexPage
                    && !chapters.contains(target))
                    chapters << target;
            }
        }
    }

    // The index is the tree's single top item. The chapters are its children, each with its
    // sections below it.
    auto* top = new QTreeWidgetItem(m_contents, {index.title});
    top->setData(0, kFileRole, kIndexPage);
    top->setData(0, kPositionRole, 0);
    m_pages.push_back(std::move(index));
    for (const QString& chapter : chapters) {
        // A chapter that cannot be read still gets an item titled by its file name and no
        // sections. Opening it shows its problem, and search finds nothing in it.
        Page page = readPage(chapter);
        auto* item = new QTreeWidgetItem(top, {page.title});
        item->setData(0, kFileRole, chapter);
        item->setData(0, kPositionRole, 0);
        for (const Section& section : page.sections) {
            if (section.position == 0)
                continue; // the page's own title
            auto* sub = new QTreeWidgetItem(item, {section.heading});
            sub->setData(0, kFileRole, chapter);
            sub->setData(0, kPositionRole, section.position);
        }
        m_pages.push_back(std::move(page));
    }
    // Expands the index item to show the chapters and leaves their sections folded.
    m_contents->expandToDepth(0);
}

HelpWindow::Page HelpWindow::readPage(const QString& fileName) const
{
    Page page;
    page.file = fileName;
    page.title = fileName;
    const QString path = QDir(m_folder).filePath(fileName);
    QFile file(path);
    // An empty folder is refused outright, because filePath would otherwise make the name relative
    // to the working directory.
    if (m_folder.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        page.problem = QStringLiteral("The help page %1 is missing or cannot be read.")
                           .arg(QDir::toNativeSeparators(path));
        return page;
    }
    // Reads at most one byte over the cap, so a larger file is caught without being loaded whole.
    const QByteArray bytes = file.read(kMaxPageBytes + 1);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString html = decoder(bytes);
    // Empty, oversized, invalid UTF-8 or body-less content counts as damaged.
    if (bytes.isEmpty() || bytes.size() > kMaxPageBytes || decoder.hasError()
        || !html.contains(QStringLiteral("<body"), Qt::CaseInsensitive)) {
        page.problem = QStringLiteral("The help page %1 is damaged and cannot be shown.")
                           .arg(QDir::toNativeSeparators(path));
        return page;
    }

    QTextDocument document;
    document.setHtml(html);
    // The title comes from the document's title element and otherwise stays the file name.
    const QString title = document.metaInformation(QTextDocument::DocumentTitle).trimmed();
    if (!title.isEmpty())
        page.title = title;
    // One section per first- or second-level heading; text before the first belongs to the
    // page's title.
    page.sections.push_back({page.title, 0, {}});
    // Each block's lowercase text goes to the last section started. A page with one heading at
    // position 120 has a title section holding the text before 120 and a second section from 120
    // on. A heading at position 0 joins the title section.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if ((level == 1 || level == 2) && block.position() > 0)
            page.sections.push_back({block.text().trimmed(), block.position(), {}});
        page.sections.back().text += block.text().toLower() + QLatin1Char('\n');
    }
    return page;
}

const HelpWindow::Page* HelpWindow::findPage(const QString& file) const
{
    for (const Page& page : m_pages)
        if (page.file == file)
            return &page;
    return nullptr;
}

void HelpWindow::openPage(const QString& file, int position, const QString& highlight)
{
    m_note->hide();
    const Page* known = findPage(file);
    // Pages read on demand are not added to m_pages, so they are read again on every opening.
    const Page page = known ? *known : readPage(file);
    if (!page.problem.isEmpty()) {
        showProblem(page.problem);
        return;
    }
    m_problem.clear();
    m_currentPage = file;
    // The browser loads the file by its absolute path, which onLinkClicked later resolves relative
    // links against.
    m_browser->setSource(QUrl::fromLocalFile(QDir(m_folder).absoluteFilePath(file)));

    QTextCursor cursor(m_browser->document());
    // Clamped to the document's last valid position, so a position past its end still places the
    // cursor.
    cursor.setPosition(std::min(position, m_browser->document()->characterCount() - 1));
    m_browser->setTextCursor(cursor);
    const QStringList words = queryWords(highlight);
    // find searches forward from the section's start and selects the next occurrence of the first
    // query word.
    if (!words.isEmpty())
        m_browser->find(words.first());
    // The section's heading at the top of the view.
    const QRectF where =
        m_browser->document()->documentLayout()->blockBoundingRect(cursor.block());
    // Position 0 scrolls to the very top, so the text above the page's first heading stays in
    // view.
    m_browser->verticalScrollBar()->setValue(position > 0 ? static_cast<int>(where.top()) : 0);

    // Marks the contents item with the same file and position as current, holding the tree's
    // signals while it changes. A page or position without an item leaves the selection as it was.
    for (QTreeWidgetItemIterator it(m_contents); *it; ++it) {
        if ((*it)->data(0, kFileRole).toString() == file
            && (*it)->data(0, kPositionRole).toInt() == position) {
            const QSignalBlocker quiet(m_contents);
            m_contents->setCurrentItem(*it);
            break;
        }
    }
}

// Clearing the current page while keeping the text lets currentPage and problem report what is
// shown, and stops showSearch from opening a page over the message. Both the text and the folder
// are escaped before going into the HTML.
void HelpWindow::showProblem(const QString& text)
{
    m_currentPage.clear();
    m_problem = text;
    m_browser->setHtml(QStringLiteral("<h2>Help cannot be shown</h2><p>%1</p>"
                                      "<p>The help pages belong in the folder %2. Installing "
                                      "Tandle again puts them back.</p>")
                           .arg(text.toHtmlEscaped(),
                                QDir::toNativeSeparators(m_folder).toHtmlEscaped()));
}

// Resolves the link against the page shown and opens it only if it is an existing .html file
// directly inside the help folder. Both sides are compared as canonical paths, so symbolic links
// and ".." parts count by the real file. A missing file has no canonical path and is refused.
// Anything refused is named in the note below the page.
void HelpWindow::onLinkClicked(const QUrl& url)
{
    const QUrl target = m_browser->source().resolved(url);
    if (target.isLocalFile()) {
        const QFileInfo file(target.toLocalFile());
        const QString folder = QFileInfo(m_folder).canonicalFilePath();
        const QString path = file.canonicalFilePath();
        if (!folder.isEmpty() && !path.isEmpty()
            && QFileInfo(path).absolutePath() == folder
            && path.endsWith(QStringLiteral(".html"))) {
            // Opens by bare file name, which openPage joins back to the folder. A fragment then
            // scrolls to its anchor after openPage's own scroll.
            openPage(file.fileName());
            if (!target.fragment().isEmpty())
                m_browser->scrollToAnchor(target.fragment());
            return;
        }
    }
    m_note->setText(QStringLiteral("This link leads out of the help and is not opened: %1")
                        .arg(url.toDisplayString()));
    m_note->show();
}

// Runs on every change of the field. Clearing first means an empty or punctuation-only query
// leaves no results and no note.
void HelpWindow::onSearchChanged()
{
    m_results->clear();
    const QString query = m_searchField->text().trimmed();
    const std::vector<Hit> hits = search(query);
    // An empty list alone could mean the search has not run.
    m_searchNote->setText(QStringLiteral("No part of the help holds every word of \u201c%1\u201d.")
                              .arg(query));
    m_searchNote->setVisible(hits.empty() && !queryWords(query).isEmpty());
    for (const Hit& hit : hits) {
        const Page* page = findPage(hit.page);
        const QString title = page ? page->title : hit.page;
        // A hit at a page's top shows the page title alone; any other hit shows the title, a colon
        // and the section heading.
        const QString text = hit.position == 0 ? title : title + QStringLiteral(": ") + hit.heading;
        auto* item = new QListWidgetItem(text, m_results);
        item->setToolTip(text);
        item->setData(kFileRole, hit.page);
        item->setData(kPositionRole, hit.position);
    }
}

void HelpWindow::onContentsItemActivated(QTreeWidgetItem* item)
{
    if (item)
        openPage(item->data(0, kFileRole).toString(), item->data(0, kPositionRole).toInt());
}

} // namespace tandle
