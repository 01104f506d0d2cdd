#include "quentar_app.h"

#include "database/working_files.h"
#include "platform/memory_pages.h"
#include "program/startup.h"

namespace app {

QuentarApp::QuentarApp(program::StartupFolders folders, bool maintainer)
    : host_(frontend_), program_(host_, std::move(folders)) {
    program_.maintainer = maintainer;
    // The tables' storage is fresh from the system, and each of its pages
    // would stop the load at its first write: a thread gives them their
    // pages while the windows are made and the splash is painted. It
    // changes no byte, so the load may overlap it.
    pages_ = std::jthread([storage = database::load_storage(program_.tables)](std::stop_token stop) {
        for (std::span<const std::byte> bytes : storage) platform::populate_pages(bytes, stop);
    });
    for (platform::Form* form : program_.forms()) frontend_.add(*form);
}

int QuentarApp::run() {
    return frontend_.run([this] { program::Main(program_); });
}

}  // namespace app
