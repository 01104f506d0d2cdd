/*
 * Shows a combo box model as a QComboBox. Picks and typed text go to the model through dispatch,
 * and refresh then brings list, selection and text back from it, in that order.
 */
#include "qt/combo_box_view.h"

#include <QLineEdit>

#include "qt/encoding.h"

namespace qtfront {

ComboBoxView::ComboBoxView(platform::ComboBox& model, FormWindow& window, QWidget* parent)
    : ControlView(model, window), combo_model_(model), combo_(new QComboBox(parent)) {
    combo_->setEditable(model.editable());
    // Without this, pressing Enter in the edit field would add the typed text to the widget's
    // list, which would then differ from the model's.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    // Qt emits activated only for a user's pick, even of the current item; currentIndexChanged
    // would miss that and also fire on changes from code.
    QObject::connect(combo_, &QComboBox::activated, combo_,
                     [this](int index) { dispatch([this, index] { combo_model_.click_item(index); }); });
    // A combo box that is not editable has no line edit, so the pointer is null there.
    if (QLineEdit* edit = combo_->lineEdit()) {
        QObject::connect(edit, &QLineEdit::textEdited, combo_, [this](const QString& text) {
            dispatch([this, text] { combo_model_.set_text(to_cp1252(text)); });
        });
    }
}

void ComboBoxView::refresh() {
    const platform::ComboBox& m = combo_model_;
    refresh_common(name_without_caption());
    refresh_appearance(m, QPalette::Text, QPalette::Base, true);
    if (applied_revision_ != m.revision()) {
        applied_revision_ = m.revision();
        combo_->clear();
        for (int i = 0; i < m.list_count(); ++i) combo_->addItem(to_display(m.list(i)));
    }
    // Has to follow the refill, since clearing and adding items moves Qt's current index. The text
    // comes last because setting the index of an editable box overwrites its edit field.
    if (combo_->currentIndex() != m.list_index()) combo_->setCurrentIndex(m.list_index());
    if (QLineEdit* edit = combo_->lineEdit()) {
        QString text = to_display(m.text());
        if (edit->text() != text) edit->setText(text);
    }
}

}  // namespace qtfront
