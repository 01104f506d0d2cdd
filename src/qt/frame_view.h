#pragma once
// Draws a frame model as a QGroupBox, the parent of the controls it holds.

#include <QGroupBox>

#include "platform/frame.h"
#include "qt/control_view.h"

namespace qtfront {

class FrameView : public ControlView {
public:
    FrameView(platform::Frame& model, FormWindow& window, QWidget* parent);
    [[nodiscard]] QWidget* widget() const override { return box_; }
    void refresh() override;
    [[nodiscard]] bool clicks_itself() const override { return false; }

private:
    platform::Frame& frame_model_;
    QGroupBox* box_;
};

}  // namespace qtfront
