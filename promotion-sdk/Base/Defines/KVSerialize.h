#pragma once

#include <string>

namespace kavuna {

// Base of every record the SDK sends, receives, caches or stores. Records are plain values held
// by value (in vectors, sets, maps, other records); nothing owns or deletes one through this base,
// which is why the destructor is protected and not virtual.
//
// Conventions every record follows:
// - serialize() writes one compact JSON object (no spaces, no line breaks) with every key of the
//   record in its fixed order; a string is written up to its first NUL character. A failed writer
//   step is reported as JsonError with the record's class name and "Serialize Error", and the
//   result is the empty string.
// - deserialize() parses strict JSON (one root value, only white space after it) and reads each
//   field by JSON Pointer, storing it at once through the field's setter. An unreadable text or the
//   literal null is reported as "Deserialize Error: json result is null." and leaves the record
//   untouched; a failed lookup is reported with the lookup's text. Nothing is rolled back: fields
//   read before a failure keep their new values. No exception leaves either operation.
class Serializable {
public:
    Serializable() = default;
    Serializable(const Serializable&) = default;
    Serializable(Serializable&&) = default;
    Serializable& operator=(const Serializable&) = default;
    Serializable& operator=(Serializable&&) = default;

    // Placeholders for record kinds that are only read or only written: calling one is a
    // programming error (an assertion in debug builds; "" or false otherwise).
    virtual std::string serialize() const;
    virtual bool deserialize(const std::string& text);

protected:
    ~Serializable() = default;
};

} // namespace kavuna
