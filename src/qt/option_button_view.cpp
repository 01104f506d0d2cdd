/*
 * Shows an option button model as a radio button: a click goes to the model through dispatch, and
 * refresh writes the model's value back.
 */
#include "qt/option_button_view.h"

#include "qt/encoding.h"

namespace qtfront {

OptionButtonView::OptionButtonView(platform::OptionButton& model, FormWindow& window, QWidget* parent)
    : ControlView(model, window), button_model_(model), button_(new QRadioButton(parent)) {
    // Qt would otherwise uncheck sibling buttons of the same parent by itself, apart from the
    // models.
    button_->setAutoExclusive(false);
    QObject::connect(button_, &QRadioButton::clicked, button_, [this] { dispatch([this] { button_model_.click(); }); });
}

void OptionButtonView::refresh() {
    const platform::OptionButton& m = button_model_;
    refresh_common(plain_caption(m.caption));
    refresh_appearance(m, QPalette::WindowText, QPalette::Window, true);
    QString text = to_unicode(m.caption);
    if (button_->text() != text) button_->setText(text);
    if (button_->isChecked() != m.value()) button_->setChecked(m.value());
}

}  // namespace qtfront
