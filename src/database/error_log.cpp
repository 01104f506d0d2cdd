/*
 * Gathers log lines in memory blocks and hands them to the file in batches. Appending fills the
 * last block and counts the bytes as pending; flush passes on what lies beyond the written
 * position, and the destructor flushes the rest.
 */
#include "database/error_log.h"

#include <algorithm>

#include "platform/paths.h"

namespace database {

ErrorLog::ErrorLog(std::string_view programdir, Kept kept)
    : file_(platform::join_path(programdir, "errorlog.txt")), kept_(kept) {}

ErrorLog::~ErrorLog() { flush(); }

void ErrorLog::add_block(std::size_t size) {
    // A line longer than kBatch, its CR LF counted, gets a block of its own size, so no line is
    // split.
    const std::size_t capacity = std::max(kBatch, size);
    blocks_.push_back({std::make_unique_for_overwrite<char[]>(capacity), 0, capacity});
}

void ErrorLog::errorlog(std::string_view line) { errorlog({line}); }

std::string_view ErrorLog::line(std::size_t i) const {
    const Place& p = starts_[i];
    return {blocks_[p.block].bytes.get() + p.start, p.length};
}

void ErrorLog::flush() {
    // Bytes pending mean at least one block exists, which the erase and back() below rely on.
    if (pending_ == 0) return;
    for (; written_block_ < blocks_.size(); ++written_block_, written_ = 0) {
        const Block& block = blocks_[written_block_];
        if (written_ < block.size) {
            platform::IoStatus status =
                file_.append(std::string_view(block.bytes.get() + written_, block.size - written_));
            if (status && !failure_) failure_ = std::move(status);
        }
        // The position stays inside the last block, since later lines may still be added to it.
        if (written_block_ + 1 == blocks_.size()) {
            written_ = block.size;
            break;
        }
    }
    pending_ = 0;
    if (kept_ == Kept::unwritten) {
        // The last block is emptied for the next lines; its memory stays.
        blocks_.erase(blocks_.begin(), blocks_.end() - 1);
        blocks_.back().size = 0;
        starts_.clear();
        written_block_ = 0;
        written_ = 0;
    }
}

}  // namespace database
