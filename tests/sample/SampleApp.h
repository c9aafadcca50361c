#pragma once

#include "engine/Application.h"

/// A one-scene application that shows the engine at work and logs what happens to it.
///
/// Its desktop holds panel 1 with a button (1/2) that counts its taps in its caption (1/2/1), an edit box (1/3) and a
/// hidden button (1/4). The back key asks whether to leave.
class SampleApp final : public engine::Application {
public:
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};
