#pragma once
// Draws an option button model as a QRadioButton; the model keeps its group.

#include <QRadioButton>

#include "platform/option_button.h"
#include "qt/control_view.h"

namespace qtfront {

class OptionButtonView : public ControlView {
public:
    OptionButtonView(platform::OptionButton& model, FormWindow& window, QWidget* parent);
    [[nodiscard]] QWidget* widget() const override { return button_; }
    void refresh() override;

private:
    platform::OptionButton& button_model_;
    QRadioButton* button_;
};

}  // namespace qtfront
