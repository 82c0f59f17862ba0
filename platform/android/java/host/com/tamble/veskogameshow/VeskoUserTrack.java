package com.tamble.veskogameshow;

/** Hands the game's advertising events to the native SDK's tracking store. */
public final class VeskoUserTrack {
    private VeskoUserTrack() {}

    public static native void start();

    public static native void traceAd(String countType, String adType, String platform);
}
