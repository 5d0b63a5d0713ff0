/*
 * Follows page setup from what the dialog is offered, through the reader's answer, to what is
 * stored and offered next time. The PrintTest cases set answer to play the dialog, call Print with
 * a few records, and then look at offeredMargins, offeredSettings, boxes and log, which the
 * fixture fills. A choice stored by one Print is offered by the next, so some tests print once
 * just to prepare. Two tests do without the fixture and call the dialog or
 * ReadPrinterSettingsBlock directly.
 */
#include "platform/system/global_memory.h"
#include "state/settings_store.h"
#include "tests/output/print_fixture.h"

#include <QDir>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <cstring>

namespace {

std::u16string Text(const WCHAR* text) {
    return std::u16string(text);
}

std::u16string BoxText(const MessageBoxRecord& box) {
    return std::u16string(box.text);
}

std::u16string BoxCaption(const MessageBoxRecord& box) {
    return std::u16string(box.caption);
}

TEST_F(PrintTest, CancelledSetupShowsUnknownErrorAndStoresNothing) {
    // FALSE is what the dialog returns on a cancel.
    answer = [](DEVMODEW*, RECT*) { return FALSE; };
    Print({{0x81, 0, "Text"}});
    ASSERT_EQ(boxes.size(), 1u);
    // A cancel is not passed over in silence: it brings up a box with the general text.
    EXPECT_EQ(BoxText(boxes[0]), u"Unknown Error");
    EXPECT_EQ(BoxCaption(boxes[0]), u"Error Printing");
    EXPECT_TRUE(log.empty()) << "nothing printed";
    EXPECT_TRUE(ReadSettingsFile().isEmpty()) << "nothing stored";
}

TEST_F(PrintTest, FirstSetupOffersAnInchAllRound) {
    Print({{0x81, 0, "Text"}});
    // The margins are recorded as the dialog gets them, in thousandths of an inch.
    ASSERT_EQ(offeredMargins.size(), 1u);
    const RECT& offered = offeredMargins[0];
    EXPECT_EQ(offered.left, 1000);
    EXPECT_EQ(offered.top, 1000);
    EXPECT_EQ(offered.right, 1000);
    EXPECT_EQ(offered.bottom, 1000);
}

TEST_F(PrintTest, ChosenMarginsAndPrinterAreUsedStoredAndOfferedAgain) {
    answer = [](DEVMODEW* settings, RECT* margins) {
        *margins = RECT{500, 750, 1250, 2000};
        // Taking sizeof of the literal copies its bytes together with the closing zero.
        std::memcpy(settings->dmOutputFile, u"/tmp/chosen.pdf", sizeof(u"/tmp/chosen.pdf"));
        settings->dmOrientation = DMORIENT_LANDSCAPE;
        return TRUE;
    };
    Print({{0x81, 0, "Text"}});
    const SurfaceDrawing* first = &log[2];
    // Two log entries come before the first text. Checking the kind here keeps the positions below
    // from being read off some other drawing.
    ASSERT_EQ(first->kind, SurfaceDrawing::Text);
    EXPECT_EQ(first->rect.left, 150) << "300 dots per inch x 0.5 inch";
    // 0.75 inch is 225 dots at 300 to the inch; the other 40 put the body that far below the top
    // margin.
    EXPECT_EQ(first->rect.top, 225 + 35 + 5);
    // The fallback 0 is none of the chosen margins, so a value that was never stored would show.
    EXPECT_EQ(ReadSettingNumber(u"PrintLeft", 0), 500);
    EXPECT_EQ(ReadSettingNumber(u"PrintTop", 0), 750);
    EXPECT_EQ(ReadSettingNumber(u"PrintRight", 0), 1250);
    EXPECT_EQ(ReadSettingNumber(u"PrintBottom", 0), 2000);

    // This answer changes nothing, so what the second setup is offered can come only from the
    // first choice.
    answer = [](DEVMODEW*, RECT*) { return TRUE; };
    Print({{0x81, 0, "Text"}});
    ASSERT_EQ(offeredMargins.size(), 2u);
    EXPECT_EQ(offeredMargins[1].left, 500);
    EXPECT_EQ(offeredMargins[1].bottom, 2000);
    EXPECT_EQ(Text(offeredSettings[1].dmDeviceName), Text(offeredSettings[0].dmDeviceName));
    EXPECT_EQ(Text(offeredSettings[1].dmOutputFile), u"/tmp/Lumera.pdf")
        << "in the folder chosen, under the name of an article without headings";
    EXPECT_EQ(offeredSettings[1].dmOrientation, DMORIENT_LANDSCAPE);
}

// Each article's PDF is offered under the article's own name, so printing the next one does not
// write over the last one's file; a name is made fit to be a file's.
TEST_F(PrintTest, APdfIsOfferedUnderTheArticlesName) {
    // The whole block is replaced, so the test does not depend on which printer the machine would
    // offer. The answer is always in /tmp, which keeps the folder the same for all cases.
    answer = [](DEVMODEW* settings, RECT*) {
        *settings = MakePrinterSettings(PdfPrinterName, u"/tmp/chosen.pdf");
        return TRUE;
    };
    // A 0xC1 record gives the name before a 0xCC one, and with neither it is Lumera. In the third
    // case the leading dots go and each slash becomes a hyphen, so "../Up/and away" cannot lead
    // out of the folder.
    const struct {
        std::vector<Record> article;
        const char16_t* offered;
    } cases[] = {
        {{{0xCC, 0, "Beraishis - Genesis"}, {0xC1, 0, "Parshas Noach"}, {0x81, 0, "Text"}},
         u"/tmp/Parshas Noach.pdf"},
        {{{0xCC, 0, "Holiday"}, {0x81, 0, "Text"}}, u"/tmp/Holiday.pdf"},
        {{{0xC1, 0, "../Up/and away"}, {0x81, 0, "Text"}}, u"/tmp/-Up-and away.pdf"},
        {{{0x81, 0, "Text"}}, u"/tmp/Lumera.pdf"},
    };
    Print({{0x81, 0, "Text"}}); // stores the folder chosen
    for (const auto& c : cases) {
        // Emptied so that the single entry checked below is the one from this article.
        offeredSettings.clear();
        Print(c.article);
        ASSERT_EQ(offeredSettings.size(), 1u);
        EXPECT_EQ(Text(offeredSettings[0].dmOutputFile), c.offered);
    }
}

// Copies the raw bytes, the form in which the settings are stored, so that whole and truncated
// blocks fit in one table.
std::vector<BYTE> BytesOf(const DEVMODEW& settings) {
    const auto* bytes = reinterpret_cast<const BYTE*>(&settings);
    return std::vector<BYTE>(bytes, bytes + sizeof settings);
}

TEST_F(PrintTest, DamagedForeignOrVanishedSettingsAreNotOffered) {
    DEVMODEW stored = MakePrinterSettings(PdfPrinterName, u"/tmp/stored.pdf");
    // Landscape marks the stored block: if it is turned down, the offer falls back to portrait,
    // and the orientation alone tells which happened.
    stored.dmOrientation = DMORIENT_LANDSCAPE; // the default is portrait
    DEVMODEW otherVersion = stored;
    otherVersion.dmSpecVersion = PrinterSettingsVersion + 1;
    DEVMODEW vanished = stored;
    std::memcpy(vanished.dmDeviceName, u"No Such Printer", sizeof(u"No Such Printer"));
    const struct {
        const char* name;
        std::vector<BYTE> stored;
        bool offered;
    } cases[] = {
        {"a sound block", BytesOf(stored), true},
        {"garbage", {0x01, 0x02, 0x03}, false},
        {"another version", BytesOf(otherVersion), false},
        {"a printer that is gone", BytesOf(vanished), false},
    };
    for (const auto& c : cases) {
        // Written straight into the store, past the dialog, and over whatever the Print of the
        // previous case left there.
        WriteSettingBlob(u"DevMode", c.stored.data(), static_cast<DWORD>(c.stored.size()));
        offeredSettings.clear();
        Print({{0x81, 0, "Text"}});
        ASSERT_EQ(offeredSettings.size(), 1u) << c.name;
        EXPECT_EQ(offeredSettings[0].dmOrientation == DMORIENT_LANDSCAPE, c.offered) << c.name;
    }
}

TEST_F(PrintTest, PrinterThatCannotBeOpenedIsReportedAndItsSettingsKept) {
    // The setup is accepted as usual; only opening the printer fails afterwards.
    printerAvailable = false;
    Print({{0x81, 0, "Text"}});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(BoxText(boxes[0]), u"Printer Initialitazion failed!");
    EXPECT_EQ(BoxCaption(boxes[0]), u"Error");
    DWORD size = 0;
    // ReadSettingBytes allocates the block it returns, so the test has to free it.
    BYTE* stored = ReadSettingBytes(u"DevMode", &size);
    EXPECT_EQ(size, sizeof(DEVMODEW)) << "the choice is stored as soon as it is made";
    FreeMemory(stored);
    // Getting the fallback of -1 back means that no top margin was stored.
    EXPECT_EQ(ReadSettingNumber(u"PrintTop", -1), -1) << "margins only once the job starts";
}

// On the real PDF printer: a file that cannot be written is reported, not taken for printed.
TEST_F(PrintTest, PdfThatCannotBeWrittenIsReported) {
    SetPrinterTestHook(nullptr);
    answer = [](DEVMODEW* settings, RECT*) {
        // On Linux /dev/full can be opened, but each write to it fails as on a full disk. The
        // error therefore appears only while the document is being written.
        const DEVMODEW full = MakePrinterSettings(PdfPrinterName, u"/dev/full");
        *settings = full;
        return TRUE;
    };
    Print({{0x81, 0, "Text"}});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(BoxText(boxes[0]), u"The document could not be written.");
    EXPECT_EQ(BoxCaption(boxes[0]), u"Error Printing");
}

TEST(PageSetupErrors, FailedDialogIsNamedByItsCode) {
    PAGESETUPDLGW setup{};
    // A wrong size is refused before any dialog appears, so the test needs nobody to answer. The
    // error text is then looked up from the code this call left behind.
    setup.lStructSize = 12;
    EXPECT_FALSE(PageSetupDlgW(&setup));
    EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);
    EXPECT_EQ(std::u16string(PageSetupErrorText()), u"Struct Size");
}

