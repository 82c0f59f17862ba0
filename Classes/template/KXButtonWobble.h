#pragma once
// The promotion buttons' attention wobble: scale to 1.2, 1.0, 0.8 and back to 1.0, 0.1 s each
// (0.4 s in all). The more-games button and the shortcut button repeat it with a 2 s rest.
#include "engine/core/ActionInterval.h"

inline engine::ActionInterval* createButtonWobble() {
    return engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.1f, 1.f),
                                    engine::ScaleTo::create(0.1f, 0.8f), engine::ScaleTo::create(0.1f, 1.f));
}
