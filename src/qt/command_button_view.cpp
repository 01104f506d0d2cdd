/*
 * Shows a command button model as a QPushButton: a click goes to the model through dispatch, and
 * refresh copies caption, colours and default state back.
 */
#include "qt/command_button_view.h"

#include "qt/encoding.h"

namespace qtfront {

CommandButtonView::CommandButtonView(platform::CommandButton& model, FormWindow& window, QWidget* parent)
    : ControlView(model, window), button_model_(model), button_(new QPushButton(parent)) {
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { dispatch([this] { button_model_.click(); }); });
}

void CommandButtonView::refresh() {
    const platform::CommandButton& m = button_model_;
    refresh_common(plain_caption(m.caption));
    // The widget fills its own background only for style 1.
    refresh_appearance(m, QPalette::ButtonText, QPalette::Button, m.style == 1);
    // The "&" stays in the text, where Qt reads it as the access key mark; only the accessible
    // name drops it.
    QString text = to_unicode(m.caption);
    if (button_->text() != text) button_->setText(text);
    if (button_->isDefault() != m.default_button) button_->setDefault(m.default_button);
}

}  // namespace qtfront
