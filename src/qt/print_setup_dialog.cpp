/*
 * Lays out three group boxes over OK and Cancel and answers straight from the widgets. The
 * constructor fills them from the printer list, the current printer and the settings. No answer is
 * copied back, so the caller runs the dialog and, once it is accepted, reads settings() and
 * printer().
 */
#include "qt/print_setup_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace qtfront {

PrintSetupDialog::PrintSetupDialog(const QStringList& printers, const QString& printer,
                                   const platform::PrinterSettings& settings, QWidget* parent)
    : QDialog(parent),
      printer_(new QComboBox),
      portrait_(new QRadioButton("&Portrait")),
      landscape_(new QRadioButton("&Landscape")),
      copies_(new QSpinBox) {
    setWindowTitle("Print Setup");

    auto* printer_box = new QGroupBox("Printer");
    auto* printer_form = new QFormLayout(printer_box);
    printer_->setAccessibleName("Name");
    if (printers.isEmpty()) {
        printer_->addItem("No printer installed");
        printer_->setEnabled(false);
    } else {
        printer_->addItems(printers);
        // indexOf gives -1 for a name that is not listed, and max turns that into 0. With three
        // printers and the last one named, the index is 2.
        printer_->setCurrentIndex(std::max<qsizetype>(0, printers.indexOf(printer)));
    }
    printer_form->addRow("&Name:", printer_);

    auto* orientation_box = new QGroupBox("Orientation");
    auto* orientation = new QVBoxLayout(orientation_box);
    // Both buttons get the group box as their parent, which makes them exclude each other:
    // checking one clears the other.
    orientation->addWidget(portrait_);
    orientation->addWidget(landscape_);
    (settings.orientation == platform::vbPRORLandscape ? landscape_ : portrait_)->setChecked(true);

    auto* copies_box = new QGroupBox("Copies");
    auto* copies_form = new QFormLayout(copies_box);
    copies_->setRange(1, 9999);
    // A count outside the range is pulled to its nearer end: 0 shows as 1, 12000 as 9999.
    copies_->setValue(std::clamp(settings.copies, 1, 9999));
    copies_->setAccessibleName("Number of copies");
    copies_form->addRow("Number of &copies:", copies_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(printer_box);
    auto* row = new QHBoxLayout;
    row->addWidget(orientation_box);
    row->addWidget(copies_box);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

platform::PrinterSettings PrintSetupDialog::settings() const {
    return {landscape_->isChecked() ? platform::vbPRORLandscape : platform::vbPRORPortrait, copies_->value()};
}

// The disabled state marks the placeholder entry; without this test its text would be returned as
// a printer's name.
QString PrintSetupDialog::printer() const { return printer_->isEnabled() ? printer_->currentText() : QString(); }

}  // namespace qtfront
