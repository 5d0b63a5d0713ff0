// Surfaces that paint with Qt: over an image (lumera-cli, tests), over a window's client area,
// and over a painter someone else keeps open (printing). Fonts become raw fonts whose whole-unit
// advances are summed for measuring; drawing lays the glyphs at exactly those sums, so kerning and
// fractional advances never move text away from where it was measured.
#include "platform/drawing/bitmap.h"
#include "platform/drawing/surface_backend.h"
#include "platform/qt/drawing/surface_internal.h"
#include "platform/qt/windows/window_drawing.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QScreen>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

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
        face = raw.familyName().toStdU16String();
        underline = font.lfUnderline != 0;
        std::fill(std::begin(latin1Glyph), std::end(latin1Glyph), UnknownGlyph);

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

    // Latin-1 glyphs, like their advances, are looked up when first asked for and then kept.
    quint32 Glyph(WCHAR c) const {
        if (c < 256 && latin1Glyph[c] != UnknownGlyph) {
            return latin1Glyph[c];
        }
        QList<quint32> glyphs = raw.glyphIndexesForString(QString(QChar(c)));
        const quint32 glyph = glyphs.isEmpty() ? 0 : glyphs[0];
        if (c < 256) {
            latin1Glyph[c] = glyph;
        }
        return glyph;
    }

    // A string laid out as a glyph run from the origin of its baseline, with its extent.
    struct Run {
        QGlyphRun glyphs;
        int advance = 0;
    };

    // The run of a string, laid out when first drawn and then kept, since a view draws the same
    // rows frame after frame. The cache is emptied when full, which bounds what it holds.
    const Run& RunFor(const WCHAR* text, int count) const {
        std::u16string key(text, static_cast<std::size_t>(count));
        if (auto kept = runs.find(key); kept != runs.end()) {
            return kept->second;
        }
        if (runs.size() >= MostKeptRuns) {
            runs.clear();
        }
        QList<quint32> glyphIndexes(count);
        QList<QPointF> positions(count);
        int advance = 0;
        for (int i = 0; i < count; ++i) {
            glyphIndexes[i] = Glyph(text[i]);
            positions[i] = QPointF(advance, 0);
            advance += Advance(text[i]);
        }
        Run run;
        run.glyphs.setRawFont(raw);
        run.glyphs.setGlyphIndexes(glyphIndexes);
        run.glyphs.setPositions(positions);
        run.glyphs.setUnderline(underline);
        run.advance = advance;
        return runs.emplace(std::move(key), std::move(run)).first->second;
    }

    int FindAdvance(WCHAR c) const override {
        QList<QPointF> advances = raw.advancesForGlyphIndexes(QList<quint32>{Glyph(c)});
        return advances.isEmpty() ? 0 : qRound(advances[0].x());
    }

    QRawFont raw;
    bool underline = false;
    static constexpr quint32 UnknownGlyph = 0xFFFFFFFF;
    mutable quint32 latin1Glyph[256];
    static constexpr std::size_t MostKeptRuns = 128; // a few screens of rows
    mutable std::unordered_map<std::u16string, Run> runs;
};

// Everything a Qt surface draws is a drawing with a painter, which the kind of surface runs on its
// target; `bounds` holds every pixel it may touch, and `opaque` says it paints all of them.
struct PainterSurface : PlatformSurface {
    using Drawing = std::function<void(QPainter&)>;
    virtual void Paint(const QRect& bounds, bool opaque, Drawing drawing) = 0;

    std::unique_ptr<FontFace> MakeFace(const LOGFONTW& description) const override {
        return std::make_unique<QtFace>(description, Resolution());
    }
    const void* FaceMaker() const override { return &qtFaceMaker; }

    void DrawCharacters(const FontFace& face, const LOGFONTW&, const WCHAR* text, int count, int x,
                        int y, const RECT* clip, const RECT* background) override {
        const auto& qtFace = static_cast<const QtFace&>(face);
        const QtFace::Run& laid = qtFace.RunFor(text, count);
        const QGlyphRun run = laid.glyphs;
        const QPointF origin(x, y + face.metrics.tmAscent);
        // Glyphs may reach past their cell, by less than a cell's height on any side.
        const int height = face.metrics.tmHeight;
        QRect bounds = clip ? RectOf(*clip)
                            : QRect(x - height, y - height, laid.advance + 2 * height, 3 * height);
        const std::optional<QRect> clipRect =
            clip ? std::optional<QRect>(RectOf(*clip)) : std::nullopt;
        const std::optional<QRect> fill =
            background ? std::optional<QRect>(RectOf(*background)) : std::nullopt;
        const QColor back = ColourOf(backColour);
        const QColor pen = ColourOf(textColour);
        Paint(bounds, false, [run, origin, clipRect, fill, back, pen](QPainter& painter) {
            if (fill) {
                painter.fillRect(*fill, back);
            }
            if (clipRect) {
                painter.setClipRect(*clipRect);
            }
            painter.setPen(pen);
            painter.drawGlyphRun(origin, run);
            if (clipRect) {
                painter.setClipping(false);
            }
        });
    }

