#pragma once

#include <string>

// What the promotion facade (VeskoGameShow) tells the game about each promotion slot, and the
// questions it asks before showing one. The facade borrows the delegate given to
// VeskoGameShow::startWithDelegate and never deletes it; it must live as long as the SDK runs.
// Every `tag` is the placement tag the facade stored for the slot. The three should-questions
// answer true unless overridden; every report must be implemented.
class VeskoGameShowDelegate {
public:
    // Screen slot: the full-screen interstitial.
    virtual bool shouldDisplayInterstitial() { return true; }
    virtual void didDisplayInterstitial(const std::string& tag) = 0;
    virtual void didCloseInterstitial() = 0;
    virtual void didClickInterstitial(const std::string& tag) = 0;
    // willShowInterstitlal found nothing to show; `text` is empty.
    virtual void didFailedToShowInterstitial(const std::string& text) = 0;

    // The start interstitial of the launch.
    virtual bool shouldDisplayStartInterstitial() { return true; }
    virtual void didDisplayStartInterstitial(const std::string& tag) = 0;
    virtual void didCloseStartInterstitial() = 0;
    virtual void didClickStartInterstitial(const std::string& tag) = 0;

    // Stickee slot: the rotating banner.
    virtual void didDisplayStickee(const std::string& tag) = 0;
    virtual void didCloseStickee() = 0;
    virtual void didClickStickee(const std::string& tag) = 0;

    // Alert slot, shown by the game as a popup or inside its own banner. didCloseAlert is part of
    // the interface but no facade operation raises it.
    virtual void didCacheAlertData() = 0;
    virtual void didDisplayAlert(const std::string& tag) = 0;
    virtual void didCloseAlert() = 0;
    virtual void didClickAlert(const std::string& tag) = 0;
    virtual void didDisplayBanner(const std::string& tag) = 0;
    virtual void didClickBanner(const std::string& tag) = 0;

    // More slot: the list of promoted apps.
    virtual bool shouldDisplayMore() { return true; }
    virtual void didDisplayMore(const std::string& tag) = 0;
    virtual void didCloseMore() = 0;
    virtual void didClickMore(const std::string& tag) = 0;

    // The SDK's error reports ("KVError_" plus the domain) and the measured response times
    // ("KVRequest_" plus the request name, the whole seconds as text).
    virtual void didReciveError(const std::string& event, const std::string& detail,
                                const std::string& reason) = 0;
    virtual void didReciveWebRespondTimeTrack(const std::string& event, const std::string& country,
                                              const std::string& value) = 0;

protected:
    // Not deleted through this interface.
    ~VeskoGameShowDelegate() = default;
};
