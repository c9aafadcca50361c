// What the Java side calls, on any of its threads.

#include "core/sdk/PlatformSdk.h"
#include "jni/JavaAgent.h"

using platformsdk::CPlatformSdk;

namespace {

/// In UTF-8; nothing for a null string.
std::optional<std::string> TextOf(JNIEnv& env, jstring string)
{
    // A null string is not handed to JNI, and a failed GetStringUTFChars gives null as well, so
    // one test covers both.
    const char* characters = string ? env.GetStringUTFChars(string, nullptr) : nullptr;
    if (!characters)
        return std::nullopt;
    // The copy must come before the release, after which the characters may no longer be read.
    std::string text = characters;
    env.ReleaseStringUTFChars(string, characters);
    return text;
}

} // namespace

extern "C" {

// Runs while Java loads the library; returning JNI_ERR makes that load fail.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK)
        return JNI_ERR;
    // Static, because SetAgent receives its address and the agent must outlive this call. It is
    // built only once an environment is at hand, as its constructor looks up the Java classes.
    static CJavaAgent agent(*vm, *static_cast<JNIEnv*>(env));
    CPlatformSdk::SetAgent(&agent);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_marrowind_game_agent_cplus_JniCallback_nativeLoginSuc(JNIEnv* env, jclass, jstring user,
                                                                                      jstring extra)
{
    // A null from Java arrives as nothing, which stays distinct from an empty text.
    CPlatformSdk::ReportLoginSuccess(TextOf(*env, user), TextOf(*env, extra));
}

JNIEXPORT void JNICALL Java_com_marrowind_game_agent_cplus_JniCallback_nativeLoginFail(JNIEnv*, jclass)
{
    CPlatformSdk::ReportLoginFailure();
}

JNIEXPORT void JNICALL Java_com_marrowind_game_agent_cplus_JniCallback_nativePaySuc(JNIEnv*, jclass)
{
    CPlatformSdk::ReportPaySuccess();
}

JNIEXPORT void JNICALL Java_com_marrowind_game_agent_cplus_JniCallback_nativePayFail(JNIEnv*, jclass)
{
    CPlatformSdk::ReportPayFailure();
}

JNIEXPORT void JNICALL Java_com_marrowind_engine_XJniHelper_exitApp(JNIEnv*, jclass)
{
    exitApp();
}

} // extern "C"
