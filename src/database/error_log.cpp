#include "database/error_log.h"

#include "platform/paths.h"

namespace database {

namespace {

// Lines are written once this much has gathered.
constexpr std::size_t kBatch = 64 * 1024;

}  // namespace

ErrorLog::ErrorLog(std::string_view programdir) : file_(platform::join_path(programdir, "errorlog.txt")) {}

ErrorLog::~ErrorLog() { flush(); }

void ErrorLog::errorlog(std::string_view line) {
    lines_.emplace_back(line);
    pending_ += line;
    pending_ += "\r\n";
    if (pending_.size() >= kBatch) flush();
}

void ErrorLog::flush() {
    if (pending_.empty()) return;
    platform::IoStatus status = file_.append(pending_);
    pending_.clear();
    if (status && !failure_) failure_ = std::move(status);
}

}  // namespace database
