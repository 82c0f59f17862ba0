package com.tamble.veskogameshow;

import cook.host.Answers;
import cook.host.Calls;

/**
 * Receives the promotion SDK's events from its native delegate. Every call is recorded
 * (cook.host.Calls). The two should-methods answer the settings
 * "VeskoGameShowResponder.shouldDisplayInterstitial" and
 * "VeskoGameShowResponder.shouldDisplayStartInterstitial" ("true" or "false"; true while unset).
 */
public final class VeskoGameShowResponder {
    private VeskoGameShowResponder() {}

    public static boolean shouldDisplayInterstitial() {
        Calls.record("VeskoGameShowResponder.shouldDisplayInterstitial");
        return Answers.bool("VeskoGameShowResponder.shouldDisplayInterstitial", true);
    }

    public static boolean shouldDisplayStartInterstitial() {
        Calls.record("VeskoGameShowResponder.shouldDisplayStartInterstitial");
        return Answers.bool("VeskoGameShowResponder.shouldDisplayStartInterstitial", true);
    }

    public static void didCloseInterstitial() {
        Calls.record("VeskoGameShowResponder.didCloseInterstitial");
    }

    public static void didCloseStartInterstitial() {
        Calls.record("VeskoGameShowResponder.didCloseStartInterstitial");
    }

    public static void didCloseStickee() {
        Calls.record("VeskoGameShowResponder.didCloseStickee");
    }

    public static void didCacheAlertData() {
        Calls.record("VeskoGameShowResponder.didCacheAlertData");
    }

    public static void didCloseAlert() {
        Calls.record("VeskoGameShowResponder.didCloseAlert");
    }

    public static void didCloseMore() {
        Calls.record("VeskoGameShowResponder.didCloseMore");
    }

    public static void didDisplayInterstitial(String tag) {
        Calls.record("VeskoGameShowResponder.didDisplayInterstitial", tag);
    }

    public static void didClickInterstitial(String tag) {
        Calls.record("VeskoGameShowResponder.didClickInterstitial", tag);
    }

    public static void didFailedToShowInterstitial(String tag) {
        Calls.record("VeskoGameShowResponder.didFailedToShowInterstitial", tag);
    }

    public static void didDisplayStartInterstitial(String tag) {
        Calls.record("VeskoGameShowResponder.didDisplayStartInterstitial", tag);
    }

    public static void didClickStartInterstitial(String tag) {
        Calls.record("VeskoGameShowResponder.didClickStartInterstitial", tag);
    }

    public static void didDisplayStickee(String tag) {
        Calls.record("VeskoGameShowResponder.didDisplayStickee", tag);
    }

    public static void didClickStickee(String tag) {
        Calls.record("VeskoGameShowResponder.didClickStickee", tag);
    }

    public static void didDisplayAlert(String tag) {
        Calls.record("VeskoGameShowResponder.didDisplayAlert", tag);
    }

    public static void didClickAlert(String tag) {
        Calls.record("VeskoGameShowResponder.didClickAlert", tag);
    }

    public static void didDisplayBanner(String tag) {
        Calls.record("VeskoGameShowResponder.didDisplayBanner", tag);
    }

    public static void didClickBanner(String tag) {
        Calls.record("VeskoGameShowResponder.didClickBanner", tag);
    }

    public static void didDisplayMore(String tag) {
        Calls.record("VeskoGameShowResponder.didDisplayMore", tag);
    }

    public static void didClickMore(String tag) {
        Calls.record("VeskoGameShowResponder.didClickMore", tag);
    }

    public static void didReciveError(String event, String detail, String reason) {
        Calls.record("VeskoGameShowResponder.didReciveError", event, detail, reason);
    }

    public static void didReciveWebRespondTimeTrack(String event, String country, String value) {
        Calls.record("VeskoGameShowResponder.didReciveWebRespondTimeTrack", event, country, value);
    }
}
