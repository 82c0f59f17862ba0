package com.tamble.veskogameshow;

import android.content.Context;
import android.content.res.AssetManager;
import cook.host.Calls;

/**
 * The promotion SDK's Java facade: the native methods through which Java hands the SDK its
 * context, ticks its main loop, reports pause and resume, and reaches the native facade; and the
 * callback the native side calls when a start-interstitial run has ended (recorded).
 */
public final class VeskoGameShow {
    private VeskoGameShow() {}

    /** Hands over the context (for its class loader) and its asset manager; call first. */
    public static native void nativeSetContext(Context context, AssetManager assetManager);

    public static native void nativeMainLoop();

    public static native void nativeOnPause();

    public static native void nativeOnResume();

    public static native void start();

    public static native void willShowInterstitlal();

    public static native void cacheInterstitial();

    public static native boolean hasInterstitial();

    public static native void showInterstitial(String placement);

    public static native boolean isStartInterstitialShowed();

    public static native void showStartInterstitial(String placement);

    public static native void cacheStickee();

    public static native void showStickee(int position, String placement);

    public static native void hideStickee();

    public static native void cacheAlert();

    public static native boolean hasAlert();

    public static native int getVeskoAlertDataTag();

    public static native String getVeskoAlertDataPackage();

    public static native String getVeskoAlertDataImageURL();

    public static native String getVeskoAlertDataStoreURL();

    public static native String getVeskoAlertDataName();

    public static native String getVeskoAlertDataDescription();

    public static native void setAlertIsPresented(String placement, boolean presented);

    public static native void setAlertIsClicked();

    public static native void setBannerIsPresented(String placement, boolean presented);

    public static native void setBannerIsClicked();

    public static native void cacheMore();

    public static native boolean hasMore();

    public static native void showMore(String placement);

    /** Called by the native side when a start-interstitial run has ended. */
    public static void showStartInterstitialFinishedCallback() {
        Calls.record("VeskoGameShow.showStartInterstitialFinishedCallback");
    }
}
