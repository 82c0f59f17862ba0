#pragma once

// A loading indicator the SDK can put over the game; nothing in the SDK shows it yet.
// getInstance() gives the platform's one indicator (defined by the platform layer).

namespace kavuna {

class LoadingUI {
public:
    // The platform's indicator; never null.
    [[nodiscard]] static LoadingUI* getInstance();

    virtual void show() = 0;
    virtual void hide() = 0;

protected:
    LoadingUI() = default;
    ~LoadingUI() = default;
};

} // namespace kavuna
