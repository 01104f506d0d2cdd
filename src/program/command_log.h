#pragma once
// The error log of one maintainer command, errorlog.txt in the program
// folder: it is written out at the command's end and before each of its
// message boxes, and a write that failed is said once, after the command.

#include <string>
#include <string_view>

#include "database/error_log.h"
#include "platform/message_box.h"
#include "program/program.h"

namespace program {

class CommandLog : public database::ErrorLog {
public:
    // `found` completes "The problems that ... are not recorded there.".
    explicit CommandLog(Program& p, std::string_view found = "this import found in the raw data")
        : database::ErrorLog(p.folders.programdir, Kept::unwritten), p_(p), found_(found) {}
    ~CommandLog() {
        flush();
        if (!failure()) return;
        p_.host.msgbox("The error log " + path().string() + " could not be written (" + failure()->reason +
                           ").\nThe problems that " + found_ + " are not recorded there.",
                       platform::vbExclamation);
    }
    CommandLog(const CommandLog&) = delete;
    CommandLog& operator=(const CommandLog&) = delete;

private:
    Program& p_;
    std::string found_;
};

}  // namespace program
