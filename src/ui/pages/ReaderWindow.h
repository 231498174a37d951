#pragma once

// The reader window: one frame of the story at a time, its pictures and text lines placed by
// the window's scales, the rhyme box, and the margin buttons Start, Next, Hear and Book.

#include "platform/Twips.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace tandle {

class PictureBox;
class QtTextMeasure;
class RectShape;
class TandleApp;
class ReaderDataHandler;
struct TwipRect;

class ReaderWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit ReaderWindow(TandleApp& app, QWidget* parent = nullptr);
    ~ReaderWindow() override;

    // The window's menus, shown in the shell's menu bar while the reader is active.
    QList<QMenu*> menus() const { return m_menus; }

    // The window's load: the reader's start-up.
    void Form_Load();
    void ReaderStartup();
    // File, Open and the Book button: the story chooser, then the story picked from its
    // first page.
    void OpenStory();

    void ShowFrame();
    void LayoutControls();
    void Form_Resize();

    void cmdNext_Click();
    void cmdStart_Click();
    void cmdHear_Click();
    void cmdBook_Click();

    // The measuring font of the page: the window's own.
    QtTextMeasure& measure() { return *m_measure; }
    const Twips& twips() const { return m_twips; }

    // Control arrays, indexed from 1 (index 0 unused); slots only grow.
    std::vector<PictureBox*> Picframe;
    std::vector<QLabel*> Label;
    QLabel* lblCredits = nullptr;
    RectShape* Shape1 = nullptr; // bar under a word being said
    RectShape* Shape2 = nullptr; // box round the rhyme word
    RectShape* shpmargin = nullptr;
    QWidget* linmargin = nullptr;
    QToolButton* cmdStart = nullptr;
    QToolButton* cmdNext = nullptr;
    QToolButton* cmdHear = nullptr;
    QToolButton* cmdBook = nullptr;
    QLabel* DIBholder = nullptr;
    QImage imagenext;
    QStringList filebox; // the DATA folder's story files, in name order

    QAction* mnuFileOpen = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuSettings = nullptr;
    QAction* mnuScale = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuHelpSearch = nullptr;
    QAction* mnuHelpAbout = nullptr;

    // How many times a picture file was read (for the look-ahead's sake).
    int pictureReads() const { return m_pictureReads; }

signals:
    // The rhyme exercise and the story chooser listen to these.
    void choicesWanted();
    void choicesHidden();
    void hearWanted();
    // A text line was pressed, at x, y pixels inside its label.
    void labelPressed(int index, int x, int y);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void growSlots(int pictures, int lines);
    void place(QWidget* widget, const TwipRect& rect);
    std::string FindDataFile(std::string relativePath, bool prompt);
    void LoadFramePicture(int slot);
    void FetchNextPicture();
    void LoadStoryPalette();
    void loadStory(); // LoadStory of StoryCode, from its first frame
    void placePicture(int slot, bool titleAdjust);
    void setButtonPicture(QToolButton* button, int cell, bool big);
    bool fillFileList();

    TandleApp& m_app;
    Twips m_twips;
    std::unique_ptr<QtTextMeasure> m_measure;
    std::unique_ptr<ReaderDataHandler> m_dataHandler;
    QList<QMenu*> m_menus;
    int m_pictureReads = 0;
};

} // namespace tandle
