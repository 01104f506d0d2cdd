#include "quentar_app.h"

#include "program/startup.h"

namespace app {

QuentarApp::QuentarApp(program::StartupFolders folders, bool maintainer)
    : host_(frontend_), program_(host_, std::move(folders)) {
    program_.maintainer = maintainer;
    for (platform::Form* form : program_.forms()) frontend_.add(*form);
}

int QuentarApp::run() {
    return frontend_.run([this] { program::Main(program_); });
}

}  // namespace app
