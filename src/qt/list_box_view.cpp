#include "qt/list_box_view.h"

#include <QEvent>
#include <QScrollBar>
#include <vector>

#include "qt/encoding.h"
#include "qt/event_hook.h"

namespace qtfront {

ListBoxView::ListBoxView(platform::ListBox& model, FormWindow& window, QWidget* parent)
    : ControlView(model, window), list_model_(model), list_(new QListWidget(parent)) {
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list_->setUniformItemSizes(true);
    // Items are often fixed-width names padded with blanks; a legacy list
    // clips them at its edge rather than marking them as cut.
    list_->setTextElideMode(Qt::ElideNone);
    list_->setSelectionMode(!model.multiple()            ? QAbstractItemView::SingleSelection
                            : model.multi_select == 1 ? QAbstractItemView::MultiSelection
                                                      : QAbstractItemView::ExtendedSelection);
    if (model.multiple()) {
        QObject::connect(list_, &QListWidget::itemSelectionChanged, list_, [this] { user_changed_selection(); });
    } else {
        // A mouse press moves the current row before the click arrives; the
        // click then raises the one Click. A keyboard move raises it at once.
        auto* hook = new EventHook(list_, [this](QObject*, QEvent* event) {
            if (event->type() == QEvent::MouseButtonPress) mouse_down_ = true;
            if (event->type() == QEvent::MouseButtonRelease) mouse_down_ = false;
            return false;
        });
        hook->watch(list_->viewport());
        QObject::connect(list_, &QListWidget::currentRowChanged, list_, [this](int row) {
            if (!mouse_down_ && row >= 0) dispatch([this, row] { list_model_.click_item(row); });
        });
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
    if (applied_revision_ != m.revision()) {
        applied_revision_ = m.revision();
        list_->clear();
        for (int i = 0; i < m.list_count(); ++i) list_->addItem(to_display(m.list(i)));
    }
    for (int i = 0; i < m.list_count(); ++i) {
        QListWidgetItem* item = list_->item(i);
        if (item->isSelected() != m.selected(i)) item->setSelected(m.selected(i));
    }
    if (list_->currentRow() != m.list_index())
        list_->setCurrentRow(m.list_index(), m.multiple() ? QItemSelectionModel::NoUpdate
                                                          : QItemSelectionModel::ClearAndSelect);
    if (applied_top_ != m.top_index) {
        applied_top_ = m.top_index;
        list_->verticalScrollBar()->setValue(m.top_index);
    }
}

}  // namespace qtfront
