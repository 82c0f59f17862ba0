#pragma once

#include "VeskoGameShowDelegate.h"

// The promotion delegate on Android: each report and question goes to the static method of the
// same name of the Java class VeskoGameShowResponder. A missing class or method answers the
// fallback: shouldDisplayInterstitial true, shouldDisplayStartInterstitial false, nothing for a
// report. shouldDisplayMore answers true without asking Java. One instance lives for the whole
// run (instance()); a Java exception the responder throws is logged and cleared.
class AndroidDelegate final : public VeskoGameShowDelegate {
public:
    // The library's one delegate, made when the library is loaded; never null.
    [[nodiscard]] static AndroidDelegate* instance();

    bool shouldDisplayInterstitial() override;
    void didDisplayInterstitial(const std::string& tag) override;
    void didCloseInterstitial() override;
    void didClickInterstitial(const std::string& tag) override;
    void didFailedToShowInterstitial(const std::string& text) override;

    bool shouldDisplayStartInterstitial() override;
    void didDisplayStartInterstitial(const std::string& tag) override;
    void didCloseStartInterstitial() override;
    void didClickStartInterstitial(const std::string& tag) override;

    void didDisplayStickee(const std::string& tag) override;
    void didCloseStickee() override;
    void didClickStickee(const std::string& tag) override;

    void didCacheAlertData() override;
    void didDisplayAlert(const std::string& tag) override;
    void didCloseAlert() override;
    void didClickAlert(const std::string& tag) override;
    void didDisplayBanner(const std::string& tag) override;
    void didClickBanner(const std::string& tag) override;

    bool shouldDisplayMore() override;
    void didDisplayMore(const std::string& tag) override;
    void didCloseMore() override;
    void didClickMore(const std::string& tag) override;

    void didReciveError(const std::string& event, const std::string& detail,
                        const std::string& reason) override;
    void didReciveWebRespondTimeTrack(const std::string& event, const std::string& country,
                                      const std::string& value) override;

private:
    AndroidDelegate() = default;
};
