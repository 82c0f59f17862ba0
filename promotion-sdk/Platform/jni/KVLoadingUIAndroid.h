#pragma once

#include "KVLoadingUI.h"

// The loading indicator on Android: the Java class KVLoadingUI's show and hide.

namespace kavuna {

class LoadingUIAndroid final : public LoadingUI {
public:
    void show() override;
    void hide() override;

private:
    friend class LoadingUI;
    LoadingUIAndroid() = default;
    ~LoadingUIAndroid() = default;
};

} // namespace kavuna
