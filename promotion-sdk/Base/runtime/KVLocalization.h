#pragma once

#include <string>

// Localised texts of the SDK, from its Java side.

namespace kavuna {

class Localization {
public:
    // The text Java has for `key`; "" when Java has none or cannot be reached.
    [[nodiscard]] static std::string getLocalizedString(const std::string& key);
};

} // namespace kavuna
