/** Loads the game's library, and drives it from the inside. */
final class Probe {
    static {
        System.loadLibrary("marrowind");
        System.loadLibrary("marrowind-probe");
    }

    /** Calls every operation of the SDK wrapper, and gives the answer of is3rdLoginSupported. */
    static native boolean callEverything();
    static native void runFrame();
    /** What the wrapper's call-backs have been told so far. */
    static native String heard();
    static native boolean isEnding();

    static void expect(Object expected, Object actual) {
        if (!expected.equals(actual))
            throw new AssertionError("expected " + expected + " but got " + actual);
    }
}
