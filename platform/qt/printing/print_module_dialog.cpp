// The page-setup dialog: a printer the system knows or a PDF file, the paper and the margins.
#include "platform/qt/printing/print_module_parts.h"
#include "platform/qt/printing/printer_texts.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSize>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>

#include <algorithm>
#include <cstring>

namespace {

// Margins travel in thousandths of an inch and are shown in inches: 1250 appears as 1.25.
constexpr int Thousandths = 1000;
constexpr int SmallestBody = 1000; // the margins leave at least an inch of paper each way

const QPageSize::PageSizeId OfferedPapers[] = {
    QPageSize::A4, QPageSize::Letter, QPageSize::Legal,     QPageSize::A5,
    QPageSize::A3, QPageSize::B5,     QPageSize::Executive, QPageSize::Tabloid,
};

// A file that exists must itself be a writable regular file; for a new one, its folder must exist
// and be writable.
bool CanWrite(const QString& file) {
    QFileInfo info(file);
    return info.exists() ? info.isFile() && info.isWritable()
                         : QFileInfo(info.absolutePath()).isDir() &&
                               QFileInfo(info.absolutePath()).isWritable();
}

// Edits the caller's settings and margins through borrowed pointers, which must outlive the
// dialog. They are written in Accept alone, so cancelling leaves both as they were.
class PageSetupDialog : public QDialog {
  public:
    PageSetupDialog(QWidget* owner, DEVMODEW* settings, RECT* margins)
        : QDialog(owner), settings_(settings), margins_(margins) {
        setWindowTitle(QStringLiteral("Page Setup"));
        auto* form = new QFormLayout(this);

        for (const QString& name : QPrinterInfo::availablePrinterNames()) {
            printer_->addItem(name);
        }
        printer_->addItem(TextOf(PdfPrinterName));
        printer_->setCurrentText(TextOf(settings->dmDeviceName));
        form->addRow(QStringLiteral("&Printer:"), printer_);

        auto* fileRow = new QHBoxLayout;
        file_->setText(TextOf(settings->dmOutputFile));
        auto* browse = new QPushButton(QStringLiteral("&Browse..."));
        fileRow->addWidget(file_);
        fileRow->addWidget(browse);
        auto* fileLabel = new QLabel(QStringLiteral("PDF &file:"));
        fileLabel->setBuddy(file_);
        form->addRow(fileLabel, fileRow);

        for (QPageSize::PageSizeId id : OfferedPapers) {
            paper_->addItem(QPageSize::name(id), static_cast<int>(id));
        }
        int offered = paper_->findData(static_cast<int>(settings->dmPaperSize));
        // A paper outside the short list is added at its end, so that opening the dialog and
        // pressing OK does not change the paper: with eight offered, the extra one gets index 8.
        if (offered < 0) {
            auto id = static_cast<QPageSize::PageSizeId>(settings->dmPaperSize);
            paper_->addItem(QPageSize::name(id), static_cast<int>(id));
            offered = paper_->count() - 1;
        }
        paper_->setCurrentIndex(offered);
        form->addRow(QStringLiteral("P&aper:"), paper_);

        orientation_->addItem(QStringLiteral("Portrait"), DMORIENT_PORTRAIT);
        orientation_->addItem(QStringLiteral("Landscape"), DMORIENT_LANDSCAPE);
        orientation_->setCurrentIndex(settings->dmOrientation == DMORIENT_LANDSCAPE ? 1 : 0);
        form->addRow(QStringLiteral("&Orientation:"), orientation_);

        const char* labels[] = {
            "&Left margin:", "&Top margin:", "&Right margin:", "Botto&m margin:"};
        // Left, top, right, bottom: LimitMargins and Accept rely on this order too.
        const LONG values[] = {margins->left, margins->top, margins->right, margins->bottom};
        for (int i = 0; i < 4; ++i) {
            margin_[i] = new QDoubleSpinBox;
            margin_[i]->setDecimals(2);
            margin_[i]->setSingleStep(0.1);
            margin_[i]->setSuffix(QStringLiteral(" in"));
            form->addRow(QString::fromLatin1(labels[i]), margin_[i]);
        }
        // Comes after the paper and orientation are filled in, because the limits are worked out
        // from them, and after all four boxes exist. A starting margin beyond its limit is then
        // clamped by setValue.
        LimitMargins();
        for (int i = 0; i < 4; ++i) {
            margin_[i]->setValue(values[i] / double(Thousandths));
        }

        buttons_->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        form->addRow(buttons_);

        // Connected only once everything is filled in: an earlier index change would run
        // LimitMargins while the margin boxes are still null. The Refresh() at the end makes up
        // for the signals missed until then.
        connect(printer_, &QComboBox::currentTextChanged, this, [this] { Refresh(); });
        connect(file_, &QLineEdit::textChanged, this, [this] { Refresh(); });
        connect(paper_, &QComboBox::currentIndexChanged, this, [this] { LimitMargins(); });
        connect(orientation_, &QComboBox::currentIndexChanged, this, [this] { LimitMargins(); });
        connect(browse, &QPushButton::clicked, this, [this] { ChooseFile(); });
        connect(buttons_, &QDialogButtonBox::accepted, this, [this] { Accept(); });
        connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
        Refresh();
    }

