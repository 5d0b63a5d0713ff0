// lumera-cli print: article N printed through the program's own pagination, header and footer,
// with the margins in thousandths of an inch: onto a PDF file on Linux, on a printer on Windows.
#include "cli/article_number.h"
#include "cli/article_options.h"
#include "cli/command.h"
#include "cli/print_target.h"
#include "output/print_article.h"
#include "platform/printing/printer.h"
#include "platform/system/allocation.h"
#include "view/reader_view.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Assembled at start-up because PrintTargetUsage differs by system. The registration at the end
// keeps a pointer into this string, so it must be defined above that line and never change
// afterwards.
const std::string Usage = std::string("N ") + PrintTargetUsage +
                          " [--margins LEFT,TOP,RIGHT,BOTTOM] [--font FACE] [--size POINTS]";
constexpr int LargestMargin = 20000; // twenty inches

// The margins start at 1000 thousandths, one inch a side, and hold unless --margins replaces them.
struct PrintRequest {
    int article = 0;
    RECT margins{1000, 1000, 1000, 1000};
    ReaderView view{};
    std::u16string target;
    // Stays null when no target option was given, and the failure message then speaks of the
    // default printer.
    const char* named = nullptr; // the target as the command line gave it
};

// Four numbers parted by commas, each a margin within range.
bool ParseMargins(const char* text, RECT* margins) {
    // The order of these pointers is the order of the numbers on the command line. A failure
    // midway leaves the earlier sides already changed, so the caller has to drop the request.
    LONG* sides[] = {&margins->left, &margins->top, &margins->right, &margins->bottom};
    std::string rest(text);
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = rest.find(',');
        // A comma must follow each of the first three numbers and must not follow the fourth.
        // "1000,1000,1000" fails on its third number, which has no comma after it, and "1,2,3,4,5"
        // fails on its fourth, which has one.
        if ((i < 3) != (comma != std::string::npos)) {
            return false;
        }
        int value = 0;
        if (!ParseNumberInRange(rest.substr(0, comma).c_str(), 0, LargestMargin, &value)) {
            return false;
        }
        *sides[i] = value;
        rest = i < 3 ? rest.substr(comma + 1) : std::string();
    }
    return true;
}

// An unknown option and a bad value both give false, so either one ends in the usage text.
bool ParseOption(const char* option, const char* value, PrintRequest* request) {
    if (TakePrintTargetOption(option, value, &request->target)) {
        request->named = value;
        return true;
    }
    if (std::strcmp(option, "--margins") == 0) {
        return ParseMargins(value, &request->margins);
    }
    if (std::strcmp(option, "--font") == 0) {
        return ParseFaceName(value, &request->view.Font);
    }
    if (std::strcmp(option, "--size") == 0) {
        return ParseNumberInRange(value, 1, 400, &request->view.Font.FontSize);
    }
    return false;
}

bool ParseArguments(int argc, char** argv, PrintRequest* request) {
    request->view.Font.FontAsciiBase = 97;
    auto option = [request](const char* name, const char* value) {
        return ParseOption(name, value, request);
    };
    // The target is judged only after the whole command line is read, since the option that names
    // it may come last.
    return ParseArticleOptions(argc, argv, &request->article, option) &&
           PrintTargetComplete(request->target);
}

int RunPrint(int argc, char** argv) {
    PrintRequest request;
    if (!ParseArguments(argc, argv, &request)) {
        std::fprintf(stderr, "usage: lumera-cli print %s\n", Usage.c_str());
        return 1;
    }
    DEVMODEW settings{};
    // Settled before the article is loaded, so this way out has nothing to free.
    if (!PrintTargetSettings(request.target, &settings)) {
        std::fprintf(stderr, "lumera-cli: there is no printer to print on\n");
        return 1;
    }
    ArticleText* text = LoadArticleOrReport(request.article);
    if (!text) {
        return 1;
    }
    // A null device context skips the margin test, the document start and the printing in turn,
    // and arrives at the shared failure message below with no pages.
    HDC printer = CreateDCW(nullptr, settings.dmDeviceName, nullptr, &settings);
    if (printer && !MarginsLeaveRoom(printer, request.margins)) {
        DeleteDC(printer);
        FreeMemory(text);
        std::fprintf(stderr, "lumera-cli: the margins leave less than an inch of the paper's "
                             "printable area for the text\n");
        return 1;
    }
    printer = printer ? StartPrintDocument(printer, PrintDocumentName, text) : nullptr;
    int pages = printer ? PrintArticlePages(request.view, text, printer, request.margins) : 0;
    // Printing reads the article, so it is freed only now, and before the result is looked at so
    // that success and failure share the one call.
    FreeMemory(text);
    // A negative count is reported as a failure to write and zero as a failure to print. Zero also
    // covers a printer or document that could not be opened.
    if (pages <= 0) {
        std::fprintf(stderr, "lumera-cli: cannot %s article %d to %s\n",
                     pages < 0 ? "write" : "print", request.article,
                     request.named ? request.named : "the default printer");
        return 1;
    }
    return 0;
}

const CliCommandRegistration registration({"print", Usage.c_str(), RunPrint, true});

} // namespace
