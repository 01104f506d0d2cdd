/*
 * Mirrors a tree of menu models as Qt actions. The constructor walks the tree once through add,
 * which records each model with its action; refresh then copies caption, visibility, enabled and
 * checked state across. A triggered action goes through the frontend's dispatch to the model's
 * click. The entries are fixed at construction, so refresh makes no new actions.
 */
#include "qt/menu_bar_view.h"

#include <QMenu>

#include "qt/encoding.h"
#include "qt/form_window.h"
#include "qt/frontend.h"

namespace qtfront {

MenuBarView::MenuBarView(const std::vector<platform::MenuItem*>& menus, FormWindow& window, QMenuBar* bar)
    : window_(window), bar_(bar) {
    for (platform::MenuItem* item : menus) add(*item, nullptr, bar);
}

void MenuBarView::add(platform::MenuItem& item, QMenu* parent, QMenuBar* bar) {
    QAction* action = nullptr;
    if (!item.items().empty()) {
        auto* menu = parent != nullptr ? parent->addMenu(QString()) : bar->addMenu(QString());
        action = menu->menuAction();
        // Sub-items are recorded before their parent, yet the items of the bar keep their order
        // among themselves, which bar_texts and refresh count on.
        for (platform::MenuItem* sub : item.items()) add(*sub, menu, bar);
    } else if (item.separator()) {
        action = parent != nullptr ? parent->addSeparator() : bar->addSeparator();
    } else {
        action = parent != nullptr ? parent->addAction(QString()) : bar->addAction(QString());
        // The handler holds a reference to the item, so the model must outlive its action.
        QObject::connect(action, &QAction::triggered, action,
                         [this, &item] { window_.frontend().dispatch([&item] { item.click(); }); });
    }
    entries_.push_back({&item, action});
}

namespace {

// The caption's own access key, if it marks one ("&&" is a plain "&").
QChar marked_key(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return text[i + 1].toLower();
        // Steps past the second '&' of a pair: without this, "A&&B" would seem to mark 'b', though
        // it has no access key.
        ++i;
    }
    return {};
}

// The caption with an "&" before its first letter that is not taken, a
// letter that starts a word first; unchanged when every letter is taken.
QString with_access_key(const QString& text, QString& taken) {
    auto free_letter = [&](qsizetype i) { return text[i].isLetterOrNumber() && !taken.contains(text[i].toLower()); };
    qsizetype at = -1;
    for (qsizetype i = 0; i < text.size() && at < 0; ++i)
        if ((i == 0 || text[i - 1] == ' ') && free_letter(i)) at = i;
    for (qsizetype i = 0; i < text.size() && at < 0; ++i)
        if (free_letter(i)) at = i;
    if (at < 0) return text;
    taken += text[at].toLower();
    return text.left(at) + '&' + text.mid(at);
}

}  // namespace

std::vector<QString> MenuBarView::bar_texts() const {
    std::vector<QString> texts;
    QString taken;
    // Marked keys of the whole bar are gathered first, so a menu without one can't get a key that
    // a later menu marks: with "File" before "&Find", 'f' is taken and the first becomes "F&ile".
    for (const Entry& e : entries_)
        if (e.model->parent() == nullptr && !e.model->separator())
            if (QChar key = marked_key(to_unicode(e.model->caption)); !key.isNull()) taken += key;
    for (const Entry& e : entries_) {
        if (e.model->parent() != nullptr) continue;
        QString text = to_unicode(e.model->caption);
        texts.push_back(e.model->separator() || !marked_key(text).isNull() ? text : with_access_key(text, taken));
    }
    return texts;
}

void MenuBarView::refresh() {
    bool any_visible = false;
    std::vector<QString> bar_texts = this->bar_texts();
    std::size_t bar_index = 0;
    for (const Entry& e : entries_) {
        const platform::MenuItem& m = *e.model;
        // bar_texts holds one text for every bar item, separators included, so the index must
        // advance before the separator branch below.
        QString text = m.parent() == nullptr ? bar_texts[bar_index++] : to_unicode(m.caption);
        if (m.parent() == nullptr) any_visible = any_visible || m.visible;
        if (m.separator()) {
            e.action->setVisible(m.visible);
            continue;
        }
        if (e.action->text() != text) {
            e.action->setText(text);
            QString plain = to_unicode(m.caption);
            e.action->setToolTip(plain.remove('&'));
        }
        if (e.action->isVisible() != m.visible) e.action->setVisible(m.visible);
        if (e.action->isEnabled() != m.enabled) e.action->setEnabled(m.enabled);
        // Qt toggles a checkable action when it is clicked; this puts the model's value back. An
        // unchecked item is not checkable at all.
        if (m.checked != e.action->isChecked() || m.checked != e.action->isCheckable()) {
            e.action->setCheckable(m.checked);
            e.action->setChecked(m.checked);
        }
    }
    bar_->setVisible(any_visible);
}

}  // namespace qtfront
