#pragma once
// Draws a list box model as a QListWidget. A user's click or keyboard move
// in a single-selection list is one click_item(); a change of a
// multiple-selection list is one user_select(). Scrolling writes the top
// index back.

#include <QListWidget>

#include "platform/list_box.h"
#include "qt/control_view.h"

namespace qtfront {

class ListBoxView : public ControlView {
public:
    ListBoxView(platform::ListBox& model, FormWindow& window, QWidget* parent);
    [[nodiscard]] QWidget* widget() const override { return list_; }
    void refresh() override;

private:
    void user_changed_selection();

    platform::ListBox& list_model_;
    QListWidget* list_;
    int applied_revision_ = -1;
    int applied_top_ = -1;
    bool mouse_down_ = false;
};

}  // namespace qtfront
