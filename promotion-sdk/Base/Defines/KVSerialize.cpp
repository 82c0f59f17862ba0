#include "KVSerialize.h"

#include <cassert>

namespace kavuna {

std::string Serializable::serialize() const {
    assert(false);
    return std::string();
}

bool Serializable::deserialize(const std::string&) {
    assert(false);
    return false;
}

} // namespace kavuna
