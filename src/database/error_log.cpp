#include "database/error_log.h"

#include "platform/log.h"
#include "platform/paths.h"

namespace database {

ErrorLog::ErrorLog(std::string_view programdir)
    : path_(platform::join_path(programdir, "errorlog.txt")) {}

void ErrorLog::errorlog(std::string_view line) {
    lines_.emplace_back(line);
    platform::IoStatus status = platform::append_line(path_, line);
    if (status && !failure_) failure_ = std::move(status);
}

}  // namespace database
