package com.tamble.veskogameshow;

import cook.host.Calls;

/**
 * The sticky promotion banner. The native side hands it the item, its position, and asks it to
 * show or hide; this stand-in records every call (cook.host.Calls). The native methods report
 * back what the banner did with its item.
 */
public final class KVStickeeShower {
    private KVStickeeShower() {}

    public static void setAppStickeeItemByList(String packageId, String imageUrl, String storeUrl,
            boolean showClose, int frames, float speed, String localImagePath, int tag) {
        Calls.record("KVStickeeShower.setAppStickeeItemByList", packageId, imageUrl, storeUrl,
                showClose, frames, speed, localImagePath, tag);
    }

    public static void setPosition(int position) {
        Calls.record("KVStickeeShower.setPosition", position);
    }

    public static void show() {
        Calls.record("KVStickeeShower.show");
    }

    public static void hide() {
        Calls.record("KVStickeeShower.hide");
    }

    public static native void onDisplay(String packageId, String imageUrl, String storeUrl,
            boolean showClose, int frames, float speed, String localImagePath, int tag);

    public static native void onClick(String packageId, String imageUrl, String storeUrl,
            boolean showClose, int frames, float speed, String localImagePath, int tag);

    public static native void onClose(String packageId, String imageUrl, String storeUrl,
            boolean showClose, int frames, float speed, String localImagePath, int tag);
}
