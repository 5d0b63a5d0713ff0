// Printing with the page setup answered by the test and every printer a test printer (300 dots
// per inch, 2400 x 3150 dots, the 8-point font 35 dots high), whose drawings and page calls go
// to one log that outlives it. The main view's font is 12 points: on the printer a row is 53 dots
// high and every character 25 dots wide.
#pragma once

#include "output/print_article.h"
#include "platform/dialogs/message_box.h"
#include "platform/drawing/test_surface.h"
#include "platform/printing/printer.h"
#include "tests/support/article_records.h"
#include "tests/support/test_folders.h"
#include "view/reader_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

class PrintTest : public testing::Test {
  protected:
    void SetUp() override {
        RemoveStoredSettings();
        current = this;
        SetPageSetupTestHook(AnswerPageSetup);
        SetPrinterTestHook(MakePrinter);
        SetMessageBoxTestHook(RecordBox);
        view.Font = FontChoice{u"Serif", 12, 97};
    }
    void TearDown() override {
        SetPageSetupTestHook(nullptr);
        SetPrinterTestHook(nullptr);
        SetMessageBoxTestHook(nullptr);
        FreeMemory(view.Text);
        RemoveStoredSettings();
    }

    void Print(const std::vector<Record>& records) {
        FreeMemory(view.Text);
        view.Text = MakeArticle(records);
        log.clear();
        PrintArticle(&view);
    }

    std::vector<SurfaceDrawing> Drawn(SurfaceDrawing::Kind kind) const {
        std::vector<SurfaceDrawing> found;
        for (const SurfaceDrawing& drawing : log) {
            if (drawing.kind == kind) {
                found.push_back(drawing);
            }
        }
        return found;
    }

    // The page setup's answer: by default OK with what it offers.
    std::function<BOOL(DEVMODEW*, RECT*)> answer = [](DEVMODEW*, RECT*) { return TRUE; };
    std::vector<DEVMODEW> offeredSettings;
    std::vector<RECT> offeredMargins;
    bool printerAvailable = true;
    std::vector<SurfaceDrawing> log;
    std::vector<MessageBoxRecord> boxes;
    ReaderView view{};

  private:
    static BOOL AnswerPageSetup(DEVMODEW* settings, RECT* margins) {
        current->offeredSettings.push_back(*settings);
        current->offeredMargins.push_back(*margins);
        return current->answer(settings, margins);
    }
    static HDC MakePrinter(const DEVMODEW*) {
        return current->printerAvailable ? CreateTestPrinterSurface(&current->log) : nullptr;
    }
    static int RecordBox(const MessageBoxRecord& box) {
        current->boxes.push_back(box);
        return IDOK;
    }

    static inline PrintTest* current = nullptr;
};
