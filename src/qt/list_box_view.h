#pragma once
// Draws a list box model as a QListWidget. Only a user's choice raises
// Click: in a single-selection list a mouse click on an item, a key the user
// presses that moves the current row, or Enter or Space on it, is one
// click_item(); in a multiple-selection list a change that the user's mouse
// or keys make is one user_select(). Qt's own moves (the first row made
// current on focus-in, a refill) and the refresh from the model raise
// nothing. Scrolling writes the top index back.

#include <QListWidget>

#include "platform/list_box.h"
#include "qt/control_view.h"

namespace qtfront {

class ListBoxView : public ControlView {
public:
    ListBoxView(platform::ListBox& model, FormWindow& window, QWidget* parent);
    [[nodiscard]] QWidget* widget() const override;
    void refresh() override;

private:
    class ChoiceList;
    void user_changed_selection();
    void user_pressed_key(int key, int row_before);

    platform::ListBox& list_model_;
    ChoiceList* list_;
    int applied_revision_ = -1;
    int applied_top_ = -1;
    int applied_index_ = -1;
};

}  // namespace qtfront
