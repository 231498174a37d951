/*
 * Draws a page line's letters from kept alpha masks rather than filling each large outline at
 * every paint. The text is laid out into glyph runs as a plain one-line label lays it out. Each
 * glyph's device-pixel position is split into a whole pixel and a quarter-pixel step across and
 * down. The mask for that font, size, weight, glyph, steps and pixel ratio is made once from the
 * glyph's outline and kept in a hash. prepare fills the hash ahead of painting, and paintEvent
 * draws from it only for text its checks accept.
 */
#include "ui/pages/PageLine.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>

namespace tandle {

// Hashes every field that the key's operator== compares, so equal keys always hash alike.
size_t qHash(const GlyphMasks::Key& key, size_t seed)
{
    return qHashMulti(seed, key.font, key.pixelSize, key.weight, key.glyph, key.step, key.lineStep,
                      key.pixelRatio);
}

namespace {
constexpr int kSteps = 4;                           // positions inside a pixel
constexpr std::size_t kMostBytes = 2 * 1024 * 1024; // of masks kept
constexpr int kQtKeepsReady = 64; // the largest letters, in pixels, Qt draws from its own cache

// The glyph runs of the text laid out as the label lays out one plain line from its top left.
QList<QGlyphRun> lineRuns(const QString& text, const QFont& font, QPaintDevice* device)
{
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}
} // namespace

template <typename Use>
void GlyphMasks::forEachGlyph(const QPointF& origin, const QGlyphRun& run, qreal pixelRatio,
                              Use use)
{
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    const QString name = font.familyName() + QLatin1Char('/') + font.styleName();
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
        const QPointF at = (origin + positions[i]) * pixelRatio;
        const qreal left = std::floor(at.x());
        const qreal top = std::floor(at.y());
        // Example: x at 10.6 gives left 10 and 0.6 * 4 = 2.4, so step 2; the min keeps a rounding
        // edge from reaching step 4.
        const int step = std::min(kSteps - 1, static_cast<int>((at.x() - left) * kSteps));
        const int lineStep = std::min(kSteps - 1, static_cast<int>((at.y() - top) * kSteps));
        const Key key{name, font.pixelSize(), font.weight(), glyphs[i], step, lineStep, pixelRatio};
        auto mask = m_masks.constFind(key);
        if (mask == m_masks.constEnd()) {
            QPainterPath outline = font.pathForGlyph(glyphs[i]);
            outline = QTransform::fromScale(pixelRatio, pixelRatio).map(outline);
            outline.translate(static_cast<qreal>(step) / kSteps,
                              static_cast<qreal>(lineStep) / kSteps);
            // The box grows a pixel on each side so antialiased edges are not cut off; expandedTo
            // gives an empty outline, such as a space, a valid 1 by 1 image.
            const QRect box = outline.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
            QImage image(box.size().expandedTo(QSize(1, 1)), QImage::Format_Alpha8);
            image.fill(Qt::transparent);
            if (!outline.isEmpty()) {
                QPainter filler(&image);
                filler.setRenderHint(QPainter::Antialiasing);
                filler.translate(-box.topLeft());
                filler.fillPath(outline, Qt::black);
            }
            // The whole hash is dropped before the insert once past the limit, so the count can
            // exceed the limit by at most the mask being added.
            if (m_bytes > kMostBytes) {
                m_masks.clear();
                m_bytes = 0;
            }
            m_bytes += static_cast<std::size_t>(image.sizeInBytes());
            mask = m_masks.insert(key, {std::move(image), box.topLeft()});
        }
        // The quarter-pixel part is already inside the mask, so it is drawn at the whole-pixel
        // origin plus its offset, a plain copy.
        use(*mask, QPointF(left + mask->offset.x(), top + mask->offset.y()));
    }
}

void GlyphMasks::draw(QPainter& painter, const QPointF& origin, const QGlyphRun& run,
                      qreal pixelRatio)
{
    painter.save();
    // Masks are in device pixels, so they are drawn unscaled, whatever the pixel ratio.
    painter.scale(1 / pixelRatio, 1 / pixelRatio);
    forEachGlyph(origin, run, pixelRatio,
                 [&](const Mask& mask, const QPointF& at) { painter.drawImage(at, mask.image); });
    painter.restore();
}

void GlyphMasks::prepare(const QString& text, const QFont& font, QWidget& line)
{
    // Laid out from (0, 0), so the steps match the painted ones when the contents rectangle's top
    // left falls on whole device pixels.
    for (const QGlyphRun& run : lineRuns(text, font, &line))
        forEachGlyph({}, run, line.devicePixelRatioF(), [](const Mask&, const QPointF&) {});
}

PageLine::PageLine(GlyphMasks& masks, QWidget* parent) : QLabel(parent), m_masks(masks) {}

void PageLine::paintEvent(QPaintEvent* event)
{
    // Black, plain, one line from the top left, as the page's lines always are, and larger than
    // the letters Qt keeps ready itself; anything else is the label's own to draw.
    QPainter painter(this);
    const QPaintDevice* target =
        painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    // The ratio is the painted device's, which can differ from the widget's own, and it is part of
    // each key.
    const qreal ratio = target ? target->devicePixelRatioF() : devicePixelRatioF();
    // Example: a 40-pixel font at ratio 2 is 80 device pixels, over 64, so the masks draw it.
    if (QFontInfo(font()).pixelSize() * ratio <= kQtKeepsReady || textFormat() != Qt::PlainText ||
        alignment() != (Qt::AlignLeft | Qt::AlignTop) ||
        palette().color(QPalette::WindowText) != QColor(Qt::black) || !isEnabled() ||
        text().contains(QLatin1Char('\n'))) {
        // The painter is ended first, since the label opens its own painter on the same widget.
        painter.end();
        QLabel::paintEvent(event);
        return;
    }
    const QPointF origin = contentsRect().topLeft();
    for (const QGlyphRun& run : lineRuns(text(), font(), this))
        m_masks.draw(painter, origin, run, ratio);
}

} // namespace tandle
