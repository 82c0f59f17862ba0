package com.tamble.veskogameshow;

import cook.host.Answers;
import cook.host.Calls;

/**
 * Device facts and services for the promotion SDK, answered from settings (cook.host.Answers)
 * that a test or the desktop host sets. Every call is recorded (cook.host.Calls). Keys:
 * <ul>
 * <li>"KVHelper.getDeviceId", "KVHelper.getPackageName", "KVHelper.getAppVersion",
 *     "KVHelper.getCountry", "KVHelper.getLanguage": the text; "" while unset;</li>
 * <li>"KVHelper.getDeviceWidth", "KVHelper.getDeviceHeight": the size in pixels; 0 while unset;</li>
 * <li>"KVHelper.getNetworkIsAvailable": "true" or "false"; false while unset;</li>
 * <li>"KVHelper.getWritablePath": the writable folder; a trailing "/" is dropped; "" while unset;</li>
 * <li>"KVHelper.installedApps": comma-separated package ids that count as installed;</li>
 * <li>"KVHelper.getLocalizedString." followed by the text key: the localised text; "" while unset.</li>
 * </ul>
 * Opening a store page only records the call.
 */
public final class KVHelper {
    private KVHelper() {}

    /** Hands the device id to the native SDK once Java knows it. */
    public static native void setDeviceId(String deviceId);

    public static String getDeviceId() {
        Calls.record("KVHelper.getDeviceId");
        return Answers.text("KVHelper.getDeviceId", "");
    }

    public static int getDeviceWidth() {
        Calls.record("KVHelper.getDeviceWidth");
        return Answers.integer("KVHelper.getDeviceWidth", 0);
    }

    public static int getDeviceHeight() {
        Calls.record("KVHelper.getDeviceHeight");
        return Answers.integer("KVHelper.getDeviceHeight", 0);
    }

    public static String getPackageName() {
        Calls.record("KVHelper.getPackageName");
        return Answers.text("KVHelper.getPackageName", "");
    }

    public static String getAppVersion() {
        Calls.record("KVHelper.getAppVersion");
        return Answers.text("KVHelper.getAppVersion", "");
    }

    public static String getCountry() {
        Calls.record("KVHelper.getCountry");
        return Answers.text("KVHelper.getCountry", "");
    }

    public static String getLanguage() {
        Calls.record("KVHelper.getLanguage");
        return Answers.text("KVHelper.getLanguage", "");
    }

    public static void openStoreURL(String packageId, String storeUrl) {
        Calls.record("KVHelper.openStoreURL", packageId, storeUrl);
    }

    public static boolean getAppIsInstalled(String packageId) {
        Calls.record("KVHelper.getAppIsInstalled", packageId);
        return packageId != null && Answers.listHolds("KVHelper.installedApps", packageId);
    }

    public static boolean getNetworkIsAvailable() {
        Calls.record("KVHelper.getNetworkIsAvailable");
        return Answers.bool("KVHelper.getNetworkIsAvailable", false);
    }

    public static String getWritablePath() {
        Calls.record("KVHelper.getWritablePath");
        return writableFolder();
    }

    public static String getLocalizedString(String key) {
        Calls.record("KVHelper.getLocalizedString", key);
        return Answers.text("KVHelper.getLocalizedString." + key, "");
    }

    /** The writable folder without a trailing "/", read without recording a call. */
    static String writableFolder() {
        String path = Answers.text("KVHelper.getWritablePath", "");
        while (path.length() > 1 && path.endsWith("/")) {
            path = path.substring(0, path.length() - 1);
        }
        return path;
    }
}
