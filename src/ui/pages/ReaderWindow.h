#pragma once

// The reader window: one frame of the story at a time, its pictures and text lines placed by
// the window's scales, the rhyme box, and the margin buttons Start, Next, Hear and Book.

#include "platform/Twips.h"
#include "ui/pages/PageLine.h"

#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;

namespace tandle {

class PageWordButton;
class PictureBox;
class QtTextMeasure;
class RectShape;
class WindowHost;
class ReaderDataHandler;
struct TwipRect;

class ReaderWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit ReaderWindow(WindowHost& app, QWidget* parent = nullptr);
    ~ReaderWindow() override;

    // The window's menus, shown in the shell's menu bar while the reader is active.
    QList<QMenu*> menus() const { return m_menus; }

    // The reader's start-up: data folder, start-up story, click sound, then the first page.
    void startReader();
    // File, Open and the Book button: the story chooser, then the story picked from its
    // first page.
    void openStory();

    // Draws the current frame; every page change, story load and resize ends here.
    void showFrame();
    // The fixed controls (margin, buttons, credits) placed by the scales.
    void layOutControls();
    // New scales from the window's size, then the page again (a resize).
    void rescale();

    // The margin buttons: the next frame, the first frame again, the choices said, the
    // story chooser.
    void onNextClicked();
    void onStartClicked();
    void onHearClicked();
    void onBookClicked();

    // The keyboard on the page: its current word, or the first margin button when the page
    // has no words.
    void takePageFocus();
    // The word the keyboard is on, from 1; 0 when none.
    int focusedWord() const { return m_focusWord; }

    // The measuring font of the page: the window's own.
    QtTextMeasure& measure() { return *m_measure; }
    const Twips& twips() const { return m_twips; }

    // The DATA folder's story files, in name order, as the last start-up found them.
    const QStringList& storyFiles() const { return m_storyFiles; }

    // How many times a picture file was read (for the look-ahead's sake).
    int pictureReads() const { return m_pictureReads; }
    // The rhyme box is round a word of this page (it stays shown, with no size, when not).
    bool rhymeBoxShown() const;
    // Where the rhyme box is on the page, in pixels.
    QRect rhymeBoxRect() const;
    // The point size of the page's text as laid out.
    double pageTextPointSize() const;
    // The bar under a word being said: shown at a place on the page, gone, and whether shown.
    void showSayingBar(const QRect& place);
    void hideSayingBar();
    bool sayingBarShown() const;
    // The next page's pictures are read and scaled, ready for Next.
    bool nextPageReady() const { return !m_nextPagePictures.empty(); }

signals:
    // The rhyme exercise listens to these.
    void choicesWanted();
    void choicesHidden();
    void hearWanted();
    // A text line was pressed, at x, y pixels on the page.
    void linePressed(int x, int y);
    // A word of the page chosen from the keyboard or a screen reader (index from 1).
    void wordChosen(int index);
    // Alt with 1, 2 or 3 on the page: that row of the Choices window.
    void choiceKey(int row);
    // The story chooser closed (picked or not).
    void chooserClosed();
    // Settings, Alter the settings: the teacher's settings window asked for.
    void settingsWanted();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void placeWordButton(int index, bool withOutline);
    void updateMenuKeys();
    void namePictures();
    // A line slot the page leaves empty keeps shown, with no size, text or name.
    void emptyLine(QLabel* label);
    // Everything of the page off the screen (before a question about its missing files).
    void clearPage();
    // The margin buttons the session's state shows, and the rhyme box's colours for the
    // question's state.
    void showButtons();
    void showAnswer();
    void setRhymeBoxShown(bool shown);
    void buildMenus();
    void growSlots(int pictureCount, int lineCount);
    void place(QWidget* widget, const TwipRect& rect);
    std::string findDataFile(std::string relativePath, bool prompt);
    // The page's picture in the slot was read ahead for it.
    bool pictureReadAhead(int slot) const;
    // The paths of the page's pictures by slot (empty where read ahead or unused), asking
    // for any that is missing.
    std::vector<std::string> findPagePictures();
    void loadFramePicture(int slot, const std::string& path);
    void fetchNextPicture();
    void prepareNextPage(); // what the next page shows, made ready while this one is read
    void loadStoryPalette();
    void loadStory(); // LoadStory of StoryCode, from its first frame
    void placePicture(int slot, bool titleAdjust, const std::string& path);
    void setButtonPicture(QToolButton* button, int cell, bool big);
    bool fillFileList();

    // The page's controls. The picture and line slots are indexed from 1 (index 0 unused)
    // and only grow.
    std::vector<PictureBox*> m_pictures;
    std::vector<QLabel*> m_lineLabels;
    QLabel* m_creditsLabel = nullptr;
    RectShape* m_sayingBar = nullptr; // bar under a word being said
    RectShape* m_rhymeBox = nullptr;  // box round the rhyme word
    RectShape* m_marginShape = nullptr;
    QWidget* m_marginLine = nullptr;
    QToolButton* m_startButton = nullptr;
    QToolButton* m_nextButton = nullptr;
    QToolButton* m_hearButton = nullptr;
    QToolButton* m_bookButton = nullptr;
    QLabel* m_paletteHolder = nullptr;      // holds the story's palette picture
    PageWordButton* m_wordButton = nullptr; // the keyboard's word on the page

    QAction* m_openAction = nullptr;
    QAction* m_exitAction = nullptr;
    QAction* m_settingsAction = nullptr;
    QAction* m_scaleAction = nullptr;
    QAction* m_helpContentsAction = nullptr;
    QAction* m_helpSearchAction = nullptr;
    QAction* m_aboutAction = nullptr;

    WindowHost& m_app;
    Twips m_twips;
    std::unique_ptr<QtTextMeasure> m_measure;
    std::unique_ptr<ReaderDataHandler> m_dataHandler;
    QList<QMenu*> m_menus;
    GlyphMasks m_glyphMasks; // the letters of the page's lines, drawn ready
    QPixmap m_nextPicture;   // the next frame's picture, read ahead
    // The pictures of the page after this one, by file path: read and made ready to draw once
    // this page is on the screen, so that Next shows them at once. (Copies scaled to their boxes
    // would save Next a little more, at some megabytes a picture.)
    std::map<std::string, QPixmap> m_nextPagePictures;
    QTimer* m_fetchTimer = nullptr;
    QTimer* m_prepareTimer = nullptr;
    QStringList m_storyFiles;
    int m_pictureReads = 0;
    bool m_hiddenButtonsDrawn = false; // since the margin was last laid out
    int m_focusWord = 0;
    QMenu* m_settingsMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
};

} // namespace tandle
