#include "command_line.h"

#include <QCommandLineParser>

#include "qt/encoding.h"
#include "ui/about_box.h"

namespace app {

CommandLine parse_command_line(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Estimates the mercury that coal-fired utility boiler units emitted in 1999 and evaluates mercury controls "
        "for one unit.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption maintainer(
        "maintainer", "Start with the maintainers' menus and controls shown: the imports, the full update, the unit "
                      "control evaluation window and the maintainer reports.");
    parser.addOption(maintainer);

    CommandLine result;
    const QString usage = parser.helpText();
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::error;
        result.text = "quentar: " + parser.errorText() + "\n" + usage;
    } else if (!parser.positionalArguments().isEmpty()) {
        result.action = CommandLine::Action::error;
        result.text = "quentar: unexpected argument '" + parser.positionalArguments().first() + "'.\n" + usage;
    } else if (parser.isSet(help) || parser.isSet("help-all")) {
        result.action = CommandLine::Action::help;
        result.text = usage;
    } else if (parser.isSet(version)) {
        result.action = CommandLine::Action::version;
        result.text = "quentar " + qtfront::to_unicode(std::string(ui::program_version)) + "\n";
    }
    result.maintainer = parser.isSet(maintainer);
    return result;
}

}  // namespace app
