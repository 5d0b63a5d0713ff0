// The system's page-setup dialog, offered the printer and paper of the program's settings block
// and read back into it.
#include "platform/printing/printer.h"
#include "platform/printing/printer_blocks.h"
#include "platform/win32/system/late_binding.h"
#include "platform/win32/windows_api.h"

namespace {

// When set, it is asked in place of the system's dialog; the settings offered are worked out first
// either way.
PageSetupAnswerer testAnswerer = nullptr;
DWORD lastError = 0;

// Margins and paper are measured in thousandths of an inch, so this is one inch.
constexpr LONG Inch = 1000;

// The common dialogs' library is loaded when a dialog is first asked for.
win::BOOL SystemPageSetup(win::PAGESETUPDLGW* dialog) {
    // The lookup runs on the first call and its result is kept, a failed one too; without the
    // function the dialog counts as not chosen.
    static const auto found =
        LateBound<decltype(win::PageSetupDlgW)>(L"comdlg32.dll", "PageSetupDlgW");
    return found && found(dialog);
}

win::DWORD SystemDialogError() {
    static const auto found =
        LateBound<decltype(win::CommDlgExtendedError)>(L"comdlg32.dll", "CommDlgExtendedError");
    return found ? found() : 0;
}

// Stores the code for CommDlgExtendedError and gives FALSE, so a failing step can return in one
// statement.
BOOL Fail(DWORD code) {
    lastError = code;
    return FALSE;
}

// Char is a parameter because the system's names are wchar_t and the program's char16_t. At most N
// - 1 units are copied and the rest is zeroed, so the result is terminated and keeps nothing of a
// longer earlier name. A null name gives an empty one.
template <std::size_t N, typename Char> void CopyName(WCHAR (&target)[N], const Char* name) {
    std::size_t n = 0;
    for (; name && n + 1 < N && name[n] != 0; ++n) {
        target[n] = static_cast<WCHAR>(name[n]);
    }
    std::fill(target + n, target + N, WCHAR{0});
}

// The system's choice of printer and paper, when it has a printer at all.
bool DefaultSettings(DEVMODEW* settings) {
    win::PAGESETUPDLGW probe{};
    probe.lStructSize = sizeof probe;
    // With this flag the system shows nothing and only fills in its default printer. Both handles
    // must be null on entry, which the zeroed structure ensures.
    probe.Flags = PSD_RETURNDEFAULT;
    if (!SystemPageSetup(&probe)) {
        return false;
    }
    *settings = MakePrinterSettings(nullptr, nullptr);
    if (auto* mode = static_cast<win::DEVMODEW*>(win::GlobalLock(probe.hDevMode))) {
        CopyName(settings->dmDeviceName, mode->dmDeviceName);
        settings->dmPaperSize = static_cast<DWORD>(mode->dmPaperSize);
        settings->dmOrientation = mode->dmOrientation;
        win::GlobalUnlock(probe.hDevMode);
    }
    // The system allocated both blocks for this call, and they are the caller's to free.
    win::GlobalFree(probe.hDevMode);
    win::GlobalFree(probe.hDevNames);
    // The settings began without a name, so an empty one here means no printer was read.
    return settings->dmDeviceName[0] != 0;
}

bool OfferedSettings(HGLOBAL block, DEVMODEW* settings) {
    // The order matters: the system's default is asked for only when the caller's block is
    // refused.
    return ReadPrinterSettingsFrom(block, settings) || DefaultSettings(settings);
}

// The system's settings block for ours: the printer by name, its paper and orientation.
win::HGLOBAL SystemSettings(const DEVMODEW& settings) {
    // The dialog takes its settings as a movable global block; the zeroing also supplies the
    // name's terminator below.
    win::HGLOBAL block = win::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(win::DEVMODEW));
    auto* mode = block ? static_cast<win::DEVMODEW*>(win::GlobalLock(block)) : nullptr;
    if (!mode) {
        win::GlobalFree(block);
        return nullptr;
    }
    // Copies 31 of the 32 units and leaves the last one zero.
    std::copy_n(Real(settings.dmDeviceName), CCHDEVICENAME - 1, mode->dmDeviceName);
    mode->dmSpecVersion = DM_SPECVERSION;
    mode->dmSize = sizeof(win::DEVMODEW);
    // Only members flagged here count as set for whoever reads the block.
    mode->dmFields = DM_PAPERSIZE | DM_ORIENTATION;
    mode->dmPaperSize = static_cast<short>(settings.dmPaperSize);
    mode->dmOrientation = settings.dmOrientation;
    win::GlobalUnlock(block);
    return block;
}

