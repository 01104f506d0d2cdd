/*
 * Turns the argument list into one CommandLine: what to do, what to print, and whether the
 * maintainers' start was asked for. Nothing is printed and the process is not ended here; the
 * caller acts on the result. The checks run in a fixed order, help, version, unknown option, stray
 * argument, and the first that matches decides. When none matches, the action keeps its default,
 * run.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <algorithm>

#include "qt/encoding.h"
#include "ui/about_box.h"

namespace app {
namespace {

// The options that the toolkit's application takes out of the arguments
// itself, some with a value after them.
bool toolkit_option(const QString& name) {
    // Names stand without dashes, as unknownOptionNames() gives them, and must match exactly, case
    // included.
    static const QStringList names{"platform",
                                   "platformpluginpath",
                                   "platformtheme",
                                   "plugin",
                                   "qwindowgeometry",
                                   "qwindowicon",
                                   "qwindowtitle",
                                   "qmljsdebugger",
                                   "reverse",
                                   "session",
                                   "display",
                                   "geometry",
                                   "style",
                                   "stylesheet",
                                   "widgetcount",
                                   "name",
                                   "title",
                                   "visual",
                                   "nograb",
                                   "dograb",
                                   "sync"};
    return names.contains(name);
}

}  // namespace

CommandLine parse_command_line(const QStringList& arguments) {
    QCommandLineParser parser;
    // "-platform" is one option, as the toolkit reads it, not eight letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        "Estimates the mercury that coal-fired utility boiler units emitted in 1999 and evaluates mercury controls "
        "for one unit.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption maintainer(
        "maintainer",
        "Start with the maintainers' menus and controls shown: the imports, the full update, the unit "
        "control evaluation window and the maintainer reports.");
    parser.addOption(maintainer);

    CommandLine result;
    // Taken after the last option is added, since the text lists only the options registered so
    // far.
    const QString usage = parser.helpText();
    // Help and version win over a wrong option, as on most programs.
    const bool parsed = parser.parse(arguments);
    // parse() still records the options it knows when it returns false, so "--bogus --help" gives
    // the help. addHelpOption() registers "help-all" too but returns only the help option, hence
    // the look-up by name.
    if (parser.isSet(help) || parser.isSet("help-all")) {
        result.action = CommandLine::Action::help;
        result.text = usage;
    } else if (parser.isSet(version)) {
        result.action = CommandLine::Action::version;
        result.text = "quentar " + qtfront::to_unicode(std::string(ui::program_version)) + "\n";
    } else if (!parsed) {
        result.action = CommandLine::Action::error;
        result.text = "quentar: " + parser.errorText() + "\n" + usage;
        const QStringList unknown = parser.unknownOptionNames();
        // One toolkit name among the unknown ones is enough: "-platform offscreen" sets the flag,
        // "--bogus" alone leaves it false.
        result.maybe_toolkit = std::any_of(unknown.begin(), unknown.end(), toolkit_option);
    } else if (!parser.positionalArguments().isEmpty()) {
        result.action = CommandLine::Action::error;
        result.text = "quentar: unexpected argument '" + parser.positionalArguments().first() + "'.\n" + usage;
        result.maybe_toolkit = true;  // the value of a toolkit option, perhaps
    }
    // Set whatever the action is, so it has a meaning only when the action is run.
    result.maintainer = parser.isSet(maintainer);
    return result;
}

}  // namespace app
