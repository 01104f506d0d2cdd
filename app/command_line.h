#pragma once
// The command line: --help and --version print their text and end the
// program with 0 (even beside a wrong option); an unknown option or a stray
// argument prints a one-line error and the usage and ends it with 2;
// --maintainer starts the maintainers' program, with what author hides shown.

#include <QString>
#include <QStringList>

namespace app {

struct CommandLine {
    enum class Action { run, help, version, error };
    Action action = Action::run;
    bool maintainer = false;
    // An error that the toolkit's own options (-platform offscreen) may
    // explain: read before the toolkit takes them out, the arguments give no
    // verdict yet.
    bool maybe_toolkit = false;
    // What to print: the usage for help, "quentar 3.0.0" for version, the
    // error line and the usage for an error.
    QString text;
    // The exit code when the program does not run.
    [[nodiscard]] int exit_code() const { return action == Action::error ? 2 : 0; }
};

// Reads the arguments, the program's name first (as
// QCoreApplication::arguments() gives them, the toolkit's own options taken out).
[[nodiscard]] CommandLine parse_command_line(const QStringList& arguments);

}  // namespace app
