#pragma once
// What a report writer tells of its progress: a caption, which shows the
// display, the bar's value, the end, and a moment for the window system.
// The main window's progress display implements it; tests record it.

#include <string_view>

namespace estimate {

class Progress {
public:
    virtual ~Progress() = default;
    // Shows the display with this caption.
    virtual void caption(std::string_view text) = 0;
    // Sets the bar so that 99 x done / total fills it.
    virtual void set(double value) = 0;
    // Hides the display.
    virtual void done() = 0;
    // Lets the window system draw what changed.
    virtual void do_events() = 0;
};

// A progress display that shows nothing.
class NoProgress final : public Progress {
public:
    void caption(std::string_view) override {}
    void set(double) override {}
    void done() override {}
    void do_events() override {}
};

}  // namespace estimate
