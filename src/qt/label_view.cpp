#include "qt/label_view.h"

#include "qt/encoding.h"

namespace qtfront {

LabelView::LabelView(platform::Label& model, FormWindow& window, QWidget* parent)
    : ControlView(model, window), label_model_(model), label_(new QLabel(parent)) {
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void LabelView::refresh() {
    const platform::Label& m = label_model_;
    refresh_common(plain_caption(m.caption));
    refresh_appearance(m, QPalette::WindowText, QPalette::Window, m.back_style != 0);
    QString text = to_display(m.caption);
    if (label_->text() != text) label_->setText(text);
    Qt::Alignment align = Qt::AlignTop | (m.alignment == 1 ? Qt::AlignRight : m.alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
    if (label_->alignment() != align) label_->setAlignment(align);
    // A label wraps its caption at blanks unless its width is set to fit it.
    bool wrap = !m.auto_size || m.word_wrap;
    if (label_->wordWrap() != wrap) label_->setWordWrap(wrap);
    QFrame::Shape shape = m.border_style != 0 ? QFrame::Box : QFrame::NoFrame;
    if (label_->frameShape() != shape) {
        label_->setFrameShape(shape);
        label_->setFrameShadow(QFrame::Plain);
    }
}

}  // namespace qtfront
