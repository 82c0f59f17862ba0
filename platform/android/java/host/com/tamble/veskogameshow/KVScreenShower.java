package com.tamble.veskogameshow;

import cook.host.Calls;

/**
 * The full-screen promotion view. The native side hands it the item to show and asks it to show;
 * this stand-in records both (cook.host.Calls). The native methods report back what the view did
 * with the item it was given.
 */
public final class KVScreenShower {
    private KVScreenShower() {}

    public static void setAppScreenItemByList(String packageId, String imageUrl, String storeUrl,
            int frame, String localImagePath, int tag, float startFullDelay) {
        Calls.record("KVScreenShower.setAppScreenItemByList", packageId, imageUrl, storeUrl, frame,
                localImagePath, tag, startFullDelay);
    }

    public static void doShow() {
        Calls.record("KVScreenShower.doShow");
    }

    public static native boolean shouldDisplay(String packageId, String imageUrl, String storeUrl,
            int frame, String localImagePath, int tag, float startFullDelay);

    public static native void onDisplay(String packageId, String imageUrl, String storeUrl,
            int frame, String localImagePath, int tag, float startFullDelay);

    public static native void onClick(String packageId, String imageUrl, String storeUrl,
            int frame, String localImagePath, int tag, float startFullDelay);

    public static native void onClose(String packageId, String imageUrl, String storeUrl,
            int frame, String localImagePath, int tag, float startFullDelay);
}
