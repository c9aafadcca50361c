package com.marrowind.game.agent.cplus;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** An SDK that notes what it is asked. */
public final class PlatformAgent {
    public static final List<String> calls = new ArrayList<>();

    public static void note(String method, Object... arguments) { calls.add(method + Arrays.toString(arguments)); }

    static void login() { note("login"); }
    static void relogin() { note("relogin"); }
    static void pay(String order) { note("pay", order); }
    static boolean is3rdLoginSupported() { return true; }
    static void inserver(int id) { note("inserver", id); }
    static void createFloat() { note("createFloat"); }
    static void destroyFloat() { note("destroyFloat"); }
    static void showFloat(boolean shown) { note("showFloat", shown); }
    static void submitExtendData4CreateGameRole(String id, String name, int serverId, String server) {
        note("created", id, name, serverId, server);
    }
    static void submitExtendData4LoginGameRole(String id, String name, String level, int serverId, String server) {
        note("entered", id, name, level, serverId, server);
    }
    static void onEventCnt(String event, String label) { note("onEventCnt", event, label); }
    static void onEventSum(String event, String label, String value, boolean flag) {
        note("onEventSum", event, label, value, flag);
    }
    static void startLevel(String gate) { note("startLevel", gate); }
    static void failLevel(String gate) { note("failLevel", gate); }
    static void finishLevel(String gate) { note("finishLevel", gate); }
}
