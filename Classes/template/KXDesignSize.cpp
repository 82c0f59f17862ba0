/*
 * Defines two separate, writable globals that start with equal values.
 */
#include "template/KXDesignSize.h"

engine::Size kSizeDevice{640.f, 960.f};
engine::Size kMiniGameSizeDevice{640.f, 960.f};
