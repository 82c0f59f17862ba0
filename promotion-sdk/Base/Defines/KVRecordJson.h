#pragma once

// Shared steps of the records' JSON reading and writing: the compact writer, the strict parse with
// its null report, the guarded block that turns a failed lookup into a report, and the re-writing
// of an array element into text for an item's own reader. Used by the record sources only.

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace kavuna {

// The writer every record uses: UTF-8 in and out, default flags (compact, non-finite doubles fail).
using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>>;

namespace recordjson {

// Reports through the SDK's error reporter: domain JsonError, the record's class name as detail.
void reportJsonError(const char* className, const std::string& reason);

// Reports "Serialize Error" under className (a failed writer step).
void reportSerializeError(const char* className);

// Key and value as two writer steps; true when both succeeded. Strings are written up to their
// first NUL character.
bool writeString(JsonWriter& writer, const char* key, const std::string& value);
bool writeInt(JsonWriter& writer, const char* key, int value);
bool writeDouble(JsonWriter& writer, const char* key, double value);
bool writeBool(JsonWriter& writer, const char* key, bool value);

// Runs write(writer) on a fresh compact writer. Returns the text when write returned true;
// otherwise reports "Serialize Error" under className and returns "".
template <typename WriteFunction> std::string serializeWith(const char* className, WriteFunction&& write) {
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    if (!std::forward<WriteFunction>(write)(writer)) {
        reportSerializeError(className);
        return std::string();
    }
    return std::string(buffer.GetString(), buffer.GetSize());
}

// One JSON object around the members that writeMembers(writer) writes; as serializeWith.
template <typename WriteMembers>
std::string serializeObject(const char* className, WriteMembers&& writeMembers) {
    return serializeWith(className, [&](JsonWriter& writer) {
        const bool started = writer.StartObject();
        const bool members = std::forward<WriteMembers>(writeMembers)(writer);
        const bool ended = writer.EndObject();
        return started && members && ended;
    });
}

// Parses text up to its first NUL with strict flags into a fresh document. An unreadable text or
// the literal null reports the null reason under className and gives false.
bool parseDocument(const std::string& text, const char* className, rapidjson::Document& document);

// Runs read(); a lookup failure (std::runtime_error) is reported under className with the
// exception's text and gives false. Other exceptions propagate.
template <typename ReadFunction> bool readGuarded(const char* className, ReadFunction&& read) {
    try {
        std::forward<ReadFunction>(read)();
        return true;
    } catch (const std::runtime_error& error) {
        reportJsonError(className, error.what());
        return false;
    }
}

// Parses text, then runs read(document) guarded; the usual shape of a record's deserialize.
template <typename ReadFunction>
bool parseAndRead(const std::string& text, const char* className, ReadFunction&& read) {
    rapidjson::Document document;
    if (!parseDocument(text, className, document)) {
        return false;
    }
    return readGuarded(className, [&] { std::forward<ReadFunction>(read)(document); });
}

// The reply envelope shared by the server's replies: parse (null report) and the "/err" test
// (ServerReturnError with the "err" string, or "Undefine" when it is not a string). True when the
// document is usable.
bool parseReplyEnvelope(const std::string& body, const char* className, rapidjson::Document& document);

// A JSON value written back to compact text, as an item's own reader takes it. A value that cannot
// be written (it never happens for parsed values) gives "".
std::string compactText(const rapidjson::Value& value);

} // namespace recordjson
} // namespace kavuna
