#pragma once
// The base of the widgets that draw control models. A view builds its widget
// once, sends the user's input into its model (through the front end, which
// then refreshes every window), and brings the widget up to date from the
// model in refresh(), which runs with the widget's signals blocked. A view
// keeps no state the model lacks, only what it last applied.

#include <QPalette>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/control.h"
#include "platform/display_list.h"

namespace qtfront {

class FormWindow;

class ControlView {
public:
    ControlView(platform::Control& model, FormWindow& window);
    virtual ~ControlView() = default;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    [[nodiscard]] platform::Control& model() const { return model_; }
    [[nodiscard]] virtual QWidget* widget() const = 0;
    // Brings the widget up to date from the model.
    virtual void refresh() = 0;
    // True when the widget raises Click itself (buttons, lists, boxes); for
    // the others (labels, pictures, frames) a mouse release raises it.
    [[nodiscard]] virtual bool clicks_itself() const { return true; }
    // Where the controls it contains go; only frames and picture boxes hold any.
    [[nodiscard]] virtual QWidget* inside() const { return widget(); }

protected:
    // Runs the model's event, then every window is refreshed.
    void dispatch(const std::function<void()>& event) const;
    // Place, size, visibility, enabled state, tip, accessible name and
    // mouse pointer.
    void refresh_common(const QString& accessible_name);
    // Font and colours, where they changed: the fore colour into the text
    // role, the back colour into the background role (filled when opaque).
    void refresh_appearance(const platform::Appearance& appearance, QPalette::ColorRole text_role,
                            QPalette::ColorRole back_role, bool opaque);
    // The caption for an accessible name: without the "&" that marks an
    // access key (a doubled "&" stands for itself).
    [[nodiscard]] static QString plain_caption(const std::string& caption);
    // The widget's accessible name when it has no caption: its tip, else its name.
    [[nodiscard]] QString name_without_caption() const;

    FormWindow& window_;
    platform::Control& model_;

private:
    std::optional<platform::Appearance> applied_appearance_;
    bool applied_opaque_ = false;
    int applied_pointer_ = -1;
};

}  // namespace qtfront
