#pragma once
// Draws a combo box model as a QComboBox, editable unless it is a drop-down
// list. A user's pick is one click_item(), also of the item shown; an edit
// of the text sets the model's text.

#include <QComboBox>

#include "platform/combo_box.h"
#include "qt/control_view.h"

namespace qtfront {

class ComboBoxView : public ControlView {
public:
    ComboBoxView(platform::ComboBox& model, FormWindow& window, QWidget* parent);
    [[nodiscard]] QWidget* widget() const override { return combo_; }
    void refresh() override;

private:
    platform::ComboBox& combo_model_;
    QComboBox* combo_;
    int applied_revision_ = -1;
};

}  // namespace qtfront
