/*
 * Prints an article to PDF with Qt alone, as a yardstick for the reader's own printing.
 * PrintWithQt sets up the printer, has LayOut break the text into one tall column measured in
 * printer dots, then deals its lines out over the page count the caller gives, with a header and
 * footer on each page. Page breaks therefore follow the number of lines, not the height left on
 * the paper.
 */
#include "bench/output/qt_print_reference.h"

#include "output/print_article.h"
#include "product/product_info.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace {

constexpr int Resolution = 300;
constexpr int BandPoints = 8;
constexpr int BandGap = 5; // dots between the header or footer and the body, as the reader keeps

QFont StyleFont(const QString& face, int points, BYTE style) {
    QFont font(face);
    font.setPointSize(StyledSize(style, points));
    font.setWeight(static_cast<QFont::Weight>(StyledWeight(style)));
    return font;
}

// The lines of every text paragraph, one below the other from 0. The lines belong to the
// layouts, which are kept with them.
struct LaidOutText {
    // Held by pointer, as a QTextLayout can be neither copied nor moved and each QTextLine refers
    // back into its own.
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    std::vector<QTextLine> lines;
};

LaidOutText LayOut(const ArticleText* text, const QString& face, int points,
                   const QPaintDevice* device, int width) {
    LaidOutText laidOut;
    qreal y = 0;
    for (const ParagraphRecord& record : ArticleRecords(text)) {
        if (IsRuleStyle(record.style) || record.length == 0) {
            continue;
        }
        // The device gives the layout the printer's resolution: 12 points measure 50 dots at 300
        // dpi, so screen metrics would break the lines elsewhere.
        auto layout = std::make_unique<QTextLayout>(
            QString::fromLatin1(reinterpret_cast<const char*>(record.text), record.length),
            StyleFont(face, points, record.style), device);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            // The width must be set before height() is read, since only then is the line filled
            // with text and measured.
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
            laidOut.lines.push_back(line);
        }
        layout->endLayout();
        laidOut.layouts.push_back(std::move(layout));
    }
    return laidOut;
}

void DrawHeaderAndFooter(QPainter* painter, const QRect& page, int bandHeight, int number) {
    QRect header(page.left(), page.top(), page.width(), bandHeight);
    QRect footer(page.left(), page.bottom() - bandHeight, page.width(), bandHeight);
    painter->drawText(header, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf16(PageHeaderText));
    painter->drawText(footer, Qt::AlignLeft | Qt::AlignVCenter,
                      QString::fromUtf16(ProductCopyright));
    painter->drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
                      QStringLiteral(" Page %1").arg(number));
}

} // namespace

int PrintWithQt(const ArticleText* text, const QString& face, int points, int pages,
                const QString& file) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setResolution(Resolution);
    printer.setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Inch);
    QPainter painter;
    if (!painter.begin(&printer)) {
        return 0;
    }
    QFont bandFont(face, BandPoints);
    painter.setFont(bandFont);
    int bandHeight = QFontMetrics(bandFont, &printer).height();
    QRect page(0, 0, printer.width(), printer.height());
    int bodyTop = bandHeight + BandGap;

    LaidOutText laidOut = LayOut(text, face, points, &printer, page.width());
    std::size_t total = laidOut.lines.size();
    for (int number = 1; number <= pages; ++number) {
        if (number > 1) {
            printer.newPage();
        }
        DrawHeaderAndFooter(&painter, page, bandHeight, number);
        // Each page ends where the next begins, so no line is lost or drawn twice: 100 lines on 3
        // pages give 0-32, 33-65 and 66-99. With fewer lines than pages, some pages get only the
        // header and footer.
        std::size_t first = total * (number - 1) / pages;
        std::size_t end = total * number / pages;
        for (std::size_t i = first; i < end; ++i) {
            // Positions run on down the whole column, so subtracting the y of the page's first
            // line puts that line at bodyTop.
            laidOut.lines[i].draw(&painter, QPointF(0, bodyTop - laidOut.lines[first].y()));
        }
    }
    painter.end();
    return static_cast<int>(total);
}
