#pragma once
// The program on a real desktop: the Qt front end with a window for each
// form model, the Qt host, and the program state that Main fills. main.cpp
// runs it; the Qt smoke tests start it on a fixture program folder.

#include <thread>

#include "program/program.h"
#include "qt/frontend.h"
#include "qt/qt_host.h"

namespace app {

class QuentarApp {
public:
    // A QApplication must exist. A maintainers' start shows what author hides.
    explicit QuentarApp(program::StartupFolders folders, bool maintainer = false);

    // Runs Main as the first event, then the event loop until the program
    // ends (File > "Exit", closing the main window, or the start-up folder
    // search giving up); returns the exit code.
    int run();

    [[nodiscard]] program::Program& program() { return program_; }
    [[nodiscard]] qtfront::Frontend& frontend() { return frontend_; }
    [[nodiscard]] qtfront::QtHost& host() { return host_; }

private:
    qtfront::Frontend frontend_;
    qtfront::QtHost host_;
    program::Program program_;
    // Gives the load's tables and buffer their pages (joined first when the
    // application ends, before the tables go).
    std::jthread pages_;
    // Gives the heap's growth its pages during the start.
    std::jthread heap_pages_;
};

}  // namespace app
