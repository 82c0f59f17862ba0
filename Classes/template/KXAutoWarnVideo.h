#pragma once
// The rewarded-video reminder bar: a strip that slides in at the window's right edge, on the
// notification node above every scene, with a play button that starts a rewarded video. The Java
// host asks for it and for its removal, from any thread: showWarnVideo and removeWarn only post
// the request to the frame loop (Scheduler::runOnFrameLoop), where the test "is a bar shown" and
// all node work run, so the request and the bar never race. One process-wide controller, never
// destroyed; the bar's nodes belong to the notification node, the controller keeps handles.
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

class KXAutoWarnVideo : public engine::Ref {
public:
    static KXAutoWarnVideo* getInstance();

    // Asks for the bar; built on a later frame unless one is shown (sliding in, resting or sliding
    // out) or a build is pending. Any thread.
    void showWarnVideo();
    // Asks for the bar's removal (a 0.4 s slide to the right); nothing while no bar is shown. Any
    // thread.
    void removeWarn();

    // When set, a requested bar is not built (nothing in the game sets it). Frame loop.
    [[nodiscard]] virtual bool getManuallyCloseWarn() const { return manuallyCloseWarn_; }
    virtual void setManuallyCloseWarn(bool value) { manuallyCloseWarn_ = value; }

    // The bar picture while a bar is shown, else null. Frame loop.
    [[nodiscard]] engine::Sprite* getBar() const;

private:
    KXAutoWarnVideo() = default;

    [[nodiscard]] bool isShown() const;
    void requestBuild();
    void requestRemoval();
    void buildBar();
    void slideOut();
    void finishRemoval();
    void onPlay(engine::Ref* sender);
    void onClose(engine::Ref* sender);

    engine::RefPtr<engine::Node> root_;
    engine::RefPtr<engine::Sprite> bar_;
    bool manuallyCloseWarn_ = false;
};
