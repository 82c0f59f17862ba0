#pragma once
// An ordered array of Ref objects that retains what it holds: adding retains, removing and
// destruction release. Used for children lists, menu items and the games' object arrays.
#include "engine/core/Ref.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

template <class T> class Vector {
public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    Vector() = default;
    Vector(std::initializer_list<T> items) {
        for (T item : items) {
            pushBack(item);
        }
    }
    Vector(const Vector& o) : data_(o.data_) { retainAll(); }
    Vector(Vector&& o) noexcept : data_(std::move(o.data_)) { o.data_.clear(); }
    ~Vector() { clear(); }
    Vector& operator=(const Vector& o) {
        if (this != &o) {
            Vector tmp(o);
            std::swap(data_, tmp.data_);
        }
        return *this;
    }
    Vector& operator=(Vector&& o) noexcept {
        if (this != &o) {
            clear();
            data_ = std::move(o.data_);
            o.data_.clear();
        }
        return *this;
    }

    // A null item is ignored.
    void pushBack(T item) {
        if (item) {
            item->retain();
            data_.push_back(item);
        }
    }
    void insert(std::size_t index, T item) {
        if (item) {
            item->retain();
            data_.insert(data_.begin() + static_cast<std::ptrdiff_t>(std::min(index, data_.size())), item);
        }
    }
    // Removes the first occurrence; false when the item is not held.
    bool eraseObject(T item) {
        auto it = std::find(data_.begin(), data_.end(), item);
        if (it == data_.end()) {
            return false;
        }
        data_.erase(it);
        item->release();
        return true;
    }
    void erase(std::size_t index) {
        if (index < data_.size()) {
            T item = data_[index];
            data_.erase(data_.begin() + static_cast<std::ptrdiff_t>(index));
            item->release();
        }
    }
    // Removes every item `remove` holds for, keeping the order of the rest; the removed items are
    // released once the vector no longer holds any of them.
    template <class Predicate> void eraseIf(Predicate remove) {
        auto kept = std::stable_partition(data_.begin(), data_.end(), [&](T item) { return !remove(item); });
        std::vector<T> removed(kept, data_.end());
        data_.erase(kept, data_.end());
        for (T item : removed) {
            item->release();
        }
    }
    void popBack() {
        if (!data_.empty()) {
            erase(data_.size() - 1);
        }
    }
    void clear() {
        std::vector<T> old;
        old.swap(data_);
        for (T item : old) {
            item->release();
        }
    }

    [[nodiscard]] std::size_t size() const { return data_.size(); }
    [[nodiscard]] bool empty() const { return data_.empty(); }
    [[nodiscard]] T at(std::size_t index) const { return index < data_.size() ? data_[index] : nullptr; }
    T operator[](std::size_t index) const { return at(index); }
    [[nodiscard]] T front() const { return data_.empty() ? nullptr : data_.front(); }
    [[nodiscard]] T back() const { return data_.empty() ? nullptr : data_.back(); }
    [[nodiscard]] bool contains(T item) const {
        return std::find(data_.begin(), data_.end(), item) != data_.end();
    }
    // Index of the first occurrence, or -1.
    [[nodiscard]] long getIndex(T item) const {
        auto it = std::find(data_.begin(), data_.end(), item);
        return it == data_.end() ? -1 : static_cast<long>(it - data_.begin());
    }

    const_iterator begin() const { return data_.begin(); }
    const_iterator end() const { return data_.end(); }
    [[nodiscard]] const std::vector<T>& raw() const { return data_; }

private:
    void retainAll() {
        for (T item : data_) {
            item->retain();
        }
    }

    std::vector<T> data_;
};

} // namespace engine
