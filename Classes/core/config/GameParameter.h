#pragma once

#include <string>

/// The settings of "config.xml": where the login server is, and how hard to try to reach it.
class CGameParameter {
public:
    /// What the file does not give takes its default. False when there is no file.
    bool LoadParameter();
    /// The file belongs to the app and is never written back.
    void SaveParameter() const {}

    std::string ip = "127.0.0.1";
    int port = 1000;
    int reconnectTimes = 4;
    int reconnectInterval = 1; ///< In seconds.
};

extern CGameParameter g_GameParameter;
