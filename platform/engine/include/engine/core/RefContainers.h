#pragma once
// Reference-counted containers for game code that keeps its objects in engine objects: an array
// and a dictionary of Refs that retain what they hold (and are themselves Refs a layer can retain
// for its lifetime), and a text held by a Ref, so a C string from a helper stays valid until the
// autorelease pool drains at the end of the frame.
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Array : public Ref {
public:
    static Array* create();
    // Capacity hint only.
    static Array* createWithCapacity(std::size_t capacity);

    // A null object is ignored (with a log line).
    void addObject(Ref* object);
    void insertObject(Ref* object, std::size_t index);
    // Removes the first occurrence; unknown objects are ignored.
    void removeObject(Ref* object);
    void removeObjectAtIndex(std::size_t index);
    void removeAllObjects();

    [[nodiscard]] std::size_t count() const { return objects_.size(); }
    // Null when the index is out of range (with a log line).
    [[nodiscard]] Ref* objectAtIndex(std::size_t index) const;
    [[nodiscard]] Ref* lastObject() const { return objects_.back(); }
    [[nodiscard]] bool containsObject(Ref* object) const { return objects_.contains(object); }
    // Index of the first occurrence, or -1.
    [[nodiscard]] long indexOfObject(Ref* object) const { return objects_.getIndex(object); }

    [[nodiscard]] const Vector<Ref*>& objects() const { return objects_; }

private:
    Array() = default;
    friend struct Construction;
    Vector<Ref*> objects_;
};

// Text keys to Refs; setting a key again replaces (and releases) the old object.
class Dictionary : public Ref {
public:
    static Dictionary* create();

    // A null object is ignored (with a log line).
    void setObject(Ref* object, const std::string& key);
    // Null when the key is absent.
    [[nodiscard]] Ref* objectForKey(const std::string& key) const;
    void removeObjectForKey(const std::string& key);
    void removeAllObjects() { objects_.clear(); }
    [[nodiscard]] std::size_t count() const { return objects_.size(); }
    // Keys in ascending order.
    [[nodiscard]] std::vector<std::string> allKeys() const;

private:
    Dictionary() = default;
    friend struct Construction;
    std::map<std::string, RefPtr<Ref>> objects_;
};

class String : public Ref {
public:
    static String* create(const std::string& text);
    // printf-style formatting; a format error gives an empty text (with a log line).
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

    [[nodiscard]] const char* getCString() const { return text_.c_str(); }
    [[nodiscard]] const std::string& getString() const { return text_; }
    [[nodiscard]] std::size_t length() const { return text_.size(); }
    // Leading number of the text (0 when there is none).
    [[nodiscard]] int intValue() const;
    [[nodiscard]] float floatValue() const;

private:
    String() = default;
    friend struct Construction;
    std::string text_;
};

} // namespace engine
