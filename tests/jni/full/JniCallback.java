package com.marrowind.game.agent.cplus;

public final class JniCallback {
    public static native void nativeLoginSuc(String user, String extra);
    public static native void nativeLoginFail();
    public static native void nativePaySuc();
    public static native void nativePayFail();
}
