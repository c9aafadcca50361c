#pragma once

#include "core/sdk/PlatformAgent.h"

#include <jni.h>

/// Carries the SDK wrapper's calls to the static methods of the app's Java classes.
class CJavaAgent final : public platformsdk::IPlatformAgent {
public:
    /// Must be made while the library loads: on another thread Java would not find the app's classes.
    CJavaAgent(JavaVM& vm, JNIEnv& env);

    void Call(const char* method, std::span<const platformsdk::Argument> arguments) override;
    bool Ask(const char* method) override;
    void ShowTipDialog(const std::string& title, const std::string& text) override;

private:
    enum class Returns { Nothing, Boolean };

    bool Invoke(jclass owner, const char* method, std::span<const platformsdk::Argument> arguments, Returns returns);

    JavaVM& m_vm;
    /// Null when the app lacks the class.
    jclass m_agentClass;
    jclass m_helperClass;
};
