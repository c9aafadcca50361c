import com.marrowind.engine.XJniHelper;
import com.marrowind.game.agent.cplus.JniCallback;
import com.marrowind.game.agent.cplus.PlatformAgent;
import java.util.List;

/** Every call reaches its Java method, and every answer reaches the game's own thread. */
final class WholeSdk {
    public static void main(String[] arguments) throws InterruptedException {
        Probe.expect(false, Probe.isEnding());
        JniCallback.nativePaySuc();
        Probe.runFrame();

        Probe.expect(true, Probe.callEverything());
        Probe.expect(List.of("login[]", "relogin[]", "pay[月卡]", "pay[null]", "inserver[-7]", "createFloat[]",
                             "showFloat[true]", "destroyFloat[]", "created[12, 赵云, 3, 桃园]",
                             "entered[12, 赵云, 40, 3, 桃园]", "onEventCnt[a, b]", "onEventSum[a, b, c, false]",
                             "startLevel[101]", "failLevel[102]", "finishLevel[103]",
                             "showTipDialog[提示, 退出游戏？]"),
                     PlatformAgent.calls);

        Thread sdk = new Thread(() -> {
            JniCallback.nativeLoginSuc("诸葛亮", "令牌");
            JniCallback.nativeLoginSuc("guest", null);
            JniCallback.nativeLoginSuc(null, "");
            JniCallback.nativeLoginFail();
            JniCallback.nativePaySuc();
            JniCallback.nativePayFail();
            XJniHelper.exitApp();
        });
        sdk.start();
        sdk.join();
        Probe.expect("", Probe.heard());
        Probe.runFrame();
        Probe.expect("user 诸葛亮/令牌;user guest/null;user null/;login failed;paid;not paid;", Probe.heard());
        Probe.expect(true, Probe.isEnding());
    }
}
