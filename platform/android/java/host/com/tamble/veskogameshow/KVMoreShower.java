package com.tamble.veskogameshow;

import cook.host.Calls;

/**
 * The more-games list view. The native side hands it the list as parallel arrays and asks it to
 * show; this stand-in records both (cook.host.Calls). The native methods ask whether the list
 * may show and report what the view did.
 */
public final class KVMoreShower {
    private KVMoreShower() {}

    public static void setAppMoreItemsByList(String[] packageIds, String[] imageUrls,
            String[] storeUrls, String[] names, int[] tags) {
        Calls.record("KVMoreShower.setAppMoreItemsByList", packageIds, imageUrls, storeUrls, names,
                tags);
    }

    public static void show() {
        Calls.record("KVMoreShower.show");
    }

    public static native boolean shouldDisplay();

    public static native void onDisplay();

    public static native void onClick(String packageId, String imageUrl, String storeUrl,
            String name, int tag);

    public static native void onClose();
}
