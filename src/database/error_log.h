#pragma once
// The error log: a text file, errorlog.txt in the program folder, to which the
// data import appends one line per problem it finds in the data. One object
// serves one command: it keeps the file open while it lives and writes the
// lines in batches, so that logging a line costs about as much as copying it.

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io_error.h"
#include "platform/log.h"

namespace database {

class ErrorLog {
public:
    // The lines appended so far, as views valid while the log lives.
    class Lines {
    public:
        class iterator {
        public:
            using iterator_category = std::random_access_iterator_tag;
            using value_type = std::string_view;
            using difference_type = std::ptrdiff_t;
            using pointer = void;
            using reference = std::string_view;

            iterator() = default;
            iterator(const ErrorLog* log, std::size_t i) : log_(log), i_(i) {}
            std::string_view operator*() const { return log_->line(i_); }
            std::string_view operator[](difference_type n) const {
                return log_->line(i_ + static_cast<std::size_t>(n));
            }
            iterator& operator++() {
                ++i_;
                return *this;
            }
            iterator operator++(int) {
                iterator old = *this;
                ++i_;
                return old;
            }
            iterator& operator--() {
                --i_;
                return *this;
            }
            iterator operator--(int) {
                iterator old = *this;
                --i_;
                return old;
            }
            iterator& operator+=(difference_type n) {
                i_ += static_cast<std::size_t>(n);
                return *this;
            }
            iterator& operator-=(difference_type n) {
                i_ -= static_cast<std::size_t>(n);
                return *this;
            }
            friend iterator operator+(iterator it, difference_type n) { return it += n; }
            friend iterator operator+(difference_type n, iterator it) { return it += n; }
            friend iterator operator-(iterator it, difference_type n) { return it -= n; }
            friend difference_type operator-(const iterator& a, const iterator& b) {
                return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
            }
            friend bool operator==(const iterator& a, const iterator& b) { return a.i_ == b.i_; }
            friend auto operator<=>(const iterator& a, const iterator& b) { return a.i_ <=> b.i_; }

        private:
            const ErrorLog* log_ = nullptr;
            std::size_t i_ = 0;
        };

        explicit Lines(const ErrorLog& log) : log_(log) {}
        [[nodiscard]] std::size_t size() const { return log_.starts_.size(); }
        [[nodiscard]] bool empty() const { return log_.starts_.empty(); }
        [[nodiscard]] std::string_view operator[](std::size_t i) const { return log_.line(i); }
        [[nodiscard]] iterator begin() const { return {&log_, 0}; }
        [[nodiscard]] iterator end() const { return {&log_, size()}; }

    private:
        const ErrorLog& log_;
    };

    // Whether the log keeps every line for `lines()` (the tests read them)
    // or only the lines not yet written (a command of the program, which
    // reads none back and so needs no memory for a long log).
    enum class Kept { all, unwritten };

    // The log errorlog.txt in `programdir`. Nothing is opened until a line
    // is written.
    explicit ErrorLog(std::string_view programdir, Kept kept = Kept::all);
    // Writes what is still held back.
    ~ErrorLog();
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    // Adds one line and keeps it. The line reaches the file at the next
    // flush, at the latest when the object ends.
    void errorlog(std::string_view line);
    // Adds one line made of the parts, without building it first. In line,
    // so that the copies of the fixed parts of a line are made in line too.
    void errorlog(std::initializer_list<std::string_view> parts) {
        std::size_t size = 2;
        for (std::string_view part : parts) size += part.size();
        if (blocks_.empty() || blocks_.back().size + size > blocks_.back().capacity) add_block(size);
        Block& block = blocks_.back();
        const std::size_t start = block.size;
        char* out = block.bytes.get() + start;
        for (std::string_view part : parts) {
            if (!part.empty()) std::memcpy(out, part.data(), part.size());
            out += part.size();
        }
        out[0] = '\r';
        out[1] = '\n';
        block.size = start + size;
        starts_.push_back({blocks_.size() - 1, start, size - 2});
        pending_ += size;
        if (pending_ >= kBatch) flush();
    }
    // Writes the lines held back. A failed write is kept in `failure()`; its
    // lines stay in `lines()` and later lines are still tried.
    void flush();

    [[nodiscard]] const std::filesystem::path& path() const { return file_.path(); }
    // Every line appended through this object, in order (with
    // Kept::unwritten, those not yet written).
    [[nodiscard]] Lines lines() const { return Lines(*this); }
    // The first write that failed, if any (known after a flush).
    [[nodiscard]] const platform::IoStatus& failure() const { return failure_; }

private:
    // Lines are written once this much has gathered.
    static constexpr std::size_t kBatch = 64 * 1024;

    // Where a line lies: its block, its start in the block and its length
    // without the line end.
    struct Place {
        std::size_t block, start, length;
    };
    // Bytes gathered for the file: the first `size` of `capacity` are used.
    // They are never cleared before use (a line is copied straight in).
    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
        std::size_t capacity = 0;
    };
    [[nodiscard]] std::string_view line(std::size_t i) const;
    // A new last block with room for at least `size` bytes.
    void add_block(std::size_t size);

    platform::AppendFile file_;
    Kept kept_;
    // Every line, each ended by CR LF, in blocks that never move once filled,
    // so that the lines are not copied as the log grows.
    std::vector<Block> blocks_;
    std::vector<Place> starts_;
    std::size_t written_block_ = 0;  // the file has been given the blocks before
    std::size_t written_ = 0;        // this one and its first bytes
    std::size_t pending_ = 0;        // bytes not yet given to the file
    platform::IoStatus failure_;
};

}  // namespace database