// Paper and orientation are taken only when the block flags them, and otherwise keep the values
// offered. A block that cannot be locked changes nothing.
void ReadSystemSettings(win::HGLOBAL block, DEVMODEW* settings) {
    if (auto* mode = static_cast<const win::DEVMODEW*>(win::GlobalLock(block))) {
        CopyName(settings->dmDeviceName, mode->dmDeviceName);
        if (mode->dmFields & DM_PAPERSIZE) {
            settings->dmPaperSize = static_cast<DWORD>(mode->dmPaperSize);
        }
        if (mode->dmFields & DM_ORIENTATION) {
            settings->dmOrientation = mode->dmOrientation;
        }
        win::GlobalUnlock(block);
    }
}

BOOL ShowSystemDialog(HWND owner, DEVMODEW* settings, RECT* margins, POINT* paper) {
    win::PAGESETUPDLGW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = Real(owner);
    dialog.hDevMode = SystemSettings(*settings);
    // The first flag makes the dialog start from rtMargin; the second fixes the unit to the one
    // Inch uses.
    dialog.Flags = PSD_MARGINS | PSD_INTHOUSANDTHSOFINCHES;
    dialog.rtMargin = win::RECT{margins->left, margins->top, margins->right, margins->bottom};
    BOOL chosen = SystemPageSetup(&dialog);
    if (chosen) {
        ReadSystemSettings(dialog.hDevMode, settings);
        *margins = RECT{dialog.rtMargin.left, dialog.rtMargin.top, dialog.rtMargin.right,
                        dialog.rtMargin.bottom};
        *paper = POINT{dialog.ptPaperSize.x, dialog.ptPaperSize.y};
    }
    // The handles are read from the structure again because the dialog may have replaced the block
    // it was given.
    win::GlobalFree(dialog.hDevMode);
    win::GlobalFree(dialog.hDevNames);
    // A cancelled dialog reports 0, which is how a caller tells it from a failure.
    lastError = chosen ? 0 : SystemDialogError();
    return chosen;
}

// The paper of the common sizes, for settings chosen without the dialog; others as A4.
POINT PaperOf(const DEVMODEW& settings) {
    // A4 is 210 by 297 mm; 210 / 25.4 is 8.268 inches, hence 8268.
    POINT paper{8268, 11693};
    switch (settings.dmPaperSize) {
    case DMPAPER_LETTER: paper = POINT{8500, 11000}; break;
    case DMPAPER_LEGAL: paper = POINT{8500, 14000}; break;
    case DMPAPER_A5: paper = POINT{5827, 8268}; break;
    case DMPAPER_A3: paper = POINT{11693, 16535}; break;
    default: break;
    }
    // The table is upright, so landscape swaps the sides: Letter becomes 11000 by 8500.
    return settings.dmOrientation == DMORIENT_LANDSCAPE ? POINT{paper.y, paper.x} : paper;
}

} // namespace

BOOL PageSetupDlgW(PAGESETUPDLGW* setup) {
    lastError = 0;
    if (!setup || setup->lStructSize != sizeof(PAGESETUPDLGW)) {
        return Fail(CDERR_STRUCTSIZE);
    }
    DEVMODEW settings{};
    if (!OfferedSettings(setup->hDevMode, &settings)) {
        return Fail(PDERR_NODEFAULTPRN);
    }
    RECT margins = (setup->Flags & PSD_MARGINS) ? setup->rtMargin : RECT{Inch, Inch, Inch, Inch};
    POINT paper = PaperOf(settings);
    BOOL chosen = FALSE;
    if (testAnswerer) {
        chosen = testAnswerer(&settings, &margins);
        // The answerer may have changed the paper or orientation, so the size is worked out again.
        paper = PaperOf(settings);
    } else {
        chosen = ShowSystemDialog(setup->hwndOwner, &settings, &margins, &paper);
    }
    if (!chosen) {
        return FALSE;
    }
    // This step can fail, so it comes before margins and paper are written to the caller's
    // structure.
    if (!HandBackPrinterSettings(setup, settings)) {
        return Fail(CDERR_MEMALLOCFAILURE);
    }
    if (setup->Flags & PSD_MARGINS) {
        setup->rtMargin = margins;
    }
    setup->ptPaperSize = paper;
    return TRUE;
}

// Tells about the latest PageSetupDlgW call, which clears the code on entry.
DWORD CommDlgExtendedError() {
    return lastError;
}

void SetPageSetupDocumentName(const WCHAR*) {}

void SetPageSetupTestHook(PageSetupAnswerer answerer) {
    testAnswerer = answerer;
}
