// Surfaces that paint with Qt: over an image (lumera-cli, tests), over a window's backing image,
// and over a painter someone else keeps open (printing). Fonts become raw fonts whose whole-unit
// advances are summed for measuring; drawing lays the glyphs at exactly those sums, so kerning and
// fractional advances never move text away from where it was measured.
#include "platform/bitmap.h"
#include "platform/qt/surface_internal.h"
#include "platform/qt/window_backing.h"
#include "platform/surface_backend.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QScreen>

#include <cmath>

namespace {

constexpr int ImageResolution = 96;
constexpr int DefaultPoints = 12; // the size of a font asked for with height 0, as on paper
const int qtFaceMaker = 0;

QColor ColourOf(COLORREF colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

QRect RectOf(const RECT& rect) {
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

QString FaceNameOf(const LOGFONTW& font) {
    int n = 0;
    while (n < 32 && font.lfFaceName[n] != 0) {
        ++n;
    }
    return QString::fromUtf16(font.lfFaceName, n);
}

// The pixel size for a font height: a character height as it is, a cell height scaled by how
// this face's cell relates to its character height, and the default size at the resolution.
int PixelSizeFor(const LOGFONTW& font, QFont qfont, int resolution) {
    if (font.lfHeight < 0) {
        return static_cast<int>(-font.lfHeight);
    }
    if (font.lfHeight > 0) {
        qfont.setPixelSize(static_cast<int>(font.lfHeight));
        QRawFont probe = QRawFont::fromFont(qfont);
        qreal cell = probe.ascent() + probe.descent();
        return cell > 0 ? std::max(1, qRound(font.lfHeight * font.lfHeight / cell))
                        : static_cast<int>(font.lfHeight);
    }
    return std::max(1, qRound(DefaultPoints * resolution / 72.0));
}

struct QtFace : FontFace {
    QtFace(const LOGFONTW& font, int resolution) {
        QFont qfont = QGuiApplication::font();
        QString name = FaceNameOf(font);
        if (!name.isEmpty()) {
            qfont.setFamilies({name});
        }
        LONG weight = font.lfWeight != 0 ? font.lfWeight : FW_NORMAL;
        qfont.setWeight(static_cast<QFont::Weight>(std::clamp<LONG>(weight, 1, 1000)));
        qfont.setItalic(font.lfItalic != 0);
        qfont.setKerning(false);
        qfont.setPixelSize(PixelSizeFor(font, qfont, resolution));
        raw = QRawFont::fromFont(qfont);
        underline = font.lfUnderline != 0;

        QString latin1(256, QChar(u' '));
        for (int c = 0; c < 256; ++c) {
            latin1[c] = QChar(static_cast<char16_t>(c));
        }
        QList<quint32> glyphs = raw.glyphIndexesForString(latin1);
        glyphs.resize(256);
        QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
        for (int c = 0; c < 256; ++c) {
            latin1Glyph[c] = glyphs[c];
            latin1Advance[c] = c < advances.size() ? qRound(advances[c].x()) : 0;
        }

        LONG ascent = static_cast<LONG>(std::ceil(raw.ascent()));
        LONG descent = static_cast<LONG>(std::ceil(raw.descent()));
        metrics.tmAscent = ascent;
        metrics.tmDescent = descent;
        metrics.tmHeight = ascent + descent;
        metrics.tmInternalLeading = std::max<LONG>(0, ascent + descent - qfont.pixelSize());
        metrics.tmExternalLeading = static_cast<LONG>(qRound(raw.leading()));
        metrics.tmAveCharWidth = static_cast<LONG>(qRound(raw.averageCharWidth()));
        metrics.tmMaxCharWidth = static_cast<LONG>(std::ceil(raw.maxCharWidth()));
        metrics.tmWeight = weight;
    }

    quint32 Glyph(WCHAR c) const {
        if (c < 256) {
            return latin1Glyph[c];
        }
        QList<quint32> glyphs = raw.glyphIndexesForString(QString(QChar(c)));
        return glyphs.isEmpty() ? 0 : glyphs[0];
    }

    int WideAdvance(WCHAR c) const override {
        QList<QPointF> advances = raw.advancesForGlyphIndexes(QList<quint32>{Glyph(c)});
        return advances.isEmpty() ? 0 : qRound(advances[0].x());
    }

    QRawFont raw;
    bool underline = false;
    quint32 latin1Glyph[256]{};
};

// Everything a Qt surface draws goes through a painter that the kind of surface provides.
struct PainterSurface : PlatformSurface {
    virtual QPainter* StartDrawing() = 0; // none when there is nothing to draw on
    virtual void FinishDrawing() = 0;

    std::unique_ptr<FontFace> MakeFace(const LOGFONTW& description) const override {
        return std::make_unique<QtFace>(description, Resolution());
    }
    const void* FaceMaker() const override { return &qtFaceMaker; }

    void DrawCharacters(const FontFace& face, const LOGFONTW&, const WCHAR* text, int count, int x,
                        int y, const RECT* clip, const RECT* background) override {
        QPainter* painter = StartDrawing();
        if (!painter) {
            return;
        }
        const auto& qtFace = static_cast<const QtFace&>(face);
        if (background) {
            painter->fillRect(RectOf(*background), ColourOf(backColour));
        }
        glyphs.resize(count);
        positions.resize(count);
        int advance = 0;
        qreal baseline = y + face.metrics.tmAscent;
        for (int i = 0; i < count; ++i) {
            glyphs[i] = qtFace.Glyph(text[i]);
            positions[i] = QPointF(x + advance, baseline);
            advance += face.Advance(text[i]);
        }
        QGlyphRun run;
        run.setRawFont(qtFace.raw);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        run.setUnderline(qtFace.underline);
        if (clip) {
            painter->setClipRect(RectOf(*clip));
        }
        painter->setPen(ColourOf(textColour));
        painter->drawGlyphRun(QPointF(0, 0), run);
        FinishDrawing();
    }

    void FillArea(const RECT& rect, COLORREF colour) override {
        if (QPainter* painter = StartDrawing()) {
            painter->fillRect(RectOf(rect), ColourOf(colour));
            FinishDrawing();
        }
    }

    void OutlineArea(const RECT& rect, COLORREF penColour, COLORREF brushColour) override {
        if (QPainter* painter = StartDrawing()) {
            painter->fillRect(RectOf(rect), ColourOf(penColour));
            QRect inside = RectOf(rect).adjusted(1, 1, -1, -1);
            if (inside.isValid()) {
                painter->fillRect(inside, ColourOf(brushColour));
            }
            FinishDrawing();
        }
    }

    void DrawBitmap(const RECT& destination, HGDIOBJ bitmap, const RECT& source,
                    DWORD operation) override {
        if (QPainter* painter = StartDrawing()) {
            painter->setCompositionMode(operation == MERGEPAINT
                                            ? QPainter::RasterOp_NotSourceOrDestination
                                            : QPainter::CompositionMode_SourceOver);
            painter->drawImage(RectOf(destination), bitmap->picture, RectOf(source));
            painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
            FinishDrawing();
        }
    }

    QList<quint32> glyphs;
    QList<QPointF> positions;
};

// Over an image, or over whatever image is behind a window at the moment of drawing: a window
// replaces its image when it is resized, so the painter is opened for each drawing only.
struct ImageSurface : PainterSurface {
    ImageSurface(QImage* target, HWND owner) : image(target) { window = owner; }

    virtual QImage* Target() const { return image ? image : WindowBackingImage(window); }

    int Resolution() const override {
        if (window) {
            QScreen* screen = QGuiApplication::primaryScreen();
            return screen ? qRound(screen->logicalDotsPerInchY()) : ImageResolution;
        }
        return ImageResolution;
    }
    int Width() const override {
        QImage* target = Target();
        return target ? qRound(target->width() / target->devicePixelRatio()) : 0;
    }
    int Height() const override {
        QImage* target = Target();
        return target ? qRound(target->height() / target->devicePixelRatio()) : 0;
    }

    QPainter* StartDrawing() override {
        QImage* target = Target();
        if (!target || target->isNull() || !painter.begin(target)) {
            return nullptr;
        }
        return &painter;
    }
    void FinishDrawing() override {
        painter.end();
        if (window) {
            WindowBackingUpdated(window);
        }
    }

    QImage* image;
    QPainter painter;
};

// Over the picture of the bitmap selected into it.
struct BitmapSurface : ImageSurface {
    BitmapSurface() : ImageSurface(nullptr, nullptr) {}
    QImage* Target() const override { return &selectedBitmap->picture; }
};

// Over a painter that stays open across many drawings, such as one printing a document.
struct OpenPainterSurface : PainterSurface {
    OpenPainterSurface(QPainter* open, int dotsPerInch, int w, int h)
        : painter(open), resolution(dotsPerInch), width(w), height(h) {}

    int Resolution() const override { return resolution; }
    int Width() const override { return width; }
    int Height() const override { return height; }

    QPainter* StartDrawing() override {
        if (!painter || !painter->isActive()) {
            return nullptr;
        }
        painter->save();
        return painter;
    }
    void FinishDrawing() override { painter->restore(); }

    QPainter* painter;
    int resolution;
    int width;
    int height;
};

} // namespace

HDC CreateSurfaceOnImage(QImage* image, HWND window) {
    if (!image && !window) {
        return nullptr;
    }
    return new ImageSurface(image, window);
}

HDC CreateBitmapSurface() {
    return new BitmapSurface;
}

HDC CreateSurfaceOnPainter(QPainter* painter, int dotsPerInch, int width, int height) {
    if (!painter || dotsPerInch <= 0) {
        return nullptr;
    }
    return new OpenPainterSurface(painter, dotsPerInch, width, height);
}
