#pragma once
// A form model of type F, drawn by the Qt front end and shown, for a test
// that drives its widgets and reads back its model.

#include <gtest/gtest.h>

#include "platform/control.h"
#include "qt/form_window.h"
#include "qt/frontend.h"
#include "qt_app.h"

namespace qttest {

template <class F>
class ShownForm : public ::testing::Test {
protected:
    ShownForm() {
        app();
        frontend.add(form);
        frontend.dispatch([this] { form.show(); });
        window = frontend.window(form);
    }

    // The widget that draws control c, as a W; nullptr for another kind.
    template <class W>
    W* widget(const platform::Control& c) {
        return dynamic_cast<W*>(window->widget_of(c));
    }

    F form;
    qtfront::Frontend frontend;
    qtfront::FormWindow* window = nullptr;
};

}  // namespace qttest
