#pragma once
// Draws a label model as a QLabel. A label with a Click handler is a place
// the user acts on: Tab reaches it, it shows a focus frame, and Enter or
// Space on it raises Click as a mouse click does.

#include <QLabel>

#include "platform/label.h"
#include "qt/control_view.h"

namespace qtfront {

class LabelView : public ControlView {
public:
    LabelView(platform::Label& model, FormWindow& window, QWidget* parent);
    [[nodiscard]] QWidget* widget() const override;
    void refresh() override;
    [[nodiscard]] bool clicks_itself() const override { return false; }

private:
    class ClickableLabel;

    platform::Label& label_model_;
    ClickableLabel* label_;
};

}  // namespace qtfront
