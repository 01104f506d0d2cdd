#pragma once
// The progress display of a long run as any layer's procedure sees it: a
// caption, a bar set to a value, done, and a moment for the window system to
// draw and handle input. The main window's progress display implements it
// (ui/progress.h); ScriptedHost records it.

#include <string_view>

namespace platform {

class Progress {
public:
    Progress() = default;
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    virtual ~Progress() = default;

    // Shows the display with this caption; the bar keeps its width.
    virtual void caption(std::string_view text) = 0;
    // Sets the bar to the value, 33 twips a unit, so that 99 x done / total
    // fills it; a value of 0 or below empties it.
    virtual void set(double value) = 0;
    // Hides the display.
    virtual void done() = 0;
    // Lets the window system draw what changed and handle the input waiting.
    virtual void do_events() = 0;

    // A display that shows nothing, for runs without a window.
    [[nodiscard]] static Progress& none();
};

}  // namespace platform
