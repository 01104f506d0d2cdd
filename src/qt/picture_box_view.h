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
    // The controls it holds lie inside its border, as its drawing does.
    [[nodiscard]] QWidget* inside() const override { return inside_; }

private:
    platform::PictureBox& picture_model_;
    DrawingSurface* surface_;
    QWidget* inside_;
};

}  // namespace qtfront
