#pragma once
// The home-screen shortcut offer's controller. showDialog(false) (launch, long returns to the
// foreground) counts the requests in "UDK_RESUME_APP_NUM" and offers the shortcut on every fifth;
// showDialog(true) (the shortcut button) offers it at once. The dialog hangs on the notification
// node above every scene until it is closed; once the player has accepted ("UDK_HAS_3344Q_SHORTCUT"
// true) nothing is counted or shown again. One process-wide controller, never destroyed; the
// dialog's nodes belong to the notification node. Frame loop only.
#include "template/KXAddShortcutLayer.h"

#include "engine/core/Ref.h"

class KXAddShortcut : public engine::Ref, public KXAddShortcutLayerDelegate {
public:
    static constexpr const char* kResumeCountKey = "UDK_RESUME_APP_NUM";
    static constexpr const char* kHasShortcutKey = "UDK_HAS_3344Q_SHORTCUT";
    static constexpr const char* kHideMenuNotification = "NOTIFICATION_HIDE_ADD_SHORTCURT_MENU";

    static KXAddShortcut* getInstance();

    // Nothing while a dialog is shown or after the player accepted; otherwise the count grows by
    // one (stored and flushed) and, on a multiple of 5 or when forced, the dialog is built on the
    // next frame (the automatic offer also logs "AutoDisplay3344qInterstitial"). A second request
    // before the build runs builds no second dialog.
    void showDialog(bool force);
    [[nodiscard]] bool hasShortcut() const;
    // Marks the shortcut as accepted without flushing the store.
    void turnoffShortcut();
    // Closes the dialog; the offer can be made again.
    void onRemoveDialog() override;

    // The dialog while one is shown, else null.
    [[nodiscard]] KXAddShortcutLayer* getDialog() const;

private:
    KXAddShortcut() = default;
    ~KXAddShortcut() override = default;

    [[nodiscard]] bool isShown() const;
    void buildDialog();

    engine::RefPtr<engine::Node> root_;
    engine::RefPtr<KXAddShortcutLayer> layer_;
};
