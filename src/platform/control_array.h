#pragma once
// A control array: controls of one kind sharing a name, told apart by their
// index (Label3(0) to Label3(17)). The elements join the form in index order.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class Form;

template <class T>
class ControlArray {
public:
    // Elements first to first + count - 1.
    ControlArray(Form& form, const std::string& name, int count, int first = 0) : first_(first) {
        for (int i = 0; i < count; ++i) elements_.push_back(std::make_unique<T>(form, name, first + i));
    }

    // The element of that index; an index outside the array throws
    // std::out_of_range, as the legacy "control array element does not exist".
    [[nodiscard]] T& operator[](int index) const {
        if (index < first_ || index >= first_ + count())
            throw std::out_of_range("control array element does not exist");
        return *elements_[static_cast<std::size_t>(index - first_)];
    }

    [[nodiscard]] int count() const { return static_cast<int>(elements_.size()); }
    [[nodiscard]] int lbound() const { return first_; }
    [[nodiscard]] int ubound() const { return first_ + count() - 1; }

    class iterator {
    public:
        using base = typename std::vector<std::unique_ptr<T>>::const_iterator;
        explicit iterator(base it) : it_(it) {}
        T& operator*() const { return **it_; }
        T* operator->() const { return it_->get(); }
        iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const iterator&) const = default;

    private:
        base it_;
    };
    [[nodiscard]] iterator begin() const { return iterator(elements_.begin()); }
    [[nodiscard]] iterator end() const { return iterator(elements_.end()); }

private:
    int first_;
    std::vector<std::unique_ptr<T>> elements_;
};

}  // namespace platform
