/*
 * Supplies a do-nothing progress display, so that code reporting progress needs no test for a
 * missing one.
 */
#include "platform/progress.h"

namespace platform {
namespace {

class NoProgress final : public Progress {
public:
    void caption(std::string_view) override {}
    void set(double) override {}
    void done() override {}
    void do_events() override {}
};

}  // namespace

Progress& Progress::none() {
    // Built on the first call and shared by all callers.
    static NoProgress none;
    return none;
}

}  // namespace platform
