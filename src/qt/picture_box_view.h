#pragma once
// Draws a picture box model: its drawing, behind the controls it holds.

#include "platform/picture_box.h"
#include "qt/control_view.h"
#include "qt/drawing_surface.h"

namespace qtfront {

class PictureBoxView : public ControlView {
public:
    PictureBoxView(platform::PictureBox& model, FormWindow& window, QWidget* parent);
    [[nodiscard]] QWidget* widget() const override { return surface_; }
    void refresh() override;
    [[nodiscard]] bool clicks_itself() const override { return false; }

private:
    platform::PictureBox& picture_model_;
    DrawingSurface* surface_;
};

}  // namespace qtfront
