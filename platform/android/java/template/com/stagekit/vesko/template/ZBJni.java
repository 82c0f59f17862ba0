package com.stagekit.vesko.template;

import cook.host.Answers;
import cook.host.Calls;

/**
 * The app's services for the native game: ads, analytics, sharing, the album, local
 * notifications, store pages and the exit dialog. This stand-in records every call
 * (cook.host.Calls) and answers from the settings "ZBJni." followed by the method name
 * (cook.host.Answers): booleans "true" or "false" (false while unset), texts as stored ("" while
 * unset).
 */
public final class ZBJni {
    private ZBJni() {}

    public static void loadAD() {
        Calls.record("ZBJni.loadAD");
    }

    public static void showAD(boolean flag) {
        Calls.record("ZBJni.showAD", flag);
    }

    public static void moveAdTop() {
        Calls.record("ZBJni.moveAdTop");
    }

    public static void moveAdDown() {
        Calls.record("ZBJni.moveAdDown");
    }

    public static void loadInmobi() {
        Calls.record("ZBJni.loadInmobi");
    }

    public static void showInmobi(boolean flag) {
        Calls.record("ZBJni.showInmobi", flag);
    }

    public static void showMCAdStickee(boolean show, int position) {
        Calls.record("ZBJni.showMCAdStickee", show, position);
    }

    public static void loadChartBoost() {
        Calls.record("ZBJni.loadChartBoost");
    }

    public static void showOnlyInterstitial() {
        Calls.record("ZBJni.showOnlyInterstitial");
    }

    public static void showADInterstritial() {
        Calls.record("ZBJni.showADInterstritial");
    }

    public static void showTJ() {
        Calls.record("ZBJni.showTJ");
    }

    public static void loadRewardedVideo() {
        Calls.record("ZBJni.loadRewardedVideo");
    }

    public static void showCBRewardVideo() {
        Calls.record("ZBJni.showCBRewardVideo");
    }

    public static void showVungleRewardVideo() {
        Calls.record("ZBJni.showVungleRewardVideo");
    }

    public static void showUnityAds() {
        Calls.record("ZBJni.showUnityAds");
    }

    public static void loadRewardRequest(String request) {
        Calls.record("ZBJni.loadRewardRequest", request);
    }

    public static void cancleRewardRequest() {
        Calls.record("ZBJni.cancleRewardRequest");
    }

    public static boolean hasNativeAd() {
        Calls.record("ZBJni.hasNativeAd");
        return Answers.bool("ZBJni.hasNativeAd", false);
    }

    public static void setNativeAdRect(float x, float y, float width, float height) {
        Calls.record("ZBJni.setNativeAdRect", x, y, width, height);
    }

    public static void setNativeAdRectExit(float x, float y, float width, float height) {
        Calls.record("ZBJni.setNativeAdRectExit", x, y, width, height);
    }

    public static void showNativeAd(String first, String second) {
        Calls.record("ZBJni.showNativeAd", first, second);
    }

    public static void showNativeAdExit(String first, String second) {
        Calls.record("ZBJni.showNativeAdExit", first, second);
    }

    public static void hideNativeAd(boolean flag) {
        Calls.record("ZBJni.hideNativeAd", flag);
    }

    public static void hideNativeAdExit(boolean flag) {
        Calls.record("ZBJni.hideNativeAdExit", flag);
    }

    public static void logFlurryEvent(String event) {
        Calls.record("ZBJni.logFlurryEvent", event);
    }

    public static void logFlurryTimedEvent(String event) {
        Calls.record("ZBJni.logFlurryTimedEvent", event);
    }

    public static void endFlurryTimedEvent(String event) {
        Calls.record("ZBJni.endFlurryTimedEvent", event);
    }

    public static boolean canShare() {
        Calls.record("ZBJni.canShare");
        return Answers.bool("ZBJni.canShare", false);
    }

    public static void showPickPhotoWindow() {
        Calls.record("ZBJni.showPickPhotoWindow");
    }

    public static void saveToAlbumWithFile(String path) {
        Calls.record("ZBJni.saveToAlbumWithFile", path);
    }

    public static void shareByEmailWithFile(String path) {
        Calls.record("ZBJni.shareByEmailWithFile", path);
    }

    public static void showNativeShareUI(String text, String imagePath) {
        Calls.record("ZBJni.showNativeShareUI", text, imagePath);
    }

    public static String getAlbumPath() {
        Calls.record("ZBJni.getAlbumPath");
        return Answers.text("ZBJni.getAlbumPath", "");
    }

    public static void showLoadingIndicator() {
        Calls.record("ZBJni.showLoadingIndicator");
    }

    public static void hideLoadingIndicator() {
        Calls.record("ZBJni.hideLoadingIndicator");
    }

    public static void setLocalNotification(int id, String first, String second, int delaySeconds) {
        Calls.record("ZBJni.setLocalNotification", id, first, second, delaySeconds);
    }

    public static void cancelLocalNotification(int id) {
        Calls.record("ZBJni.cancelLocalNotification", id);
    }

    public static void cancelIssuedNotification(int id) {
        Calls.record("ZBJni.cancelIssuedNotification", id);
    }

    public static void showMoreApp() {
        Calls.record("ZBJni.showMoreApp");
    }

    public static void open3344qUrl() {
        Calls.record("ZBJni.open3344qUrl");
    }

    public static void addToScreen() {
        Calls.record("ZBJni.addToScreen");
    }

    public static boolean isAppInstalled(String packageName) {
        Calls.record("ZBJni.isAppInstalled", packageName);
        return Answers.bool("ZBJni.isAppInstalled", false);
    }

    public static String getAppPackage() {
        Calls.record("ZBJni.getAppPackage");
        return Answers.text("ZBJni.getAppPackage", "");
    }

    public static String getAppVersion() {
        Calls.record("ZBJni.getAppVersion");
        return Answers.text("ZBJni.getAppVersion", "");
    }

    public static boolean isChargingBoostOpen() {
        Calls.record("ZBJni.isChargingBoostOpen");
        return Answers.bool("ZBJni.isChargingBoostOpen", false);
    }

    public static void showChargingBoostAlert() {
        Calls.record("ZBJni.showChargingBoostAlert");
    }

    public static void showPrivacyPolicy() {
        Calls.record("ZBJni.showPrivacyPolicy");
    }

    public static void showExitConfirmDlg() {
        Calls.record("ZBJni.showExitConfirmDlg");
    }
}
