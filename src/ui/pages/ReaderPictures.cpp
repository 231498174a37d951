// The reader's pictures: finding the page's files (asking for missing ones over an empty
// page), loading them, and reading the next page's ahead.

#include "core/storydata/DataFileLocator.h"
#include "platform/PictureFile.h"
#include "platform/QtText.h"
#include "platform/QtTextMeasure.h"
#include "ui/common/AppState.h"
#include "ui/common/WindowHost.h"
#include "ui/pages/PictureBox.h"
#include "ui/pages/ReaderWindow.h"
#include "ui/pages/RectShape.h"
#include "ui/storydata/ReaderDataHandler.h"

#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace tandle {

std::string ReaderWindow::findDataFile(std::string relativePath, bool prompt)
{
    SessionState& s = m_app.state().session;
    return tandle::FindDataFile(relativePath, prompt, s.appDir, s.dataDir, *m_dataHandler);
}

bool ReaderWindow::pictureReadAhead(int slot) const
{
    const StoryModel& story = m_app.state().story;
    return !story.ShownNextPic.empty() &&
           story.PicName(story.CurrentFrame, slot) == story.ShownNextPic &&
           !m_nextPicture.isNull();
}

std::vector<std::string> ReaderWindow::findPagePictures()
{
    const StoryModel& story = m_app.state().story;
    const int f = story.CurrentFrame;
    std::vector<std::string> paths(static_cast<std::size_t>(std::max(0, int{story.MaxPictures})) + 1);
    auto relative = [&](int slot) {
        return "BMPS\\" + story.StoryCode + "\\" + story.PicName(f, slot) + ".BMP";
    };
    std::vector<int> missing;
    for (int slot = 1; slot <= story.MaxPictures; ++slot) {
        const bool used = slot == 1 ? story.PicLeft(f, 1) >= 1 : story.PicLeft(f, slot) > 0;
        if (!used || pictureReadAhead(slot))
            continue;
        paths[static_cast<std::size_t>(slot)] = findDataFile(relative(slot), false);
        if (paths[static_cast<std::size_t>(slot)].empty())
            missing.push_back(slot);
    }
    if (missing.empty())
        return paths;
    // Asked for over an empty page, not over what the page before left.
    clearPage();
    for (const int slot : missing)
        paths[static_cast<std::size_t>(slot)] = findDataFile(relative(slot), true);
    return paths;
}

void ReaderWindow::loadFramePicture(int slot, const std::string& path)
{
    const AppState& st = m_app.state();
    const StoryModel& story = st.story;
    const int f = story.CurrentFrame;
    const std::string& name = story.PicName(f, slot);
    PictureBox* picture = m_pictures[static_cast<std::size_t>(slot)];
    if (pictureReadAhead(slot)) {
        picture->setPixmap(m_nextPicture);
        return;
    }
    if (const auto ready = m_nextPagePictures.find(path); ready != m_nextPagePictures.end()) {
        picture->setPixmap(ready->second);
        return;
    }
    QImage image;
    if (!path.empty()) {
        ++m_pictureReads;
        image = pictureOrNull(path);
    }
    if (image.isNull())
        m_app.fatalError(path.empty() ? "BMPS\\" + story.StoryCode + "\\" + name + ".BMP" : path,
                         FatalKind::File);
    picture->setPixmap(QPixmap::fromImage(image));
}

void ReaderWindow::fetchNextPicture()
{
    StoryModel& story = m_app.state().story;
    const std::string& next = story.FrameNextPic(story.CurrentFrame);
    const long bits = m_app.state().session.colourBits;
    if (next.empty() || bits > 8 || next == story.ShownNextPic)
        return;
    const std::string path = findDataFile("BMPS\\" + story.StoryCode + "\\" + next + ".BMP", false);
    if (path.empty())
        return;
    ++m_pictureReads;
    const QImage image = pictureOrNull(path);
    if (image.isNull())
        return;
    m_nextPicture = QPixmap::fromImage(image);
    story.ShownNextPic = next;
}

