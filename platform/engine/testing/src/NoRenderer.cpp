#include "RendererReset.h"

namespace engine::testing::detail {

void resetRenderer() {}

bool installRenderer() {
    return false;
}

} // namespace engine::testing::detail
