#pragma once
// Draws a check box model as a QCheckBox.

#include <QCheckBox>

#include "platform/check_box.h"
#include "qt/control_view.h"

namespace qtfront {

class CheckBoxView : public ControlView {
public:
    CheckBoxView(platform::CheckBox& model, FormWindow& window, QWidget* parent);
    [[nodiscard]] QWidget* widget() const override { return box_; }
    void refresh() override;

private:
    platform::CheckBox& box_model_;
    QCheckBox* box_;
};

}  // namespace qtfront
