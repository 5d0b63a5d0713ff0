// The page-setup dialog itself, answered through its widgets as a reader would.
#include "platform/printing/printer.h"
#include "platform/system/global_memory.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

// Runs `answer` on the dialog once it is up.
void WhenTheDialogIsUp(std::function<void(QDialog*)> answer) {
    // PageSetupDlgW does not return until the dialog is closed, so the answer has to be queued
    // before the call. The zero timer fires once the dialog's own event loop is running.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(dialog);
    });
}

// Margins are in thousandths of an inch, so 1000 is one inch; PSD_MARGINS makes the dialog start
// from rtMargin. The structure size must be set, since the dialog refuses a wrong one.
PAGESETUPDLGW MarginsSetup() {
    PAGESETUPDLGW setup{};
    setup.lStructSize = sizeof setup;
    setup.Flags = PSD_MARGINS | PSD_INTHOUSANDTHSOFINCHES;
    setup.rtMargin = RECT{1000, 1000, 1000, 1000};
    return setup;
}

TEST(PageSetupDialog, ChosenFileAndMarginsComeBack) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("chosen.pdf"));
    WhenTheDialogIsUp([file](QDialog* dialog) {
        QList<QDoubleSpinBox*> margins = dialog->findChildren<QDoubleSpinBox*>();
        ASSERT_EQ(margins.size(), 4);
        EXPECT_DOUBLE_EQ(margins[0]->value(), 1.0) << "the margins offered, in inches";
        // The spin boxes count in inches: 0.5 comes back as 500 and 1.25 as 1250. Changing the
        // first and the last, which are left and bottom, and leaving the top alone would reveal
        // mixed-up sides.
        margins[0]->setValue(0.5);
        margins[3]->setValue(1.25);
        dialog->findChild<QLineEdit*>()->setText(file);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    PAGESETUPDLGW setup = MarginsSetup();
    ASSERT_TRUE(PageSetupDlgW(&setup));
    EXPECT_EQ(setup.rtMargin.left, 500);
    EXPECT_EQ(setup.rtMargin.top, 1000);
    EXPECT_EQ(setup.rtMargin.bottom, 1250);
    EXPECT_EQ(setup.hDevNames, nullptr);
    // The dialog allocated this block, and the caller has to free it. Its contents are copied into
    // chosen first, so the checks that follow do not depend on it.
    ASSERT_EQ(GlobalSize(setup.hDevMode), sizeof(DEVMODEW));
    DEVMODEW chosen{};
    ASSERT_TRUE(ReadPrinterSettingsBlock(GlobalLock(setup.hDevMode), sizeof chosen, &chosen));
    GlobalUnlock(setup.hDevMode);
    GlobalFree(setup.hDevMode);
    EXPECT_EQ(QString::fromUtf16(chosen.dmOutputFile), file);
    EXPECT_GT(setup.ptPaperSize.x, 0);
}

TEST(PageSetupDialog, CancelGivesNoErrorCodeAndLeavesTheBlock) {
    WhenTheDialogIsUp([](QDialog* dialog) { dialog->reject(); });
    PAGESETUPDLGW setup = MarginsSetup();
    // Three bytes are too few for printer settings, yet the dialog still opens. After a cancel the
    // same handle must be there, and it is still the caller's to free.
    HGLOBAL offered = GlobalAlloc(GMEM_MOVEABLE, 3);
    setup.hDevMode = offered;
    EXPECT_FALSE(PageSetupDlgW(&setup));
    // Zero is how a caller tells a cancel from a failure, as both return FALSE.
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_EQ(setup.hDevMode, offered);
    GlobalFree(offered);
}

TEST(PageSetupDialog, FileThatCannotBeWrittenIsNotAccepted) {
    WhenTheDialogIsUp([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>()->setText(QStringLiteral("/no/such/folder/x.pdf"));
        // The refusal is a message box of the dialog's own; it is closed, then Cancel.
        QTimer::singleShot(0, [dialog] {
            // This timer is queued before the click, because the click does not return while the
            // message box is up. The box is closed only if it is not the dialog itself.
            if (QWidget* box = QApplication::activeModalWidget(); box && box != dialog) {
                box->close();
            }
            dialog->reject();
        });
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    PAGESETUPDLGW setup = MarginsSetup();
    // Had the file been accepted, the dialog would have closed with success before the cancel.
    EXPECT_FALSE(PageSetupDlgW(&setup));
}

// A PDF file that is there already is replaced only when the reader says so; saying no goes back
// to the dialog, where another name can be given.
TEST(PageSetupDialog, AFileThatIsThereIsReplacedOnlyWhenTheReaderAgrees) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Parshas Noach.pdf"));
    QFile existing(file);
    // Opening for writing creates the file; an empty one is enough to bring up the question.
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    QStringList asked;
    WhenTheDialogIsUp([file, &asked](QDialog* dialog) {
        dialog->findChild<QLineEdit*>()->setText(file);
        QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        // The first click on OK is answered with No and the second with Yes, both in the same
        // dialog. Each reply is queued before its click, since the click returns only after the
        // question has been answered.
        for (QMessageBox::StandardButton reply : {QMessageBox::No, QMessageBox::Yes}) {
            QTimer::singleShot(0, [dialog, reply, &asked] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_TRUE(box && box != dialog);
                asked.append(box->text());
                box->button(reply)->click();
            });
            ok->click();
            // After No the dialog is still open for another name; after Yes it has been accepted
            // and is gone.
            EXPECT_EQ(dialog->isVisible(), reply == QMessageBox::No);
        }
    });
    PAGESETUPDLGW setup = MarginsSetup();
    ASSERT_TRUE(PageSetupDlgW(&setup));
    // The question came up once for each click, and it names the file without its folder.
    EXPECT_EQ(asked, QStringList(2, QStringLiteral("Parshas Noach.pdf already exists.\n"
                                                   "Do you want to replace it?")));
    DEVMODEW chosen{};
    ASSERT_TRUE(ReadPrinterSettingsBlock(GlobalLock(setup.hDevMode), sizeof chosen, &chosen));
    GlobalUnlock(setup.hDevMode);
    GlobalFree(setup.hDevMode);
    EXPECT_EQ(QString::fromUtf16(chosen.dmOutputFile), file);
}

} // namespace
