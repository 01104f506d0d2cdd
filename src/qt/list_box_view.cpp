#include "qt/list_box_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <vector>

#include "qt/encoding.h"

namespace qtfront {

// The widget tells its view which changes come from the user's own mouse
// button or key; everything else it does is Qt's or the refresh's.
class ListBoxView::ChoiceList : public QListWidget {
public:
    ChoiceList(ListBoxView& view, QWidget* parent) : QListWidget(parent), view_(view) {}

    [[nodiscard]] bool in_user_input() const { return user_input_ > 0; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (move_caret_only(event)) return;
        int before = currentRow();
        ++user_input_;
        QListWidget::keyPressEvent(event);
        --user_input_;
        view_.user_pressed_key(event->key(), before);
    }
    void mousePressEvent(QMouseEvent* event) override {
        as_user([&] { QListWidget::mousePressEvent(event); });
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        as_user([&] { QListWidget::mouseMoveEvent(event); });
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        as_user([&] { QListWidget::mouseReleaseEvent(event); });
    }

private:
    // Ctrl with a moving key moves the caret without picking.
    bool move_caret_only(QKeyEvent* event) {
        if (!(event->modifiers() & Qt::ControlModifier)) return false;
        CursorAction action;
        switch (event->key()) {
            case Qt::Key_Up: action = MoveUp; break;
            case Qt::Key_Down: action = MoveDown; break;
            case Qt::Key_Home: action = MoveHome; break;
            case Qt::Key_End: action = MoveEnd; break;
            case Qt::Key_PageUp: action = MovePageUp; break;
            case Qt::Key_PageDown: action = MovePageDown; break;
            default: return false;
        }
        QModelIndex next = moveCursor(action, Qt::NoModifier);
        if (next.isValid()) {
            selectionModel()->setCurrentIndex(next, QItemSelectionModel::NoUpdate);
            scrollTo(next);
        }
        return true;
    }

    template <class F>
    void as_user(F&& f) {
        ++user_input_;
        f();
        --user_input_;
    }

    ListBoxView& view_;
    int user_input_ = 0;
};

QWidget* ListBoxView::widget() const { return list_; }

ListBoxView::ListBoxView(platform::ListBox& model, FormWindow& window, QWidget* parent)
    : ControlView(model, window), list_model_(model), list_(new ChoiceList(*this, parent)) {
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list_->setUniformItemSizes(true);
    // Items are often fixed-width names padded with blanks; a legacy list
    // clips them at its edge rather than marking them as cut.
    list_->setTextElideMode(Qt::ElideNone);
    list_->setSelectionMode(!model.multiple()         ? QAbstractItemView::SingleSelection
                            : model.multi_select == 1 ? QAbstractItemView::MultiSelection
                                                      : QAbstractItemView::ExtendedSelection);
    if (model.multiple()) {
        QObject::connect(list_, &QListWidget::itemSelectionChanged, list_, [this] {
            if (list_->in_user_input()) user_changed_selection();
        });
    } else {
        QObject::connect(list_, &QListWidget::clicked, list_, [this](const QModelIndex& index) {
            int row = index.row();
            dispatch([this, row] { list_model_.click_item(row); });
        });
    }
    QObject::connect(list_, &QListWidget::itemDoubleClicked, list_,
                     [this](QListWidgetItem*) { dispatch([this] { platform::raise(list_model_.DblClick); }); });
    QObject::connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, list_, [this](int top) {
        list_model_.top_index = top;
        applied_top_ = top;
    });
}

// A key that moved the selection picks the new row; Enter and Space pick
// the row the caret is on. Ctrl with an arrow moves the caret alone, so a
// keyboard user reaches any entry of a list that closes on its pick.
void ListBoxView::user_pressed_key(int key, int row_before) {
    if (list_model_.multiple()) return;
    int row = list_->currentRow();
    if (row < 0) return;
    bool picks = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    bool moved = row != row_before && list_->item(row)->isSelected();
    if (picks || moved) dispatch([this, row] { list_model_.click_item(row); });
}

void ListBoxView::user_changed_selection() {
    std::vector<bool> selection(static_cast<std::size_t>(list_->count()));
    for (int i = 0; i < list_->count(); ++i) selection[static_cast<std::size_t>(i)] = list_->item(i)->isSelected();
    int caret = list_->currentRow();
    dispatch([this, selection, caret] { list_model_.user_select(selection, caret); });
}

void ListBoxView::refresh() {
    const platform::ListBox& m = list_model_;
    refresh_common(name_without_caption());
    refresh_appearance(m, QPalette::Text, QPalette::Base, true);
    const bool refilled = applied_revision_ != m.revision();
    if (refilled) {
        applied_revision_ = m.revision();
        list_->clear();
        // One insertion for all the entries: the view lays out its rows once.
        QStringList entries;
        entries.reserve(m.list_count());
        for (int i = 0; i < m.list_count(); ++i) entries.append(to_display(m.list(i)));
        list_->addItems(entries);
    }
    for (int i = 0; i < m.list_count(); ++i) {
        QListWidgetItem* item = list_->item(i);
        if (item->isSelected() != m.selected(i)) item->setSelected(m.selected(i));
    }
    // The caret follows the model's index when that changes; otherwise it
    // stays where the user (or the focus) put it.
    if (refilled || applied_index_ != m.list_index()) {
        applied_index_ = m.list_index();
        if (m.list_index() < 0 && !m.multiple())
            list_->clearSelection();
        else if (list_->currentRow() != m.list_index())
            list_->setCurrentRow(m.list_index(),
                                 m.multiple() ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect);
    }
    if (applied_top_ != m.top_index) {
        applied_top_ = m.top_index;
        list_->verticalScrollBar()->setValue(m.top_index);
    }
}

}  // namespace qtfront
