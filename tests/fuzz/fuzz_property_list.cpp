// Reads one property list; a document that reads must write a document that reads back into the
// same value, and writing that again gives the same text.

#include "../promotion-sdk/fuzz/FuzzCheck.h"
#include "engine/services/PropertyList.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// NaN is the one value unequal to itself; the written text is compared for those.
bool holdsNan(const engine::Value& v) {
    switch (v.getType()) {
    case engine::Value::Type::Float:
    case engine::Value::Type::Double:
        return std::isnan(v.asDouble());
    case engine::Value::Type::Vector:
        for (const engine::Value& item : v.asValueVector()) {
            if (holdsNan(item)) {
                return true;
            }
        }
        return false;
    case engine::Value::Type::Map:
        for (const auto& [key, item] : v.asValueMap()) {
            if (holdsNan(item)) {
                return true;
            }
        }
        return false;
    default:
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Value root;
    std::string error;
    if (!engine::parsePropertyList(std::string_view(reinterpret_cast<const char*>(data), size), root,
                                   &error)) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    const std::string written = engine::writePropertyList(root);
    engine::Value again;
    FUZZ_CHECK(engine::parsePropertyList(written, again, &error));
    FUZZ_CHECK(holdsNan(root) || again == root);
    FUZZ_CHECK(engine::writePropertyList(again) == written);
    return 0;
}
