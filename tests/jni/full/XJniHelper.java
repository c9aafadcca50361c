package com.marrowind.engine;

import com.marrowind.game.agent.cplus.PlatformAgent;

public final class XJniHelper {
    static void showTipDialog(String title, String text) { PlatformAgent.note("showTipDialog", title, text); }

    public static native void exitApp();
}
