package com.stagekit.vesko.template;

/** The remote app configuration as the native game sees it, for the Java side to read. */
public final class AppConfig {
    private AppConfig() {}

    public static native boolean getIsStartInterstitial();

    public static native boolean getIsStickee();

    public static native boolean getIsLocalCBInterstititial();

    public static native boolean getIsChargingBoost();

    public static native boolean getIsFriendGame();

    public static native boolean getIsMoreGame();

    public static native boolean getIsRatingPage();

    public static native boolean getIsGameWall();

    public static native boolean getIsRewardVideo();

    public static native float getHBannerShowTime();

    public static native boolean getIsCBVideoFirst();

    public static native float getCBVideoRate();

    public static native float getCBInterstitialRate();

    public static native String getCBInterstitialLocation();

    public static native int getCustomCBDataTheId();

    public static native String getCustomCBDataName();

    public static native String getCustomCBDataBundleId();

    public static native String getCustomCBDataStoreURL();

    public static native String getCustomCBDataLocalImagePath();

    public static native void setCurrentCustomCBShowed();

    public static native boolean getGameFunctionSettingBool(String key);

    public static native String getGameFunctionSettingString(String key);

    public static native float getGameFunctionSettingFloat(String key);
}
