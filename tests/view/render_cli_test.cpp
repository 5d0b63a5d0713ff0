// lumera-cli render, run as a reader or a script runs it, and the picture it writes.
#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

// The arguments pass through the shell, so a font name with a space has to be quoted by the
// caller. An end other than a normal exit gives -1, which keeps it apart from the command's own
// exit code 1.
int RunRender(const std::string& arguments) {
    const std::string command = std::string(LUMERA_CLI) + " render " + arguments + " 2>/dev/null";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// TempDir ends with a separator, so the name is simply appended.
std::string OutputPath(const char* name) {
    return testing::TempDir() + name;
}

// The bounding box of the pixels of one colour.
QRect AreaOf(const QImage& image, QColor colour) {
    // Starts as a null rectangle, which adds nothing to a union and stays invalid if no pixel
    // matches; callers test for that. The match is exact, so blended pixels at the edges of
    // letters do not count.
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return area;
}

// The longest run of black pixels in one row.
int LongestBlackRun(const QImage& image, int y, int* start) {
    // The start is written when a run beats the best so far, so a row without black leaves the
    // caller's value alone. Of equal runs the first wins. A run of 3 that ends at x = 7 starts at
    // 7 - 3 + 1 = 5.
    int best = 0;
    for (int x = 0, run = 0; x < image.width(); ++x) {
        run = image.pixelColor(x, y) == Qt::black ? run + 1 : 0;
        if (run > best) {
            best = run;
            *start = x - run + 1;
        }
    }
    return best;
}

// The heading is found by its pure blue, and the rule is then looked for below it.
TEST(RenderCommand, FirstScreenOfAnArticle) {
    const std::string path = OutputPath("article1.png");
    ASSERT_EQ(RunRender("1 --width 600 --height 800 -o " + path), 0);
    QImage image(QString::fromStdString(path));
    ASSERT_EQ(image.size(), QSize(600, 800));

    QRect heading = AreaOf(image, QColor(0, 0, 255));
    ASSERT_TRUE(heading.isValid()) << "a blue heading";
    EXPECT_LT(heading.top(), 40);
    EXPECT_NEAR(heading.center().x(), 300, 3) << "centred";

    bool ruleFound = false;
    for (int y = heading.bottom() + 1; y < image.height() && !ruleFound; ++y) {
        int start = 0;
        int length = LongestBlackRun(image, y, &start);
        // More than half the width is far longer than a stroke of a letter, so text cannot pass
        // for the rule. The expected rule is 444 long and starts at 78.
        if (length > 300) {
            ruleFound = true;
            EXPECT_EQ(length, 600 * 74 / 100) << "a rule of 74 percent";
            EXPECT_EQ(start, (600 - length) / 2) << "centred";
        }
    }
    EXPECT_TRUE(ruleFound);
}

// The pictures are compared for difference alone. An unreadable file loads as a null image, which
// also differs from a real one, so the exit codes are asserted first.
TEST(RenderCommand, ScrollAndFontChangeThePicture) {
    const std::string first = OutputPath("first.png");
    const std::string scrolled = OutputPath("scrolled.png");
    const std::string larger = OutputPath("larger.png");
    ASSERT_EQ(RunRender("2 --width 400 --height 300 -o " + first), 0);
    ASSERT_EQ(RunRender("2 --width 400 --height 300 --scroll 6 -o " + scrolled), 0);
    ASSERT_EQ(
        RunRender("2 --width 400 --height 300 --font \"DejaVu Serif\" --size 20 -o " + larger), 0);
    QImage top(QString::fromStdString(first));
    EXPECT_NE(top, QImage(QString::fromStdString(scrolled)));
    EXPECT_NE(top, QImage(QString::fromStdString(larger)));
}

// Exit code 1 is required exactly, so a crash does not count as a refusal. The requests cover
// missing, malformed and unknown options, article numbers out of range and an output that cannot
// be opened.
TEST(RenderCommand, RefusesBadRequests) {
    const std::string path = OutputPath("never.png");
    const char* requests[] = {
        "",
        "1 --width 600 -o x.png",              // no height
        "0 --width 600 --height 800 -o x.png", // no such article
        "61 --width 600 --height 800 -o x.png",
        "1 --width -5 --height 800 -o x.png",
        "1 --width 600 --height 800", // no output
        "1 --width 600 --height 800 --colour red -o x.png",
        "1 --width 600 --height 800 --size",
        "1 --width 600 --height 800 -o /nonexistent/dir/x.png", // cannot be written
    };
    for (const char* request : requests) {
        EXPECT_EQ(RunRender(request), 1) << request;
    }
}

} // namespace
