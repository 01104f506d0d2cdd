/*
 * Keeps a text box model and its Qt editor in step both ways. The constructor reads multi_line
 * once and makes one editor, so exactly one of line_ and lines_ is set for the life of the view.
 * Edits reach the model through dispatch() as CP1252 text, and refresh() carries the model's state
 * back to the editor.
 */
#include "qt/text_box_view.h"

#include "qt/encoding.h"

namespace qtfront {

TextBoxView::TextBoxView(platform::TextBox& model, FormWindow& window, QWidget* parent)
    : ControlView(model, window), text_model_(model) {
    if (model.multi_line) {
        lines_ = new QPlainTextEdit(parent);
        QObject::connect(lines_, &QPlainTextEdit::textChanged, lines_, [this] {
            QString text = lines_->toPlainText().replace('\n', "\r\n");
            dispatch([this, text] { text_model_.set_text(to_cp1252(text)); });
        });
    } else {
        line_ = new QLineEdit(parent);
        // textEdited is raised by the user's edits but not by setText, so a refresh does not come
        // back here as an edit.
        QObject::connect(line_, &QLineEdit::textEdited, line_, [this](const QString& text) {
            dispatch([this, text] { text_model_.set_text(to_cp1252(text)); });
        });
    }
}

QWidget* TextBoxView::widget() const {
    if (line_ != nullptr) return line_;
    return lines_;
}

void TextBoxView::refresh() {
    const platform::TextBox& m = text_model_;
    refresh_common(name_without_caption());
    refresh_appearance(m, QPalette::Text, QPalette::Base, true);
    QString text = to_display(m.text());
    if (line_ != nullptr) {
        // setText moves the cursor to the end and drops the selection, so equal text is left
        // alone.
        if (line_->text() != text) line_->setText(text);
        if (line_->isReadOnly() != m.locked) line_->setReadOnly(m.locked);
        // A limit of 0 or less means none was set, and QLineEdit's own default of 32767 applies.
        int max = m.max_length > 0 ? m.max_length : 32767;
        if (line_->maxLength() != max) line_->setMaxLength(max);
        Qt::Alignment align = m.alignment == 1 ? Qt::AlignRight : m.alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
        if ((line_->alignment() & Qt::AlignHorizontal_Mask) != align) line_->setAlignment(align | Qt::AlignVCenter);
        if (line_->hasFrame() != (m.border_style != 0)) line_->setFrame(m.border_style != 0);
    } else {
        QString shown = QString(text).replace("\r\n", "\n");
        if (lines_->toPlainText() != shown) lines_->setPlainText(shown);
        if (lines_->isReadOnly() != m.locked) lines_->setReadOnly(m.locked);
    }
}

}  // namespace qtfront
