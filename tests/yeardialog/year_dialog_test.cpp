// The year dialog driven through its procedure with the dialog hook: the keys that move the
// focus and change the year, and the article Enter gives back (or none for Escape).
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/message_box.h"
#include "platform/system/local_time.h"
#include "platform/windows/virtual_keys.h"
#include "platform/windows/window.h"
#include "state/font_choice.h"
#include "tests/support/test_folders.h"
#include "yeardialog/years_readings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

std::vector<WPARAM> keys; // pressed in the open dialog, in turn

class YearDialog : public testing::Test {
  protected:
    void SetUp() override {
        RemoveStoredSettings();
        const SYSTEMTIME tuesday{2006, 6, 2, 6, 0, 0, 0, 0}; // the week of 10 June 2006
        SetLocalDateTestHook(&tuesday);
        SetTimeZoneTestHook("America/New_York");
        SetDialogTestHook(
            [](HWND dialog, WORD, void*) {
                for (WPARAM key : keys) {
                    SendMessageW(dialog,
                                 key == VK_ESCAPE || key == VK_RETURN ? WM_COMMAND : WM_KEYDOWN,
                                 key == VK_ESCAPE   ? IDCANCEL
                                 : key == VK_RETURN ? IDOK
                                                    : key,
                                 0);
                }
            },
            nullptr);
    }
    void TearDown() override {
        SetDialogTestHook(nullptr, nullptr);
        SetTimeZoneTestHook(nullptr);
        SetLocalDateTestHook(nullptr);
    }
};

TEST_F(YearDialog, KeysMoveTheFocusAndEnterGivesItsArticle) {
    const struct {
        std::vector<WPARAM> keys;
        WORD article;
    } cases[] = {
        {{VK_RETURN}, 39},                  // this week's row: Nasso
        {{VK_DOWN, VK_RETURN}, 40},         // Behaalosecha
        {{VK_UP, VK_RETURN}, 39},           // Shavuos, which shows Nasso
        {{VK_HOME, VK_RETURN}, 56},         // 8 October 2005: Vayelech
        {{VK_HOME, VK_UP, VK_RETURN}, 56},  // nothing above the first row
        {{VK_END, VK_RETURN}, 57},          // the year's last: Nitzavim and Vayelech
        {{VK_END, VK_NEXT, VK_RETURN}, 57}, // nothing below the last
        {{VK_HOME, VK_NEXT, VK_PRIOR, VK_RETURN}, 56},
        {{VK_RIGHT, VK_HOME, VK_RETURN}, 58}, // 5767 from its first Saturday: Ha-azinu
        {{VK_RIGHT, VK_LEFT, VK_RETURN}, 39}, // back on this week's row
        {{VK_DOWN, VK_ESCAPE}, 0},
    };
    const FontChoice font{};
    for (const auto& c : cases) {
        keys = c.keys;
        EXPECT_EQ(ShowYearsReadings(nullptr, nullptr, font), c.article) << keys.size();
    }
}

} // namespace
