#include "database/error_log.h"

#include <algorithm>

#include "platform/paths.h"

namespace database {

namespace {

// Lines are written once this much has gathered.
constexpr std::size_t kBatch = 64 * 1024;

}  // namespace

ErrorLog::ErrorLog(std::string_view programdir, Kept kept)
    : file_(platform::join_path(programdir, "errorlog.txt")), kept_(kept) {}

ErrorLog::~ErrorLog() { flush(); }

std::string& ErrorLog::room(std::size_t size) {
    if (blocks_.empty() || blocks_.back().size() + size > blocks_.back().capacity()) {
        blocks_.emplace_back();
        blocks_.back().reserve(std::max(kBatch, size));
    }
    return blocks_.back();
}

void ErrorLog::errorlog(std::string_view line) {
    std::string& block = room(line.size() + 2);
    const std::size_t start = block.size();
    block += line;
    end_line(blocks_.size() - 1, start);
}

void ErrorLog::errorlog(std::initializer_list<std::string_view> parts) {
    std::size_t size = 2;
    for (std::string_view part : parts) size += part.size();
    std::string& block = room(size);
    const std::size_t start = block.size();
    // Within the block's capacity, so the lines already there stay put.
    block.resize(start + size - 2);
    char* out = block.data() + start;
    for (std::string_view part : parts) out = std::copy(part.begin(), part.end(), out);
    end_line(blocks_.size() - 1, start);
}

void ErrorLog::end_line(std::size_t b, std::size_t start) {
    std::string& block = blocks_[b];
    starts_.push_back({b, start, block.size() - start});
    block += "\r\n";
    pending_ += block.size() - start;
    if (pending_ >= kBatch) flush();
}

std::string_view ErrorLog::line(std::size_t i) const {
    const Place& p = starts_[i];
    return std::string_view(blocks_[p.block]).substr(p.start, p.length);
}

void ErrorLog::flush() {
    if (pending_ == 0) return;
    for (; written_block_ < blocks_.size(); ++written_block_, written_ = 0) {
        const std::string& block = blocks_[written_block_];
        if (written_ < block.size()) {
            platform::IoStatus status = file_.append(std::string_view(block).substr(written_));
            if (status && !failure_) failure_ = std::move(status);
        }
        if (written_block_ + 1 == blocks_.size()) {
            written_ = block.size();
            break;
        }
    }
    pending_ = 0;
    if (kept_ == Kept::unwritten) {
        // The last block is emptied for the next lines; its memory stays.
        blocks_.erase(blocks_.begin(), blocks_.end() - 1);
        blocks_.back().clear();
        starts_.clear();
        written_block_ = 0;
        written_ = 0;
    }
}

}  // namespace database
