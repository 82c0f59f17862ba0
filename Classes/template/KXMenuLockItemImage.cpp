#include "template/KXMenuLockItemImage.h"

namespace {

std::string pictureName(const char* file) {
    return file != nullptr ? std::string(file) : std::string();
}

} // namespace

KXMenuLockItemImage* KXMenuLockItemImage::createLockItem(const char* normal, const char* selected,
                                                         const char* disabled,
                                                         const engine::ccMenuCallback& callback) {
    return engine::createWithInit<KXMenuLockItemImage>(normal, selected, disabled, callback);
}

bool KXMenuLockItemImage::init(const char* normal, const char* selected, const char* disabled,
                               const engine::ccMenuCallback& callback) {
    if (!initWithNormalImage(pictureName(normal), pictureName(selected), pictureName(disabled), callback)) {
        return false;
    }
    initSprite();
    return true;
}

void KXMenuLockItemImage::initSprite() {
    locked_ = false;
}