void ReaderWindow::prepareNextPage()
{
    const AppState& st = m_app.state();
    const StoryModel& story = st.story;
    const int next = story.CurrentFrame + 1;
    if (next > story.FrameCount)
        return;
    // The pictures, read and made ready to draw.
    std::map<std::string, QPixmap> ready;
    for (int slot = 1; slot <= story.MaxPictures; ++slot) {
        const std::string& name = story.PicName(next, slot);
        if (story.PicLeft(next, slot) <= 0 || name.empty() || name == story.ShownNextPic)
            continue;
        const std::string path =
            findDataFile("BMPS\\" + story.StoryCode + "\\" + name + ".BMP", false);
        if (path.empty() || ready.contains(path))
            continue;
        if (const auto held = m_nextPagePictures.find(path); held != m_nextPagePictures.end()) {
            ready.insert(*held);
            continue;
        }
        ++m_pictureReads;
        if (const QImage image = pictureOrNull(path); !image.isNull())
            ready.emplace(path, QPixmap::fromImage(image));
    }
    m_nextPagePictures = std::move(ready);

    // Its slots are polished now (style, palette, font), not as they first show.
    for (std::size_t i = 1; i < m_lineLabels.size(); ++i)
        m_lineLabels[i]->ensurePolished();
    for (std::size_t i = 1; i < m_pictures.size(); ++i)
        m_pictures[i]->ensurePolished();
    // The line slots and the rhyme box are shown now, empty, so that the turn shows none.
    for (std::size_t i = 1; i < m_lineLabels.size(); ++i) {
        if (m_lineLabels[i]->isHidden()) {
            m_lineLabels[i]->setGeometry(QRect());
            m_lineLabels[i]->setProperty("accessibleHidden", true);
            m_lineLabels[i]->show();
        }
    }
    if (m_rhymeBox->isHidden()) {
        m_rhymeBox->setGeometry(QRect());
        m_rhymeBox->show();
    }
    // The margin buttons this page hides are drawn once where nobody sees them, so that what
    // the style keeps for a button of their size is there when a page shows them.
    if (!m_hiddenButtonsDrawn) {
        const qreal ratio = devicePixelRatioF();
        for (QToolButton* button : {m_nextButton, m_startButton, m_hearButton, m_bookButton}) {
            if (!button->isHidden())
                continue;
            QPixmap scratch(button->size() * ratio);
            scratch.setDevicePixelRatio(ratio);
            button->render(&scratch);
        }
        m_hiddenButtonsDrawn = true;
    }

    // The letters of its lines, in this page's font (a page whose line is too wide comes out
    // smaller and makes its own).
    if (m_lineLabels.size() > 1) {
        const QFont font = m_measure->qFont();
        for (int i = 1; i <= story.MaxLines; ++i) {
            if (story.LineBoxLeft(next, i) > 0)
                m_glyphMasks.prepare(toQString(story.LineText(next, i)), font, *m_lineLabels[1]);
        }
    }
}

void ReaderWindow::loadStoryPalette()
{
    const StoryModel& story = m_app.state().story;
    const std::string path =
        findDataFile("BMPS\\" + story.StoryCode + "\\" + story.StoryCode + ".DIB", true);
    if (const QImage palette = path.empty() ? QImage() : pictureOrNull(path, "BMP");
        !palette.isNull())
        m_paletteHolder->setPixmap(QPixmap::fromImage(palette));
    m_paletteHolder->repaint();
}

void ReaderWindow::placePicture(int slot, bool titleAdjust, const std::string& path)
{
    const AppState& st = m_app.state();
    const StoryModel& story = st.story;
    const int f = story.CurrentFrame;
    PictureBox* picture = m_pictures[static_cast<std::size_t>(slot)];
    place(picture,
          pictureRect(story.PicLeft(f, slot), story.PicTop(f, slot), story.PicWidth(f, slot),
                      story.PicHeight(f, slot), st.layout.scales, titleAdjust && f == 1));
    loadFramePicture(slot, path);
    picture->show();
    picture->update(); // painted as soon as the page is done, scaled once there
}

} // namespace tandle
