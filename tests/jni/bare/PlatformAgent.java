package com.marrowind.game.agent.cplus;

/** An SDK that lacks most methods, has one with other parameters, and one that throws. */
public final class PlatformAgent {
    public static String calls = "";

    static void inserver(String id) { calls += "inserver;"; }
    static void relogin() { throw new IllegalStateException("not signed in"); }
    static void startLevel(String gate) { calls += "startLevel;"; }
}
