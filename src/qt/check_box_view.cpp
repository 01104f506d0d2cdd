/*
 * Shows a check box model as a QCheckBox and passes the user's clicks to it. A click runs the
 * model's click() through dispatch, and the refresh that follows writes the model's value back, so
 * the widget ends up showing what the model decided even though Qt has already toggled it.
 */
#include "qt/check_box_view.h"

#include "qt/encoding.h"

namespace qtfront {

CheckBoxView::CheckBoxView(platform::CheckBox& model, FormWindow& window, QWidget* parent)
    : ControlView(model, window), box_model_(model), box_(new QCheckBox(parent)) {
    box_->setTristate(false);
    // The model decides the new value; the refresh shows it.
    QObject::connect(box_, &QCheckBox::clicked, box_, [this] { dispatch([this] { box_model_.click(); }); });
}

void CheckBoxView::refresh() {
    const platform::CheckBox& m = box_model_;
    refresh_common(plain_caption(m.caption));
    refresh_appearance(m, QPalette::WindowText, QPalette::Window, true);
    QString text = to_unicode(m.caption);
    if (box_->text() != text) box_->setText(text);
    Qt::CheckState state = m.value() == platform::vbChecked  ? Qt::Checked
                           : m.value() == platform::vbGrayed ? Qt::PartiallyChecked
                                                             : Qt::Unchecked;
    // Setting the state from code does not emit clicked, so a refresh cannot count as a click.
    if (box_->checkState() != state) box_->setCheckState(state);
    // Alignment 1 puts the box to the right of its caption, which Qt does by reversing the layout
    // direction.
    Qt::LayoutDirection direction = m.alignment == 1 ? Qt::RightToLeft : Qt::LeftToRight;
    if (box_->layoutDirection() != direction) box_->setLayoutDirection(direction);
}

}  // namespace qtfront
