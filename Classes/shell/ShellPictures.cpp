#include "shell/ShellPictures.h"

#include "engine/Log.h"
#include "engine/render/Sprite.h"

#include <string>

namespace shell {

engine::Sprite* spriteOrEmpty(const char* picture) {
    if (engine::Sprite* sprite = engine::Sprite::create(picture != nullptr ? picture : "")) {
        return sprite;
    }
    engine::log(std::string("shell: missing picture ") + (picture != nullptr ? picture : "(null)") +
                ", shown as an empty sprite");
    return engine::Sprite::create();
}

} // namespace shell
