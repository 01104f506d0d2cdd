/*
 * Paints a platform display list with a QPainter, and provides the widget that shows a canvas this
 * way. The list is in twips, so the widget scales its painter before handing it over, while
 * border, picture and scroll offset are in pixels. Text is placed by one helper for both painting
 * and measuring, so the measured right edge agrees with what is drawn. The revision noted after
 * each paint lets refresh skip a drawing that is already on screen.
 */
#include "qt/drawing_surface.h"

#include <QImage>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

#include "qt/appearance.h"
#include "qt/encoding.h"

namespace qtfront {
namespace {

QPen to_pen(const platform::Pen& pen, const QPalette& palette) {
    QPen p(to_qcolor(pen.colour, palette));
    // A cosmetic pen keeps its width in device pixels whatever the painter's scale; otherwise a
    // width of 1 would mean one twip.
    p.setCosmetic(true);
    p.setWidth(pen.width < 1 ? 1 : pen.width);
    switch (pen.style) {
        case 1: p.setStyle(Qt::DashLine); break;
        case 2: p.setStyle(Qt::DotLine); break;
        case 3: p.setStyle(Qt::DashDotLine); break;
        case 4: p.setStyle(Qt::DashDotDotLine); break;
        case 5: p.setStyle(Qt::NoPen); break;
        default: p.setStyle(Qt::SolidLine); break;
    }
    return p;
}

QBrush to_brush(const std::optional<platform::Colour>& fill, const QPalette& palette) {
    // No fill leaves the shape hollow, and in paint_circle it also selects an open arc instead of
    // a pie.
    if (!fill) return Qt::NoBrush;
    return QBrush(to_qcolor(*fill, palette));
}

// A font sized in twips (20 to the point), for a painter that draws in twips.
QFont twips_font(const platform::Font& font) {
    QFont f = to_qfont(font);
    // With a painter scaled to twips, one font "pixel" is one twip: 8.25 points give 165. Qt needs
    // a pixel size above zero, hence the lower limit of 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 20))));
    return f;
}

// A text run as the device draws it: where its baseline starts and where
// it ends, a run that continues its line starting where the one before ended.
struct TextRun {
    QFont font;
    QString text;
    QPointF baseline;
    double end;
};

TextRun place_text(const platform::TextItem& item, double pen_x, QPaintDevice* device) {
    TextRun run{twips_font(item.font), to_unicode(item.text), {}, 0};
    QFontMetricsF metrics(run.font, device);
    // A continuing run ignores its own x and starts at pen_x, the end of the run before it.
    double x = item.continues ? pen_x : item.x;
    // The item's y is the top of the text, but drawText wants the baseline, so the ascent is
    // added.
    run.baseline = QPointF(x, item.y + metrics.ascent());
    run.end = x + metrics.horizontalAdvance(run.text);
    return run;
}

void paint_circle(QPainter& painter, const platform::CircleItem& c) {
    double rx = c.radius;
    double ry = c.radius;
    // The radius applies to the longer axis. With radius 100, aspect 0.5 gives rx 100 and ry 50,
    // and aspect 2 gives rx 50 and ry 100; zero or a negative aspect leaves a circle.
    if (c.aspect > 0 && c.aspect < 1) ry = c.radius * c.aspect;
    if (c.aspect > 1) rx = c.radius / c.aspect;
    QRectF box(c.x - rx, c.y - ry, 2 * rx, 2 * ry);
    // The sign of an angle is only a flag for a line to the centre, tested further down; its size
    // is the angle in radians.
    double start = std::fabs(c.start);
    double end = std::fabs(c.end);
    // Equal angles, such as 0 and 0, mean the whole ellipse.
    if (start == end) {
        painter.drawEllipse(box);
        return;
    }
    double span = end - start;
    // Arcs run counterclockwise, so one that passes angle 0 needs a full turn added: from 3π/2 to
    // π/2 the span is -π, which becomes π.
    if (span < 0) span += 2 * std::numbers::pi;
    auto degrees16 = [](double radians) {
        // Qt measures arcs in sixteenths of a degree: π/2 becomes 90 * 16 = 1440.
        return static_cast<int>(std::lround(radians * 180 / std::numbers::pi * 16));
    };
    if (painter.brush().style() != Qt::NoBrush)
        painter.drawPie(box, degrees16(start), degrees16(span));
    else
        painter.drawArc(box, degrees16(start), degrees16(span));
    // The sine is subtracted because y grows downwards while angles grow counterclockwise.
    auto point_at = [&](double angle) { return QPointF(c.x + rx * std::cos(angle), c.y - ry * std::sin(angle)); };
    if (c.start < 0) painter.drawLine(QPointF(c.x, c.y), point_at(start));
    if (c.end < 0) painter.drawLine(QPointF(c.x, c.y), point_at(end));
}

}  // namespace

// Items are painted in list order, so later ones cover earlier ones. The painter must already be
// scaled to twips.
void paint_display_list(QPainter& painter, const platform::DisplayList& drawing, const QPalette& palette) {
    double pen_x = 0;  // where the last text run ended
    for (const platform::DisplayItem& item : drawing.items) {
        std::visit(
            [&](const auto& it) {
                using T = std::decay_t<decltype(it)>;
                if constexpr (std::is_same_v<T, platform::TextItem>) {
                    TextRun run = place_text(it, pen_x, painter.device());
                    painter.setFont(run.font);
                    painter.setPen(to_qcolor(it.colour, palette));
                    painter.drawText(run.baseline, run.text);
                    pen_x = run.end;
                } else {
                    painter.setPen(to_pen(it.pen, palette));
                    if constexpr (std::is_same_v<T, platform::LineItem>) {
                        painter.drawLine(QPointF(it.x1, it.y1), QPointF(it.x2, it.y2));
                    } else if constexpr (std::is_same_v<T, platform::BoxItem>) {
                        painter.setBrush(to_brush(it.fill, palette));
                        // The two corners may come in either order; normalized() turns them into a
                        // rectangle with positive width and height.
                        painter.drawRect(QRectF(QPointF(it.x1, it.y1), QPointF(it.x2, it.y2)).normalized());
                        painter.setBrush(Qt::NoBrush);
                    } else {
                        painter.setBrush(to_brush(it.fill, palette));
                        paint_circle(painter, it);
                        painter.setBrush(Qt::NoBrush);
                    }
                }
            },
            item);
    }
}

double text_right_edge(const platform::DisplayList& drawing, QPaintDevice* device) {
    double pen_x = 0;
    double right = 0;
    for (const platform::DisplayItem& item : drawing.items) {
        if (const auto* text = std::get_if<platform::TextItem>(&item)) {
            pen_x = place_text(*text, pen_x, device).end;
            // The widest run counts, not the last one, since a later line may be shorter. Lines,
            // boxes and circles are not measured, and a list without text gives 0.
            right = std::max(right, pen_x);
        }
    }
    return right;
}

DrawingSurface::DrawingSurface(const platform::Canvas& canvas, const Twips& twips, QWidget* parent)
    : QWidget(parent), canvas_(canvas), twips_(twips) {}

void DrawingSurface::refresh() {
    if (painted_revision_ != canvas_.drawing().revision) update();
}

void DrawingSurface::set_offset(int pixels) {
    if (offset_ == pixels) return;
    offset_ = pixels;
    update();
}

int DrawingSurface::drawing_right() {
    // Converted from twips to pixels and rounded up, so a partly covered last pixel is included.
    return static_cast<int>(std::ceil(text_right_edge(canvas_.drawing(), this) / twips_.per_pixel()));
}

void DrawingSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), to_qcolor(canvas_.back_colour, palette()));
    if (!picture.isEmpty()) painter.drawImage(QPointF(0, 0), QImage(picture));
    if (border) {
        painter.setPen(palette().color(QPalette::Dark));
        // A one-pixel outline from drawRect reaches one pixel beyond the rectangle's width and
        // height, so it is shrunk by one to stay inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Called before scale, so the offset and border shift count in pixels. Background, picture and
    // border are painted earlier and do not move with the offset.
    painter.translate(-offset_ + (border ? border_width : 0), border ? border_width : 0);
    painter.scale(1 / twips_.per_pixel(), 1 / twips_.per_pixel());
    paint_display_list(painter, canvas_.drawing(), palette());
    painted_revision_ = canvas_.drawing().revision;
}

}  // namespace qtfront
