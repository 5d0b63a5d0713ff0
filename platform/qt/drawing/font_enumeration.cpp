#include "platform/drawing/font_enumeration.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {

// Qt names a family that several foundries supply once per foundry, as "Name [Foundry]"; the
// typeface is the name alone.
QString TypefaceOf(const QString& family) {
    const qsizetype bracket = family.lastIndexOf(QStringLiteral(" ["));
    return bracket > 0 && family.endsWith(QLatin1Char(']')) ? family.left(bracket) : family;
}

LOGFONTW DescriptionOf(const QString& family, int pixelSize) {
    LOGFONTW font{};
    font.lfHeight = -pixelSize;
    const QString name = family.left(31); // lfFaceName holds 31 units and the 0
    std::copy_n(name.utf16(), name.size(), font.lfFaceName);
    return font;
}

TEXTMETRICW MetricsOf(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    QFontMetrics measured(font);
    TEXTMETRICW metrics{};
    metrics.tmAscent = measured.ascent();
    metrics.tmDescent = measured.descent();
    metrics.tmHeight = measured.ascent() + measured.descent();
    metrics.tmAveCharWidth = measured.averageCharWidth();
    metrics.tmMaxCharWidth = measured.maxWidth();
    metrics.tmWeight = 400;
    return metrics;
}

} // namespace

int EnumFontsW(HDC, const WCHAR* faceName, FONTENUMPROCW procedure, LPARAM data) {
    if (!procedure) {
        return 0;
    }
    constexpr int ReportedPixelSize = 16;
    const QString wanted = faceName ? QString::fromUtf16(faceName) : QString();
    int result = 1;
    QSet<QString> reported;
    for (const QString& family : QFontDatabase::families()) {
        const QString typeface = TypefaceOf(family);
        if (QFontDatabase::isPrivateFamily(family) || reported.contains(typeface.toLower()) ||
            (faceName && typeface.compare(wanted, Qt::CaseInsensitive) != 0)) {
            continue;
        }
        reported.insert(typeface.toLower());
        const LOGFONTW font = DescriptionOf(typeface, ReportedPixelSize);
        const TEXTMETRICW metrics = MetricsOf(family, ReportedPixelSize);
        const DWORD kind = QFontDatabase::isSmoothlyScalable(family) ? TRUETYPE_FONTTYPE : 0;
        result = procedure(&font, &metrics, kind, data);
        if (result == 0) {
            break;
        }
    }
    // Measuring a face opens its file and keeps it, with Qt's other data for the face, in Qt's
    // cache of faces, which lets nothing go below several megabytes: a list of every face would
    // keep each one open for as long as the program runs. The cache is emptied instead; the faces
    // in use are opened again when next drawn.
    QFont::cleanup();
    return result;
}
