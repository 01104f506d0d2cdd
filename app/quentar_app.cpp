#include "quentar_app.h"

#include "database/working_files.h"
#include "platform/memory_pages.h"
#include "platform/processor.h"
#include "program/startup.h"

namespace app {

QuentarApp::QuentarApp(program::StartupFolders folders, bool maintainer)
    : host_(frontend_), program_(host_, std::move(folders)) {
    program_.maintainer = maintainer;
    // The tables' storage is fresh from the system, and each of its pages
    // would stop the load at its first write: a thread gives them their
    // pages while the windows are made and the splash is painted. It
    // changes no byte, so the load may overlap it. Like every thread that
    // helps the start, it keeps off the processor of the start itself.
    pages_ = std::jthread([storage = database::load_storage(program_.tables),
                           starter = platform::current_processor()](std::stop_token stop) {
        platform::avoid_processor(starter);
        for (std::span<const std::byte> bytes : storage) platform::populate_pages(bytes, stop);
    });
    // The windows, the splash and the first paint then take some megabytes
    // of fresh heap, and the first write to each of its pages stops the
    // start for a while: another thread gives the heap's growth its pages as
    // it comes, most of them before they are written, until the heap stops
    // growing.
    heap_pages_ = std::jthread([starter = platform::current_processor()](std::stop_token stop) {
        platform::avoid_processor(starter);
        platform::populate_heap_growth(std::chrono::microseconds(100), std::chrono::milliseconds(500), stop);
    });
    for (platform::Form* form : program_.forms()) frontend_.add(*form);
}

int QuentarApp::run() {
    return frontend_.run([this] { program::Main(program_); });
}

}  // namespace app
