/*
 * Paints a shape model as a rectangle, an ellipse or a rounded rectangle. ShapeView::refresh()
 * applies the common control state and asks for a repaint, and paintEvent then reads the model
 * afresh. The widget keeps only a reference, so the model must outlive it.
 */
#include "qt/shape_view.h"

#include <QPainter>
#include <algorithm>

#include "qt/appearance.h"

namespace qtfront {

ShapeWidget::ShapeWidget(const platform::Shape& model, QWidget* parent) : QWidget(parent), model_(model) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    const platform::Shape& m = model_;
    QPainter painter(this);
    // Half a pixel in on each side keeps a one-pixel border inside the widget: 100 by 60 gives a
    // box of 99 by 59.
    QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m.shape == 1 || m.shape == 3 || m.shape == 5) {  // the square kinds keep the shorter side
        // The square stays centred: in that box the side is 59 and the left edge 20.5.
        double side = std::min(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    QPen pen = m.border_style == 0 ? QPen(Qt::NoPen) : QPen(to_qcolor(m.border_colour, palette()), m.border_width);
    painter.setPen(pen);
    // Fill style 0 paints the fill colour whatever the back style; otherwise a non-zero back style
    // paints the back colour.
    QBrush brush = m.fill_style == 0   ? QBrush(to_qcolor(m.fill_colour, palette()))
                   : m.back_style != 0 ? QBrush(to_qcolor(m.back_colour, palette()))
                                       : QBrush(Qt::NoBrush);
    painter.setBrush(brush);
    if (m.shape == 2 || m.shape == 3)
        painter.drawEllipse(box);
    else if (m.shape == 4 || m.shape == 5)
        painter.drawRoundedRect(box, 15, 15, Qt::RelativeSize);
    else
        painter.drawRect(box);
}

ShapeView::ShapeView(platform::Shape& model, FormWindow& window, QWidget* parent)
    : ControlView(model, window), shape_(new ShapeWidget(model, parent)) {}

void ShapeView::refresh() {
    refresh_common(name_without_caption());
    shape_->update();
}

}  // namespace qtfront
