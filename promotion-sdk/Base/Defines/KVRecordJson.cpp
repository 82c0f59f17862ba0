#include "KVRecordJson.h"

#include "KVError.h"

#include <rapidjson/pointer.h>

namespace kavuna {
namespace recordjson {

namespace {

const char* const kNullDocumentReason = "Deserialize Error: json result is null.";
const char* const kSerializeErrorReason = "Serialize Error";

void reportServerError(const char* className, const std::string& reason) {
    Error::handleError(Error::ServerReturnError, className, reason);
}

} // namespace

void reportJsonError(const char* className, const std::string& reason) {
    Error::handleError(Error::JsonError, className, reason);
}

void reportSerializeError(const char* className) {
    reportJsonError(className, kSerializeErrorReason);
}

bool writeString(JsonWriter& writer, const char* key, const std::string& value) {
    const bool keyWritten = writer.Key(key);
    const bool valueWritten = writer.String(value.c_str());
    return keyWritten && valueWritten;
}

bool writeInt(JsonWriter& writer, const char* key, int value) {
    const bool keyWritten = writer.Key(key);
    const bool valueWritten = writer.Int(value);
    return keyWritten && valueWritten;
}

bool writeDouble(JsonWriter& writer, const char* key, double value) {
    const bool keyWritten = writer.Key(key);
    const bool valueWritten = writer.Double(value);
    return keyWritten && valueWritten;
}

bool writeBool(JsonWriter& writer, const char* key, bool value) {
    const bool keyWritten = writer.Key(key);
    const bool valueWritten = writer.Bool(value);
    return keyWritten && valueWritten;
}

namespace {

// The parser, and the writer that turns a parsed element back into text, descend one call per
// level of nesting; a text from outside that nests arrays or objects without end would run them
// out of stack. No record comes near this depth: its members nest a few levels at most.
constexpr int kMaxNesting = 256;

// Whether the arrays and objects of text (up to its first NUL) nest at most kMaxNesting deep.
// Brackets inside strings do not count; the text need not be valid JSON.
bool nestsWithinLimit(const char* text) {
    int depth = 0;
    bool inString = false;
    for (const char* c = text; *c != '\0'; ++c) {
        if (inString) {
            if (*c == '\\' && c[1] != '\0') {
                ++c;
            } else if (*c == '"') {
                inString = false;
            }
        } else if (*c == '"') {
            inString = true;
        } else if (*c == '[' || *c == '{') {
            if (++depth > kMaxNesting) {
                return false;
            }
        } else if ((*c == ']' || *c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

} // namespace

bool parseDocument(const std::string& text, const char* className, rapidjson::Document& document) {
    // Default (strict) flags. Numbers take the fast reading, which may miss a written double by a
    // unit in the last place; the full-precision reading of the packaged library is not used
    // because it misbehaves on numbers such as 0e39. A failed parse leaves the fresh document
    // null, so one test covers unreadable text and null; a text nested beyond kMaxNesting is not
    // parsed at all and counts as unreadable.
    if (nestsWithinLimit(text.c_str())) {
        document.Parse(text.c_str());
    }
    if (document.IsNull()) {
        reportJsonError(className, kNullDocumentReason);
        return false;
    }
    return true;
}

bool parseReplyEnvelope(const std::string& body, const char* className, rapidjson::Document& document) {
    if (!parseDocument(body, className, document)) {
        return false;
    }
    const rapidjson::Value* err = rapidjson::Pointer("/err").Get(document);
    if (err != nullptr) {
        reportServerError(className, err->IsString() ? std::string(err->GetString(), err->GetStringLength())
                                                     : std::string("Undefine"));
        return false;
    }
    return true;
}

std::string compactText(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    if (!value.Accept(writer)) {
        return std::string();
    }
    return std::string(buffer.GetString(), buffer.GetSize());
}

} // namespace recordjson
} // namespace kavuna
