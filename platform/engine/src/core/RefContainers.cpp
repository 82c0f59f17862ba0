/*
 * Provides an array, a string-keyed dictionary and a text value that are themselves
 * reference-counted objects, so they can be stored in one another. The two containers refuse null
 * objects with a log line, and lookups that find nothing return null. Factories go through
 * createWithInit, and formatted text is built first and then handed to the plain create.
 */
#include "engine/core/RefContainers.h"

#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace engine {

// ---- Array -------------------------------------------------------------------------------

Array* Array::create() {
    return createWithInit<Array>([](Array&) { return true; });
}

// The capacity is accepted but has no effect; the array grows as objects are added.
Array* Array::createWithCapacity(std::size_t /*capacity*/) {
    return create();
}

void Array::addObject(Ref* object) {
    if (!object) {
        log("Array: addObject with a null object");
        return;
    }
    objects_.pushBack(object);
}

void Array::insertObject(Ref* object, std::size_t index) {
    if (!object) {
        log("Array: insertObject with a null object");
        return;
    }
    objects_.insert(index, object);
}

void Array::removeObject(Ref* object) {
    objects_.eraseObject(object);
}

void Array::removeObjectAtIndex(std::size_t index) {
    if (index >= objects_.size()) {
        log("Array: removeObjectAtIndex " + std::to_string(index) + " beyond " +
            std::to_string(objects_.size()));
        return;
    }
    objects_.erase(index);
}

void Array::removeAllObjects() {
    objects_.clear();
}

Ref* Array::objectAtIndex(std::size_t index) const {
    if (index >= objects_.size()) {
        log("Array: objectAtIndex " + std::to_string(index) + " beyond " + std::to_string(objects_.size()));
        return nullptr;
    }
    return objects_.at(index);
}

// ---- Dictionary --------------------------------------------------------------------------

Dictionary* Dictionary::create() {
    return createWithInit<Dictionary>([](Dictionary&) { return true; });
}

void Dictionary::setObject(Ref* object, const std::string& key) {
    if (!object) {
        log("Dictionary: setObject with a null object for key " + key);
        return;
    }
    // An existing entry under the same key is replaced.
    objects_[key] = object;
}

Ref* Dictionary::objectForKey(const std::string& key) const {
    auto it = objects_.find(key);
    return it == objects_.end() ? nullptr : it->second.get();
}

void Dictionary::removeObjectForKey(const std::string& key) {
    objects_.erase(key);
}

// Returns a snapshot, so a caller may remove entries while walking the keys.
std::vector<std::string> Dictionary::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(objects_.size());
    for (const auto& entry : objects_) {
        keys.push_back(entry.first);
    }
    return keys;
}

// ---- String ------------------------------------------------------------------------------

String* String::create(const std::string& text) {
    return createWithInit<String>([&](String& s) {
        s.text_ = text;
        return true;
    });
}

// Formats in two passes, the first to measure and the second to write. A null or rejected format
// is logged and still yields a String, with empty text.
String* String::createWithFormat(const char* format, ...) {
    std::string text;
    if (format) {
        va_list args;
        va_start(args, format);
        // The measuring pass uses up its argument list, so it gets a copy and args stays fresh for
        // the writing pass.
        va_list copy;
        va_copy(copy, args);
        const int needed = std::vsnprintf(nullptr, 0, format, copy);
        va_end(copy);
        if (needed >= 0) {
            // One extra byte holds the terminator: "%d" with 42 needs 2, so the buffer has 3 bytes
            // and the text takes 2.
            std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
            std::vsnprintf(buffer.data(), buffer.size(), format, args);
            text.assign(buffer.data(), static_cast<std::size_t>(needed));
        } else {
            log("String: bad format " + std::string(format));
        }
        va_end(args);
    } else {
        log("String: null format");
    }
    return create(text);
}

// Parses leading digits and ignores the rest: "12abc" gives 12 and "abc" gives 0.
int String::intValue() const {
    return std::atoi(text_.c_str());
}

float String::floatValue() const {
    return std::strtof(text_.c_str(), nullptr);
}

} // namespace engine
