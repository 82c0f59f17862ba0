#pragma once

#include "TemporaryFolder.h"

namespace kavuna::testing {

// The SDK tests' name for the tree's temporary folder (header-only, so that test programs which
// do not link the test servers can use it).
using TempDirectory = cooktest::TemporaryFolder;

} // namespace kavuna::testing