  private:
    bool PdfChosen() const { return printer_->currentText() == TextOf(PdfPrinterName); }

    // The file field matters only for a PDF, and OK is off only while a PDF is chosen without a
    // file name.
    void Refresh() {
        file_->setEnabled(PdfChosen());
        buttons_->button(QDialogButtonBox::Ok)
            ->setEnabled(!PdfChosen() || !file_->text().trimmed().isEmpty());
    }

    // The file dialog asks itself before a file that is there is replaced.
    void ChooseFile() {
        QString file =
            QFileDialog::getSaveFileName(this, QStringLiteral("Save as PDF file"), file_->text(),
                                         QStringLiteral("PDF files (*.pdf)"));
        // An empty result means the file dialog was cancelled, and the old name stays. Otherwise
        // the agreed name is remembered, so that MayReplace does not ask a second time.
        if (!file.isEmpty()) {
            file_->setText(file);
            replaceAgreed_ = file;
        }
    }

    // The agreement covers exactly the path picked in the file dialog. If the reader then types
    // the name of another existing file, the question is asked here, with No as the default.
    bool MayReplace(const QString& file) {
        if (!QFileInfo::exists(file) || file == replaceAgreed_) {
            return true;
        }
        return QMessageBox::question(
                   this, QStringLiteral("Save as PDF file"),
                   QStringLiteral("%1 already exists.\nDo you want to replace it?")
                       .arg(QFileInfo(file).fileName()),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    }

    // Starts from a copy of the caller's settings, so fields without a control keep their values.
    // A real printer gets an empty output file. LimitMargins uses this as well, to measure the
    // paper now selected before anything is accepted.
    DEVMODEW Chosen() const {
        DEVMODEW chosen = *settings_;
        CopyText(chosen.dmDeviceName, printer_->currentText());
        CopyText(chosen.dmOutputFile, PdfChosen() ? file_->text().trimmed() : QString());
        chosen.dmPaperSize = static_cast<DWORD>(paper_->currentData().toInt());
        chosen.dmOrientation = static_cast<short>(orientation_->currentData().toInt());
        return chosen;
    }

    // Each pair of opposite margins leaves some paper between them.
    void LimitMargins() {
        // Half of what is left after the inch of body goes to each side. Letter upright is 8.5 by
        // 11 inches: across is (8.5 - 1) / 2 = 3.75 and down is (11 - 1) / 2 = 5; in landscape the
        // two swap. Paper smaller than an inch gives 0, not a negative limit.
        QSizeF paper = PaperInches(Chosen());
        double across = std::max(0.0, (paper.width() - SmallestBody / double(Thousandths)) / 2);
        double down = std::max(0.0, (paper.height() - SmallestBody / double(Thousandths)) / 2);
        for (int i = 0; i < 4; ++i) {
            // Even indexes are left and right, odd ones top and bottom. setRange also pulls a
            // margin already entered down to the new limit, so changing to smaller paper can
            // reduce it.
            margin_[i]->setRange(0, i % 2 == 0 ? across : down);
        }
    }

    // Printing would fail without a word later, so a file that cannot be written is refused here.
    void Accept() {
        // Checked before MayReplace, so the reader is not asked about replacing a file that could
        // not be written anyway. Returning without accept() keeps the dialog open.
        if (PdfChosen() && !CanWrite(file_->text().trimmed())) {
            QMessageBox::warning(this, QStringLiteral("Save as PDF file"),
                                 QStringLiteral("The file cannot be written there."));
            return;
        }
        if (PdfChosen() && !MayReplace(file_->text().trimmed())) {
            return; // back to the dialog, for another name
        }
        *settings_ = Chosen();
        LONG* values[] = {&margins_->left, &margins_->top, &margins_->right, &margins_->bottom};
        // Rounded rather than truncated, since a product that lands just under a whole number
        // would lose a thousandth.
        for (int i = 0; i < 4; ++i) {
            *values[i] = static_cast<LONG>(qRound(margin_[i]->value() * Thousandths));
        }
        accept();
    }

    DEVMODEW* settings_;
    RECT* margins_;
    QComboBox* printer_ = new QComboBox;
    QLineEdit* file_ = new QLineEdit;
    QComboBox* paper_ = new QComboBox;
    QComboBox* orientation_ = new QComboBox;
    QDoubleSpinBox* margin_[4]{};
    QDialogButtonBox* buttons_ = new QDialogButtonBox;
    QString replaceAgreed_; // the file the file dialog was told to replace
};

} // namespace

bool ChoosePageSetup(QWidget* owner, DEVMODEW* settings, RECT* margins) {
    // The owner's child, so Qt deletes it with the owner: made on the heap and watched.
    QPointer<PageSetupDialog> dialog = new PageSetupDialog(owner, settings, margins);
    bool chosen = dialog->exec() == QDialog::Accepted;
    // If the owner was destroyed while the dialog ran, the watched pointer is null by now and this
    // delete does nothing.
    delete dialog.data();
    return chosen;
}
