#pragma once
// Draws a form's menu models as the window's menu bar: a menu for every item
// with sub-items, an action for every other item, a separator for "-".
// A menu of the bar whose caption marks no access key gets the usual one
// (Alt+F for "File"): the first letter of its caption that no menu before
// it on the bar took, word starts first. The caption's text stays the same.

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
    // The bar's menu captions as drawn, with the access keys marked.
    [[nodiscard]] std::vector<QString> bar_texts() const;

    FormWindow& window_;
    QMenuBar* bar_;
    std::vector<Entry> entries_;
};

}  // namespace qtfront
