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
        for (platform::MenuItem* sub : item.items()) add(*sub, menu, bar);
    } else if (item.separator()) {
        action = parent != nullptr ? parent->addSeparator() : bar->addSeparator();
    } else {
        action = parent != nullptr ? parent->addAction(QString()) : bar->addAction(QString());
        QObject::connect(action, &QAction::triggered, action,
                         [this, &item] { window_.frontend().dispatch([&item] { item.click(); }); });
    }
    entries_.push_back({&item, action});
}

void MenuBarView::refresh() {
    bool any_visible = false;
    for (const Entry& e : entries_) {
        const platform::MenuItem& m = *e.model;
        if (m.parent() == nullptr) any_visible = any_visible || m.visible;
        if (m.separator()) {
            e.action->setVisible(m.visible);
            continue;
        }
        QString text = to_unicode(m.caption);
        if (e.action->text() != text) {
            e.action->setText(text);
            QString plain = text;
            e.action->setToolTip(plain.remove('&'));
        }
        if (e.action->isVisible() != m.visible) e.action->setVisible(m.visible);
        if (e.action->isEnabled() != m.enabled) e.action->setEnabled(m.enabled);
        if (m.checked != e.action->isChecked() || m.checked != e.action->isCheckable()) {
            e.action->setCheckable(m.checked);
            e.action->setChecked(m.checked);
        }
    }
    bar_->setVisible(any_visible);
}

}  // namespace qtfront
