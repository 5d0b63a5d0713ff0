// Laying out every packed article at widths from 200 to 1,600 units, and one paragraph of 60,000
// characters, against QTextLayout breaking the same paragraphs in the same fonts at the same
// widths. Both are timed in each iteration; the counters give the time of one pass over all
// articles for each and the ratio between them.
#include "bench/support/qt_line_count.h"
#include "bench/support/seconds.h"
#include "bench_articles.h"

#include <QFont>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

struct Paragraph {
    QString text;
    int font; // index into the fonts
};

// The paragraphs of every article, with the font of their style, as QTextLayout wants them.
struct QtParagraphs {
    QtParagraphs() {
        for (int key = 0; key < 32; ++key) {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize((key & StyleLarge) ? 20 : (key & StyleSmall) ? 12 : 16);
            font.setWeight((key & StyleBold) ? QFont::Bold : QFont::Normal);
            fonts.push_back(font);
        }
        for (const ArticleText* text : PackedArticles()) {
            for (const ParagraphRecord& record : ArticleRecords(text)) {
                if (!IsRuleStyle(record.style) && record.length > 0) {
                    paragraphs.push_back(
                        {QString::fromLatin1(reinterpret_cast<const char*>(record.text),
                                             record.length),
                         FontKey(record.style)});
                }
            }
        }
    }

    std::vector<QFont> fonts;
    std::vector<Paragraph> paragraphs;
};

int LayOutWithQt(const QtParagraphs& qt, int width) {
    int lines = 0;
    for (const Paragraph& paragraph : qt.paragraphs) {
        lines += QtLineCount(paragraph.text, qt.fonts[paragraph.font], width);
    }
    return lines;
}

int LayOutOurs(ReaderView* view) {
    int lines = 0;
    for (ArticleText* text : PackedArticles()) {
        LayoutArticle(view, text, false);
        lines += view->LineCount;
    }
    return lines;
}

void LayoutAgainstQTextLayout(benchmark::State& state) {
    static const QtParagraphs qt;
    int width = static_cast<int>(state.range(0));
    ImageView target(width, 800);
    double ours = 0;
    double theirs = 0;
    for (auto _ : state) {
        ours += SecondsOf([&] { benchmark::DoNotOptimize(LayOutOurs(target.view)); });
        theirs += SecondsOf([&] { benchmark::DoNotOptimize(LayOutWithQt(qt, width)); });
    }
    double passes = static_cast<double>(state.iterations());
    state.counters["ours_us"] = ours / passes * 1e6;
    state.counters["qtextlayout_us"] = theirs / passes * 1e6;
    state.counters["times_faster"] = theirs / ours;
    state.counters["articles"] = static_cast<double>(PackedArticles().size());
}
BENCHMARK(LayoutAgainstQTextLayout)->DenseRange(200, 1600, 200)->Unit(benchmark::kMillisecond);

void LayoutLongestArticle(benchmark::State& state) {
    ImageView target(static_cast<int>(state.range(0)), 800);
    ArticleText* text = LongestArticle();
    for (auto _ : state) {
        LayoutArticle(target.view, text, false);
        benchmark::DoNotOptimize(target.view->LineCount);
    }
    state.counters["rows"] = target.view->TotalRows;
}
BENCHMARK(LayoutLongestArticle)->Arg(200)->Arg(600)->Arg(1600)->Unit(benchmark::kMicrosecond);

// One paragraph of 60,000 characters, the articles' own text run together, in the body style.
struct LongParagraph {
    LongParagraph() {
        std::string text;
        for (const ArticleText* article : PackedArticles()) {
            for (const ParagraphRecord& record : ArticleRecords(article)) {
                if (!IsRuleStyle(record.style) && record.length > 0 && text.size() < Length) {
                    text.append(reinterpret_cast<const char*>(record.text), record.length);
                    text += ' ';
                }
            }
        }
        text.resize(Length);
        bytes = {BodyStyle, 0};
        bytes.insert(bytes.end(), text.begin(), text.end());
        bytes.insert(bytes.end(), 5, 0); // its end, the end record and the packer's three zeros
        qt = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
        font = QFont(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(16);
    }

    static constexpr std::size_t Length = 60000;
    static constexpr BYTE BodyStyle = 0x01;
    std::vector<BYTE> bytes;
    QString qt;
    QFont font;
};

void LayoutLongParagraph(benchmark::State& state) {
    static LongParagraph paragraph;
    const int width = static_cast<int>(state.range(0));
    ImageView target(width, 800);
    auto* text = reinterpret_cast<ArticleText*>(paragraph.bytes.data());
    double ours = 0;
    double theirs = 0;
    int lines = 0;
    for (auto _ : state) {
        ours += SecondsOf([&] { LayoutArticle(target.view, text, false); });
        theirs += SecondsOf([&] { lines = QtLineCount(paragraph.qt, paragraph.font, width); });
    }
    double passes = static_cast<double>(state.iterations());
    state.counters["ours_us"] = ours / passes * 1e6;
    state.counters["qtextlayout_us"] = theirs / passes * 1e6;
    state.counters["times_faster"] = theirs / ours;
    state.counters["rows"] = target.view->LineCount;
    state.counters["qt_lines"] = lines;
}
BENCHMARK(LayoutLongParagraph)->Arg(200)->Arg(1600)->Unit(benchmark::kMillisecond);

} // namespace
