package com.stagekit.vesko.template;

/** Reports of the app's share service to the native game. */
public final class PubShareService {
    private PubShareService() {}

    public static native void pictureDidSave(int result);

    public static native void changeTotalMoney(int total);

    public static native void didReceiveRewardResponse(boolean unused, String iconUrl,
            String appName, String appUrl, String appId, String localUrl);

    public static native void didFailToReceiveRewardResponse();

    public static native void showWarnVideo();

    public static native void removeWarnVideo();

    public static native void endDirector();

    /** Sets the native engine's writable folder; the name is spelt so on both sides. */
    public static native void setWritablePaht(String path);
}
