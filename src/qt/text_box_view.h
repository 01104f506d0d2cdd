#pragma once
// Draws a text box model as a QLineEdit, or as a QPlainTextEdit when it is
// multi-line (its lines end with CR LF in the model, as the legacy text box
// keeps them). Each edit of the user's sets the model's text, which raises
// Change.

#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/text_box.h"
#include "qt/control_view.h"

namespace qtfront {

class TextBoxView : public ControlView {
public:
    TextBoxView(platform::TextBox& model, FormWindow& window, QWidget* parent);
    [[nodiscard]] QWidget* widget() const override;
    void refresh() override;

private:
    platform::TextBox& text_model_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* lines_ = nullptr;
};

}  // namespace qtfront
