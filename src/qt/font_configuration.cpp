#include "qt/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <thread>

#include "platform/processor.h"

namespace qtfront {
namespace {

// Two threads that read the configuration at once would each read it
// whole, and one of them would throw its copy away: the second waits for
// the first.
struct Reader {
    std::mutex guard;
    std::jthread thread;
    bool started = false;
};

Reader& reader() {
    static Reader r;
    return r;
}

}  // namespace

void start_reading_font_configuration() {
    Reader& r = reader();
    std::lock_guard<std::mutex> lock(r.guard);
    if (r.started) return;
    r.started = true;
    // The reading takes longer than the toolkit's own start, which would
    // otherwise share its processor with it and wait.
    r.thread = std::jthread([starter = platform::current_processor()] {
        platform::avoid_processor(starter);
        FcInit();
    });
}

void wait_for_font_configuration() {
    Reader& r = reader();
    std::lock_guard<std::mutex> lock(r.guard);
    if (r.thread.joinable()) r.thread.join();
}

}  // namespace qtfront
