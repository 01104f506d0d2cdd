// Quentar: the start of the program. The program folder is the folder of
// the executable; the working files and states.prn are read from there.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "command_line.h"
#include "qt/encoding.h"
#include "quentar_app.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("quentar");
    app::CommandLine command = app::parse_command_line(QApplication::arguments());
    if (command.action != app::CommandLine::Action::run) {
        std::FILE* out = command.action == app::CommandLine::Action::error ? stderr : stdout;
        std::fputs(command.text.toLocal8Bit().constData(), out);
        return command.exit_code();
    }
    std::string folder = qtfront::to_path(QCoreApplication::applicationDirPath());
    std::error_code ec;
    std::string current = std::filesystem::current_path(ec).string();
    const char* home = std::getenv("HOME");
    app::QuentarApp quentar(program::StartupFolders{folder, program::fallback_folders(folder, current, home ? home : "")},
                            command.maintainer);
    return quentar.run();
}