// Each case changes one field of a sound record, so a refusal can be traced to that field. The
// record is taken only if all its checks pass and its length is not short.
TEST(PrinterSettingsBlock, OnlyASoundRecordOfThisVersionIsRead) {
    const DEVMODEW sound = MakePrinterSettings(PdfPrinterName, u"/tmp/a.pdf");
    const struct {
        const char* name;
        void (*damage)(DEVMODEW*);
    } cases[] = {
        {"mark", [](DEVMODEW* s) { s->dmMark[0] = 'X'; }},
        {"version", [](DEVMODEW* s) { s->dmSpecVersion = 0; }},
        {"size field", [](DEVMODEW* s) { s->dmSize = 10; }},
        {"unterminated name",
         [](DEVMODEW* s) {
             // Filling the whole array leaves no closing zero, so reading it as a string would run
             // past the field.
             std::fill(std::begin(s->dmDeviceName), std::end(s->dmDeviceName), u'x');
         }},
        {"empty name", [](DEVMODEW* s) { s->dmDeviceName[0] = 0; }},
        {"unterminated file",
         [](DEVMODEW* s) {
             std::fill(std::begin(s->dmOutputFile), std::end(s->dmOutputFile), u'x');
         }},
        {"paper", [](DEVMODEW* s) { s->dmPaperSize = 100000; }},
        {"orientation", [](DEVMODEW* s) { s->dmOrientation = 3; }},
    };
    DEVMODEW read{};
    EXPECT_TRUE(ReadPrinterSettingsBlock(&sound, sizeof sound, &read));
    // A sound record comes back byte for byte.
    EXPECT_EQ(std::memcmp(&read, &sound, sizeof sound), 0);
    EXPECT_FALSE(ReadPrinterSettingsBlock(&sound, sizeof sound - 1, &read)) << "short";
    EXPECT_FALSE(ReadPrinterSettingsBlock(nullptr, sizeof sound, &read)) << "no bytes";
    for (const auto& c : cases) {
        // A new copy for each case, or the damage would add up and hide a check that does not
        // work.
        DEVMODEW damaged = sound;
        c.damage(&damaged);
        EXPECT_FALSE(ReadPrinterSettingsBlock(&damaged, sizeof damaged, &read)) << c.name;
    }
}

