#pragma once

// The program's own help window: the HTML pages of the help folder in a browser that never
// leaves them, a contents tree and a full-text search. The folder's "index.html" is the
// contents page; every page it links to is a chapter of the tree, with that page's second-level
// headings under it. A missing or damaged page is named in the window, never skipped silently.
// Nothing reaches the desktop's web browser: links that lead out of the folder are refused with
// a line under the page.
//
// Escape, Ctrl+W, Alt+F4 and its Close button close it, so it can be closed from the keyboard where no
// window manager gives it a close box. It takes its size from the screen it opens on, centred
// in the part of the screen that panels leave free, at any scale.

#include <QRect>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <vector>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace tandle {

class HelpWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QString helpFolder, QWidget* parent = nullptr);

    // Shows the contents page with the contents tree in front.
    void showContents();
    // Shows the search with its field focused; the page shown stays.
    void showSearch();
    // Shows one page of the help (a file name of the folder) with the contents tree in front.
    void showPage(const QString& file);

    // Where the window goes on a screen whose free part is available: most of it, never more,
    // centred.
    static QRect placeIn(const QRect& available);

    // What the window shows, for the program's tests.
    QString currentPage() const;  // file name of the page shown, empty for a message
    QString problem() const;      // the message shown instead of a page, or empty
    QString searchNote() const;   // what the search says when nothing holds the words

    // The sections of the chapters whose text holds every word of the query, in the order of
    // the contents.
    struct Hit
    {
        QString page;
        QString heading;
        int position = 0; // where the section starts in its page
    };
    std::vector<Hit> search(const QString& query) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Section
    {
        QString heading;
        int position = 0;
        QString text; // plain text, folded to lower case
    };
    struct Page
    {
        QString file;
        QString title;
        QString problem; // why the page cannot be shown, or empty
        std::vector<Section> sections;
    };

    void loadFolder();
    Page readPage(const QString& file) const;
    void openPage(const QString& file, int position = 0, const QString& highlight = {});
    void showProblem(const QString& text);
    void showInFront(QWidget* focus);
    void onLinkClicked(const QUrl& url);
    void onSearchChanged();
    void onContentsItemActivated(QTreeWidgetItem* item);
    const Page* findPage(const QString& file) const;

    QString m_folder;
    QString m_indexProblem;
    std::vector<Page> m_pages; // index.html first, then the chapters in contents order
    QString m_currentPage;
    QString m_problem;

    QTabWidget* m_tabs = nullptr;
    QTreeWidget* m_contents = nullptr;
    QLineEdit* m_searchField = nullptr;
    QListWidget* m_results = nullptr;
    QTextBrowser* m_browser = nullptr;
    QLabel* m_note = nullptr;
    QLabel* m_searchNote = nullptr;
    bool m_placed = false;
};

} // namespace tandle
