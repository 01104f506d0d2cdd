#pragma once
// What a report writer tells of its progress: a caption, the share done so
// far and the end. The main window's progress display implements it; tests
// record it.

#include <string_view>

namespace estimate {

class Progress {
public:
    virtual ~Progress() = default;
    // Sets the caption of the progress label.
    virtual void caption(std::string_view text) = 0;
    // Shows the display (0) or moves its bar to p percent.
    virtual void value(double p) = 0;
    // Hides the display.
    virtual void done() = 0;
};

// A progress display that shows nothing.
class NoProgress final : public Progress {
public:
    void caption(std::string_view) override {}
    void value(double) override {}
    void done() override {}
};

}  // namespace estimate
