#pragma once
// The printer set-up dialog: which printer, the orientation and the number
// of copies, with OK and Cancel. It prints nothing and asks no page range:
// what it answers is kept for the printouts that follow.

#include <QDialog>
#include <QStringList>

#include "platform/dialogs.h"

class QComboBox;
class QRadioButton;
class QSpinBox;

namespace qtfront {

class PrintSetupDialog : public QDialog {
public:
    // Opens on the printer named (the first of the list when it is not in
    // it) and on the settings given; with no printer installed the choice of
    // printer is shown disabled.
    PrintSetupDialog(const QStringList& printers, const QString& printer, const platform::PrinterSettings& settings,
                     QWidget* parent);

    [[nodiscard]] platform::PrinterSettings settings() const;
    // Empty when no printer is installed.
    [[nodiscard]] QString printer() const;

private:
    QComboBox* printer_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
    QSpinBox* copies_;
};

}  // namespace qtfront
