// The natives of Probe.java: they act as the game does, inside the shared library that the JVM has loaded.

#include "core/sdk/PlatformSdk.h"
#include "core/text/Gbk.h"
#include "engine/Director.h"

#include <jni.h>

#include <thread>

using platformsdk::CPlatformSdk;

namespace {

// Collects the answers in the order in which they come and is never cleared, so a reader sees all
// since the library was loaded.
std::string g_heard;

// The callback keeps the pointer and not a copy of the text, so answer must outlive it. String
// literals do, even if the answer comes after the native has returned.
CPlatformSdk::Callback Hear(const char* answer)
{
    return [answer] { g_heard += answer; };
}

void HearLogin(std::optional<std::string_view> user, std::optional<std::string_view> extra)
{
    // A missing value is written as null, which keeps it apart from an empty one: with neither
    // given, the entry is "user null/null;".
    g_heard += "user " + std::string(user.value_or("null")) + '/' + std::string(extra.value_or("null")) + ';';
}

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_Probe_callEverything(JNIEnv*, jclass)
{
    CPlatformSdk::login({}, {});
    CPlatformSdk::relogin(HearLogin, Hear("login failed;"));
    CPlatformSdk::pay("月卡"_gbk, {}, {});
    CPlatformSdk::pay(std::nullopt, Hear("paid;"), Hear("not paid;"));
    CPlatformSdk::inserver(-7);
    CPlatformSdk::createFloat();
    CPlatformSdk::showFloat(true);
    CPlatformSdk::destroyFloat();
    CPlatformSdk::submitExtendData4CreateGameRole("12", "赵云"_gbk, 3, "桃园"_gbk);
    CPlatformSdk::submitExtendData4LoginGameRole("12", "赵云"_gbk, "40", 3, "桃园"_gbk);
    CPlatformSdk::onEventCnt("a", "b");
    CPlatformSdk::onEventSum("a", "b", "c", false);
    CPlatformSdk::startLevel("101");
    CPlatformSdk::failLevel("102");
    // From a thread that Java has never seen.
    std::thread([] { CPlatformSdk::finishLevel("103"); }).join();
    showTipDialog("提示"_gbk, "退出游戏？"_gbk);
    return CPlatformSdk::is3rdLoginSupported();
}

JNIEXPORT void JNICALL Java_Probe_runFrame(JNIEnv*, jclass)
{
    // Runs one frame in which no time passes, so the Java side decides when the game's loop turns.
    engine::director().runFrame(0);
}

JNIEXPORT jstring JNICALL Java_Probe_heard(JNIEnv* env, jclass)
{
    return env->NewStringUTF(g_heard.c_str());
}

JNIEXPORT jboolean JNICALL Java_Probe_isEnding(JNIEnv*, jclass)
{
    return engine::director().isEnding();
}

} // extern "C"
