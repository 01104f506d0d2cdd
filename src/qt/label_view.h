#pragma once
// Draws a label model as a QLabel.

#include <QLabel>

#include "platform/label.h"
#include "qt/control_view.h"

namespace qtfront {

class LabelView : public ControlView {
public:
    LabelView(platform::Label& model, FormWindow& window, QWidget* parent);
    [[nodiscard]] QWidget* widget() const override { return label_; }
    void refresh() override;
    [[nodiscard]] bool clicks_itself() const override { return false; }

private:
    platform::Label& label_model_;
    QLabel* label_;
};

}  // namespace qtfront
