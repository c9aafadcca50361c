/*
 * Calls static Java methods from native code on whichever thread asks. The constructor looks up
 * two classes once and keeps them; the public methods then all go through Invoke, which gets the
 * thread's environment, converts the arguments, builds the signature from them, finds the method
 * and calls it. A Java exception at any of these steps is cleared and ends the call with false, so
 * none is left pending for the caller.
 */
#include "jni/JavaAgent.h"

#include "core/Log.h"

#include <vector>

using platformsdk::Argument;

namespace {

constexpr char kAgentClass[] = "com/marrowind/game/agent/cplus/PlatformAgent";
constexpr char kHelperClass[] = "com/marrowind/engine/XJniHelper";

/// Whether Java threw. The exception is dropped, since no further call is allowed while one is pending.
bool Threw(JNIEnv& env)
{
    const bool threw = env.ExceptionCheck();
    env.ExceptionClear();
    return threw;
}

// The global reference keeps the class usable after JNI_OnLoad returns and on other threads, where
// FindClass may not see the app's classes. A null result makes every Invoke on that class return
// false.
jclass KeepClass(JNIEnv& env, const char* name)
{
    const jclass found = env.FindClass(name);
    if (!Threw(env))
        return static_cast<jclass>(env.NewGlobalRef(found));
    Log("Java class missing: %s", name);
    return nullptr;
}

/// The calling thread's way into Java for one call; the strings made meanwhile are released with it.
class CallScope {
public:
    explicit CallScope(JavaVM& vm) : m_vm(vm)
    {
        void* env = nullptr;
        if (vm.GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED)
            m_attached = vm.AttachCurrentThread(&env, nullptr) == JNI_OK;
        m_env = static_cast<JNIEnv*>(env);
        // A failed push leaves an exception and no frame, so the environment is dropped and the
        // destructor pops nothing.
        if (m_env && m_env->PushLocalFrame(kMostStrings) != JNI_OK) {
            m_env->ExceptionClear();
            m_env = nullptr;
        }
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
    ~CallScope()
    {
        if (m_env)
            m_env->PopLocalFrame(nullptr);
        // Only a thread that this scope attached is detached; one that was already attached stays
        // so.
        if (m_attached)
            m_vm.DetachCurrentThread();
    }

    JNIEnv* Env() const { return m_env; }

private:
    static constexpr jint kMostStrings = 8;

    JavaVM& m_vm;
    JNIEnv* m_env = nullptr;
    bool m_attached = false;
};

/// Collects Java's values for the arguments, and the signature that goes with them.
struct JavaArguments {
    JNIEnv& env;
    std::string types;
    std::vector<jvalue> values;

    void operator()(const std::optional<std::string>& text)
    {
        types += "Ljava/lang/String;";
        // A missing text becomes a Java null, yet its type still counts in the signature.
        values.push_back({.l = text ? env.NewStringUTF(text->c_str()) : nullptr});
    }
    void operator()(int number)
    {
        types += 'I';
        values.push_back({.i = number});
    }
    void operator()(bool flag)
    {
        types += 'Z';
        values.push_back({.z = flag});
    }
};

} // namespace

CJavaAgent::CJavaAgent(JavaVM& vm, JNIEnv& env)
    : m_vm(vm), m_agentClass(KeepClass(env, kAgentClass)), m_helperClass(KeepClass(env, kHelperClass))
{
}

void CJavaAgent::Call(const char* method, std::span<const Argument> arguments)
{
    Invoke(m_agentClass, method, arguments, Returns::Nothing);
}

bool CJavaAgent::Ask(const char* method)
{
    return Invoke(m_agentClass, method, {}, Returns::Boolean);
}

void CJavaAgent::ShowTipDialog(const std::string& title, const std::string& text)
{
    const Argument arguments[] = {title, text};
    Invoke(m_helperClass, "showTipDialog", arguments, Returns::Nothing);
}

bool CJavaAgent::Invoke(jclass owner, const char* method, std::span<const Argument> arguments, Returns returns)
{
    const CallScope scope(m_vm);
    if (!owner || !scope.Env())
        return false;
    JNIEnv& env = *scope.Env();

    JavaArguments java{env};
    for (const Argument& argument : arguments) {
        // Visited as an lvalue, so types and values pile up in the same object, in argument order.
        std::visit(java, argument);
        if (Threw(env))
            return false;
    }
    // Two texts and no result give "(Ljava/lang/String;Ljava/lang/String;)V"; no arguments and a
    // boolean result give "()Z".
    const std::string signature = '(' + java.types + (returns == Returns::Boolean ? ")Z" : ")V");
    const jmethodID id = env.GetStaticMethodID(owner, method, signature.c_str());
    if (Threw(env)) {
        Log("Java method missing: %s%s", method, signature);
        return false;
    }

    bool answer = false;
    if (returns == Returns::Boolean)
        answer = env.CallStaticBooleanMethodA(owner, id, java.values.data());
    else
        env.CallStaticVoidMethodA(owner, id, java.values.data());
    if (Threw(env)) {
        Log("Java method threw: %s", method);
        return false;
    }
    return answer;
}
