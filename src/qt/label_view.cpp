#include "qt/label_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "qt/encoding.h"

namespace qtfront {

class LabelView::ClickableLabel : public QLabel {
public:
    ClickableLabel(LabelView& view, QWidget* parent) : QLabel(parent), view_(view) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        int key = event->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            view_.dispatch([this] { view_.model().click(); });
            return;
        }
        QLabel::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!hasFocus()) return;
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = contentsRect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }

private:
    LabelView& view_;
};

QWidget* LabelView::widget() const { return label_; }

LabelView::LabelView(platform::Label& model, FormWindow& window, QWidget* parent)
    : ControlView(model, window), label_model_(model), label_(new ClickableLabel(*this, parent)) {
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void LabelView::refresh() {
    const platform::Label& m = label_model_;
    refresh_common(plain_caption(m.caption));
    refresh_appearance(m, QPalette::WindowText, QPalette::Window, m.back_style != 0);
    Qt::FocusPolicy focus = m.Click ? Qt::StrongFocus : Qt::NoFocus;
    if (label_->focusPolicy() != focus) label_->setFocusPolicy(focus);
    // A label wraps its caption at blanks unless its width is set to fit it.
    bool wrap = !m.auto_size || m.word_wrap;
    QString text = to_display(m.caption);
    // Blanks that end a wrapped caption draw nothing; Qt would break the
    // line before the last word to make room for them.
    if (wrap)
        while (text.endsWith(' ')) text.chop(1);
    if (label_->text() != text) label_->setText(text);
    Qt::Alignment align = Qt::AlignTop | (m.alignment == 1   ? Qt::AlignRight
                                          : m.alignment == 2 ? Qt::AlignHCenter
                                                             : Qt::AlignLeft);
    if (label_->alignment() != align) label_->setAlignment(align);
    if (label_->wordWrap() != wrap) label_->setWordWrap(wrap);
    // A label sized to its caption keeps one line as long as the caption.
    if (m.auto_size && !m.word_wrap) {
        int fit = label_->fontMetrics().horizontalAdvance(text) + 2 * label_->frameWidth() + 2;
        if (label_->width() < fit) label_->resize(fit, label_->height());
    }
    QFrame::Shape shape = m.border_style != 0 ? QFrame::Box : QFrame::NoFrame;
    if (label_->frameShape() != shape) {
        label_->setFrameShape(shape);
        label_->setFrameShadow(QFrame::Plain);
    }
}

}  // namespace qtfront