    void FillArea(const RECT& rect, COLORREF colour) override {
        const QRect area = RectOf(rect);
        const QColor fill = ColourOf(colour);
        Paint(area, true, [area, fill](QPainter& painter) { painter.fillRect(area, fill); });
    }

    void OutlineArea(const RECT& rect, COLORREF penColour, COLORREF brushColour) override {
        const QRect area = RectOf(rect);
        const QColor pen = ColourOf(penColour);
        const QColor brush = ColourOf(brushColour);
        Paint(area, true, [area, pen, brush](QPainter& painter) {
            painter.fillRect(area, pen);
            QRect inside = area.adjusted(1, 1, -1, -1);
            if (inside.isValid()) {
                painter.fillRect(inside, brush);
            }
        });
    }

    // Every other pixel of the outline, in a checkerboard from the top left corner, as the focus
    // of a list line is drawn on Windows.
    void InvertDottedOutline(const RECT& rect) override {
        const QRect area = RectOf(rect);
        Paint(area, false, [area](QPainter& painter) {
            painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            auto dot = [&painter, &area](int x, int y) {
                if ((x - area.left() + y - area.top()) % 2 == 0) {
                    painter.fillRect(x, y, 1, 1, Qt::white);
                }
            };
            for (int x = area.left(); x <= area.right(); ++x) {
                dot(x, area.top());
                if (area.bottom() > area.top()) {
                    dot(x, area.bottom());
                }
            }
            for (int y = area.top() + 1; y < area.bottom(); ++y) {
                dot(area.left(), y);
                if (area.right() > area.left()) {
                    dot(area.right(), y);
                }
            }
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        });
    }

    void DrawBitmap(const RECT& destination, HGDIOBJ bitmap, const RECT& source,
                    DWORD operation) override {
        const QRect to = RectOf(destination);
        const QRect from = RectOf(source);
        const QImage picture = bitmap->picture;
        const QPainter::CompositionMode mode = operation == MERGEPAINT
                                                   ? QPainter::RasterOp_NotSourceOrDestination
                                                   : QPainter::CompositionMode_SourceOver;
        Paint(to, false, [to, from, picture, mode](QPainter& painter) {
            painter.setCompositionMode(mode);
            painter.drawImage(to, picture, from);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        });
    }
};

// Over an image; the painter is opened for each drawing only.
struct ImageSurface : PainterSurface {
    explicit ImageSurface(QImage* target) : image(target) {}

    virtual QImage* Target() const { return image; }

    int Resolution() const override { return ImageResolution; }
    int Width() const override {
        QImage* target = Target();
        return target ? qRound(target->width() / target->devicePixelRatio()) : 0;
    }
    int Height() const override {
        QImage* target = Target();
        return target ? qRound(target->height() / target->devicePixelRatio()) : 0;
    }

    void Paint(const QRect&, bool, Drawing drawing) override {
        QImage* target = Target();
        QPainter painter;
        if (target && !target->isNull() && painter.begin(target)) {
            drawing(painter);
        }
    }

    QImage* image;
};

// Over the picture of the bitmap selected into it.
struct BitmapSurface : ImageSurface {
    BitmapSurface() : ImageSurface(nullptr) {}
    QImage* Target() const override { return &selectedBitmap->picture; }
};

// Over a window's client area, at the screen's logical resolution.
struct WindowSurface : PainterSurface {
    explicit WindowSurface(HWND owner) { window = owner; }

    int Resolution() const override {
        QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? qRound(screen->logicalDotsPerInchY()) : ImageResolution;
    }
    int Width() const override { return WindowClientSize(window).width(); }
    int Height() const override { return WindowClientSize(window).height(); }

    void Paint(const QRect& bounds, bool opaque, Drawing drawing) override {
        DrawOnWindow(window, bounds, opaque, std::move(drawing));
    }
};

// Over a painter that stays open across many drawings, such as one printing a document.
struct OpenPainterSurface : PainterSurface {
    OpenPainterSurface(QPainter* open, int dotsPerInch, int w, int h)
        : painter(open), resolution(dotsPerInch), width(w), height(h) {}

    int Resolution() const override { return resolution; }
    int Width() const override { return width; }
    int Height() const override { return height; }

    void Paint(const QRect&, bool, Drawing drawing) override {
        if (painter && painter->isActive()) {
            painter->save();
            drawing(*painter);
            painter->restore();
        }
    }

    QPainter* painter;
    int resolution;
    int width;
    int height;
};

} // namespace

HDC CreateSurfaceOnImage(QImage* image) {
    return image ? new ImageSurface(image) : nullptr;
}

HDC CreateWindowSurface(HWND window) {
    return window ? new WindowSurface(window) : nullptr;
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
