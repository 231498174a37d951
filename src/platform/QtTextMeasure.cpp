#include "platform/QtTextMeasure.h"

#include "core/common/ByteText.h"
#include "platform/QtText.h"
#include "platform/Twips.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <map>
#include <vector>

namespace tandle {

namespace {
constexpr double kMetersPerInch = 0.0254;
constexpr int kFallbackDpi = 96;
const char* const kDefaultFontName = "Arial";

QImage resolutionHolder(int dpiX, int dpiY)
{
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound((dpiX > 0 ? dpiX : kFallbackDpi) / kMetersPerInch));
    image.setDotsPerMeterY(qRound((dpiY > 0 ? dpiY : kFallbackDpi) / kMetersPerInch));
    return image;
}

int screenDpiX(const QScreen* screen)
{
    return screen ? qRound(screen->logicalDotsPerInchX()) : kFallbackDpi;
}

int screenDpiY(const QScreen* screen)
{
    return screen ? qRound(screen->logicalDotsPerInchY()) : kFallbackDpi;
}

// The name first, then the metric-compatible families that stand in for it.
QStringList familiesFor(const QString& name)
{
    QStringList families{name};
    const QString key = name.toLower();
    if (key == QStringLiteral("arial"))
        families << QStringLiteral("Liberation Sans") << QStringLiteral("Arimo");
    else if (key == QStringLiteral("times new roman"))
        families << QStringLiteral("Liberation Serif") << QStringLiteral("Tinos");
    else if (key == QStringLiteral("courier new"))
        families << QStringLiteral("Liberation Mono") << QStringLiteral("Cousine");
    return families;
}

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}
} // namespace

QFont qFontFor(const FontSpec& font)
{
    QFont qfont;
    qfont.setFamilies(familiesFor(toQString(trimBlanks(font.name))));
    if (font.pointSize > 0.0)
        qfont.setPointSizeF(font.pointSize);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    return qfont;
}

bool fontIsAvailable(const std::string& name)
{
    // Asking the font database resolves aliases through the system's font configuration,
    // which is slow; the fonts do not change while the program runs, so each name is asked
    // once (from the user-interface thread only).
    static std::map<std::string, bool> known;
    const std::string key = trimBlanks(name);
    if (const auto it = known.find(key); it != known.end())
        return it->second;
    const QString family = toQString(key);
    bool available = false;
    if (!family.isEmpty()) {
        // The installed families by name: the stand-ins are named outright, so the system's
        // aliases (which would call any sans font "Arial") are not asked.
        static const QStringList installed = QFontDatabase::families();
        const QStringList families = familiesFor(family);
        available = std::any_of(families.begin(), families.end(), [](const QString& f) {
            return installed.contains(f, Qt::CaseInsensitive);
        });
    }
    known.emplace(key, available);
    return available;
}

QtTextMeasure::QtTextMeasure() : QtTextMeasure(QGuiApplication::primaryScreen()) {}

QtTextMeasure::QtTextMeasure(const QScreen* screen)
    : QtTextMeasure(screenDpiX(screen), screenDpiY(screen))
{
}

QtTextMeasure::QtTextMeasure(const QPaintDevice& device)
    : QtTextMeasure(device.logicalDpiX(), device.logicalDpiY())
{
}

QtTextMeasure::QtTextMeasure(int logicalDpiX, int logicalDpiY)
    : m_device(resolutionHolder(logicalDpiX, logicalDpiY)),
      m_font(qFontFor(FontSpec{kDefaultFontName})), m_metrics(m_font, &m_device)
{
}

void QtTextMeasure::setFont(const FontSpec& font)
{
    m_fontAsSet = font;
    // A font that is not installed keeps the family measured so far, as a label keeps its
    // font when a font cannot be set; size and style still change.
    QFont next = fontIsAvailable(font.name) ? qFontFor(font) : m_font;
    if (font.pointSize > 0.0)
        next.setPointSizeF(font.pointSize);
    next.setBold(font.bold);
    next.setItalic(font.italic);
    m_font = next;
    m_metrics = QFontMetricsF(m_font, &m_device);
}

FontSpec QtTextMeasure::font() const
{
    return m_fontAsSet;
}

double QtTextMeasure::textWidth(std::string_view text) const
{
    double widest = 0.0;
    for (std::string_view line : splitLines(text))
        widest = std::max(widest, m_metrics.horizontalAdvance(toQString(line)));
    return widest * Twips::kPerInch / m_device.logicalDpiX();
}

double QtTextMeasure::textHeight(std::string_view text) const
{
    const auto lines = static_cast<double>(splitLines(text).size());
    return lines * (m_metrics.ascent() + m_metrics.descent()) * Twips::kPerInch /
           m_device.logicalDpiY();
}

} // namespace tandle
