// lumera-cli print: article N printed onto a PDF file through the program's own pagination,
// header and footer, with the margins in thousandths of an inch.
#include "cli/article_number.h"
#include "cli/article_options.h"
#include "cli/command.h"
#include "output/print_article.h"
#include "platform/allocation.h"
#include "platform/printer.h"
#include "platform/qt/system_path.h"
#include "view/reader_view.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* Usage = "N -o FILE.pdf [--margins LEFT,TOP,RIGHT,BOTTOM] [--font FACE] "
                              "[--size POINTS]";
constexpr int LargestMargin = 20000; // twenty inches

struct PrintRequest {
    int article = 0;
    RECT margins{1000, 1000, 1000, 1000};
    ReaderView view{};
    QString output;
};

bool ParseMargins(const char* text, RECT* margins) {
    LONG* sides[] = {&margins->left, &margins->top, &margins->right, &margins->bottom};
    QList<QByteArray> parts = QByteArray(text).split(',');
    if (parts.size() != 4) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        int value = 0;
        if (!ParseNumberInRange(parts[i].constData(), 0, LargestMargin, &value)) {
            return false;
        }
        *sides[i] = value;
    }
    return true;
}

bool ParseOption(const char* option, const char* value, PrintRequest* request) {
    if (std::strcmp(option, "-o") == 0) {
        request->output = SystemPathText(value);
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
    return ParseArticleOptions(argc, argv, &request->article, option) &&
           !request->output.isEmpty() && request->output.size() < 1024;
}

int RunPrint(int argc, char** argv) {
    PrintRequest request;
    if (!ParseArguments(argc, argv, &request)) {
        std::fprintf(stderr, "usage: lumera-cli print %s\n", Usage);
        return 1;
    }
    ArticleText* text = LoadArticleOrReport(request.article);
    if (!text) {
        return 1;
    }
    DEVMODEW settings =
        MakePrinterSettings(PdfPrinterName, reinterpret_cast<const WCHAR*>(request.output.utf16()));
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
    FreeMemory(text);
    if (pages <= 0) {
        std::fprintf(stderr, "lumera-cli: cannot %s article %d to %s\n",
                     pages < 0 ? "write" : "print", request.article,
                     SystemPathBytes(request.output).constData());
        return 1;
    }
    return 0;
}

const CliCommandRegistration registration({"print", Usage, RunPrint, true});

} // namespace
