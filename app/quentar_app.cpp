#include "quentar_app.h"

#include "ui/startup.h"

namespace app {

QuentarApp::QuentarApp(ui::StartupFolders folders) : host_(frontend_), program_(host_, std::move(folders)) {
    for (platform::Form* form : program_.forms()) frontend_.add(*form);
}

int QuentarApp::run() {
    return frontend_.run([this] { ui::Main(program_); });
}

}  // namespace app
