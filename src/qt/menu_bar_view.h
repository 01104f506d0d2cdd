#pragma once
// Draws a form's menu models as the window's menu bar: a menu for every item
// with sub-items, an action for every other item, a separator for "-".

#include <QAction>
#include <QMenuBar>
#include <vector>

#include "platform/menu.h"

namespace qtfront {

class FormWindow;

class MenuBarView {
public:
    MenuBarView(const std::vector<platform::MenuItem*>& menus, FormWindow& window, QMenuBar* bar);
    void refresh();

private:
    struct Entry {
        platform::MenuItem* model;
        QAction* action;
    };
    void add(platform::MenuItem& item, QMenu* parent, QMenuBar* bar);

    FormWindow& window_;
    QMenuBar* bar_;
    std::vector<Entry> entries_;
};

}  // namespace qtfront
