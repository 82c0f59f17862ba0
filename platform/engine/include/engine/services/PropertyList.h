#pragma once
// Reading and writing XML property lists: the text format of sprite sheets, particle files and
// state tables, and of the key-value store's file.
//
// Accepted document: an optional XML declaration, comments and a DOCTYPE, then either
// <plist version="..."> holding exactly one value, or a bare value element. Value elements:
//   <dict> (pairs of <key>text</key> and one value) -> Value::Type::Map
//   <array> (any number of values)                 -> Value::Type::Vector
//   <string>, <date>, <data>, <key> text            -> Value::Type::String (text as written)
//   <integer>                                       -> Integer (Double when outside the int range)
//   <real>                                          -> Double
//   <true/>, <false/>                               -> Boolean
// Text may use the five named entities, numeric character references (&#0; too, which the
// writer uses for a NUL byte) and CDATA sections. A leading UTF-8 byte-order mark is skipped.
// The markup is read by the pugixml library, so it must be well-formed XML: a raw NUL byte or a
// malformed tag (junk after the element name) is an error. Values nest at most 256 deep.
#include "engine/services/Value.h"

#include <string>
#include <string_view>

namespace engine {

// Parses a property-list document. On success stores the root value and returns true; on a
// malformed document leaves root untouched, puts a one-line reason into *error (when given)
// and returns false.
bool parsePropertyList(std::string_view document, Value& root, std::string* error = nullptr);

// The document for a value: XML declaration and <plist version="1.0"> around the value,
// one element per line, two-space indentation. Floats and doubles become <real> in their
// shortest exact form, so parsing the document gives back the same numbers (as Double).
// A None value writes an empty <string/>.
[[nodiscard]] std::string writePropertyList(const Value& root);

} // namespace engine
