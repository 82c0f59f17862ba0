package com.tamble.veskogameshow;

import cook.host.Calls;

/** The SDK's loading indicator; this stand-in records each call (cook.host.Calls). */
public final class KVLoadingUI {
    private KVLoadingUI() {}

    public static void show() {
        Calls.record("KVLoadingUI.show");
    }

    public static void hide() {
        Calls.record("KVLoadingUI.hide");
    }
}
