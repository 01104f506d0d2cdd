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
#include "qt/font_configuration.h"
#include "quentar_app.h"

namespace {

int print(const app::CommandLine& command) {
    std::FILE* out = command.action == app::CommandLine::Action::error ? stderr : stdout;
    std::fputs(command.text.toLocal8Bit().constData(), out);
    return command.exit_code();
}

}  // namespace

int main(int argc, char** argv) {
    {
        // The command line is answered before the display is opened, so
        // --help, --version and a wrong option need none; an error that the
        // toolkit's own options (-platform) may explain waits until the
        // application below has taken them out.
        QCoreApplication reader(argc, argv);
        app::CommandLine early = app::parse_command_line(QCoreApplication::arguments());
        if (early.action != app::CommandLine::Action::run && !early.maybe_toolkit) return print(early);
    }
    qtfront::start_reading_font_configuration();
    QApplication application(argc, argv);
    QApplication::setApplicationName("quentar");
    app::CommandLine command = app::parse_command_line(QApplication::arguments());
    if (command.action != app::CommandLine::Action::run) return print(command);
    std::string folder = qtfront::to_path(QCoreApplication::applicationDirPath());
    std::error_code ec;
    std::string current = std::filesystem::current_path(ec).string();
    const char* home = std::getenv("HOME");
    app::QuentarApp quentar(
        program::StartupFolders{folder, program::fallback_folders(folder, current, home ? home : "")},
        command.maintainer);
    return quentar.run();
}
