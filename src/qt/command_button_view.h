#pragma once
// Draws a command button model as a QPushButton.

#include <QPushButton>

#include "platform/command_button.h"
#include "qt/control_view.h"

namespace qtfront {

class CommandButtonView : public ControlView {
public:
    CommandButtonView(platform::CommandButton& model, FormWindow& window, QWidget* parent);
    [[nodiscard]] QWidget* widget() const override { return button_; }
    void refresh() override;

private:
    platform::CommandButton& button_model_;
    QPushButton* button_;
};

}  // namespace qtfront
