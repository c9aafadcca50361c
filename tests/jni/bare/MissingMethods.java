import com.marrowind.game.agent.cplus.PlatformAgent;

/** A missing class or method, or one that throws, does nothing and spoils no later call. */
final class MissingMethods {
    public static void main(String[] arguments) {
        Probe.expect(false, Probe.callEverything());
        Probe.expect("startLevel;", PlatformAgent.calls);
    }
}
