#pragma once

// A line of the page's text. The page's letters are large, and Qt fills the outline of every
// letter that large at every paint; a page turn would spend most of its time there. So a line
// draws each letter from a mask kept by the reader (GlyphMasks), made once from the same
// outline: a new page costs a copy per letter.

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QString>

class QFont;
class QGlyphRun;
class QPainter;

namespace tandle {

// The letters' masks, by font, letter, place inside the pixel and pixel ratio; black only
// (the page's text colour). Emptied when it grows past two megabytes (one page size's letters
// take a few hundred kilobytes; books of other sizes add theirs), so memory stays bounded.
class GlyphMasks
{
public:
    void draw(QPainter& painter, const QPointF& origin, const QGlyphRun& run, qreal pixelRatio);
    // Makes the masks a line of this text will take, before it is painted: a new page then
    // finds its letters ready.
    void prepare(const QString& text, const QFont& font, QWidget& line);
    std::size_t bytes() const { return m_bytes; }

private:
    struct Key
    {
        QString font;
        qreal pixelSize;
        int weight;
        quint32 glyph;
        int step;     // the letter's origin inside its pixel, in quarters, across
        int lineStep; // and down
        qreal pixelRatio;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed);
    struct Mask
    {
        QImage image;  // alpha only, drawn black
        QPoint offset; // of its top left from the letter's origin, in device pixels
    };

    template <typename Use>
    void forEachGlyph(const QPointF& origin, const QGlyphRun& run, qreal pixelRatio, Use use);

    QHash<Key, Mask> m_masks;
    std::size_t m_bytes = 0;
};

class PageLine final : public QLabel
{
    Q_OBJECT

public:
    PageLine(GlyphMasks& masks, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GlyphMasks& m_masks;
};

} // namespace tandle