// Without a printer the page setup offers a PDF file in a folder that exists, so that accepting
// what it offers prints.
TEST_F(PrintTest, OfferedPdfFileIsInTheDocumentsFolderOrElseTheHomeFolder) {
    // A default printer would be offered before the PDF file, and there would be no path to check.
    if (!QPrinterInfo::defaultPrinterName().isEmpty()) {
        GTEST_SKIP() << "this machine has a printer, which is offered instead";
    }
    // What a first page setup offers: the settings chosen earlier in the run name a printer that
    // is gone, and nothing is stored.
    auto firstOffer = [this] {
        // The first Print puts a printer that is gone in place of the remembered choice, and the
        // stored settings are then removed. The second Print has nothing usable left and makes its
        // offer as if for the first time; back() picks that offer.
        answer = [](DEVMODEW* settings, RECT*) {
            std::memcpy(settings->dmDeviceName, u"Gone", sizeof(u"Gone"));
            return TRUE;
        };
        Print({{0x81, 0, "Text"}});
        RemoveStoredSettings();
        answer = [](DEVMODEW*, RECT*) { return TRUE; };
        Print({{0x81, 0, "Text"}});
        return QString::fromUtf16(offeredSettings.back().dmOutputFile).toStdString();
    };
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    const std::string withoutDocuments = firstOffer();
    // The Documents folder is the only difference between the two offers.
    QDir(home.path()).mkdir(QStringLiteral("Documents"));
    const std::string withDocuments = firstOffer();
    // HOME is put back before the checks, which need only the strings already gathered.
    qputenv("HOME", savedHome);

    EXPECT_EQ(withoutDocuments, home.filePath("Lumera.pdf").toStdString());
    EXPECT_EQ(withDocuments, home.filePath("Documents/Lumera.pdf").toStdString());
}

} // namespace
