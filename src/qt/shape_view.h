#pragma once
// Draws a shape model; it lets the mouse through to what lies below.

#include <QWidget>

#include "platform/shape.h"
#include "qt/control_view.h"

namespace qtfront {

class ShapeWidget : public QWidget {
public:
    ShapeWidget(const platform::Shape& model, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const platform::Shape& model_;
};

class ShapeView : public ControlView {
public:
    ShapeView(platform::Shape& model, FormWindow& window, QWidget* parent);
    [[nodiscard]] QWidget* widget() const override { return shape_; }
    void refresh() override;
    [[nodiscard]] bool clicks_itself() const override { return false; }

private:
    ShapeWidget* shape_;
};

}  // namespace qtfront
