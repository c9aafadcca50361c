#pragma once

#include "engine/Scene.h"
#include "tests/driver/Player.h"
#include "ui/XDesktop.h"
#include "ui/XMainWnd.h"

/// A started client that shows one bare scene with a desktop: no login, no scripts and no server.
class UiStage : public Player {
public:
    explicit UiStage(engine::Size screen = {1024, 640}, std::vector<std::string> assetFolders = {});

    XDesktop& Desktop() const;

    /// Runs a new scene with a desktop of its own.
    XDesktop& ChangeScene(int sceneTag = engine::kNoTag);
    /// A scene with a desktop that the window manager knows of for as long as it lives.
    static engine::Ref<engine::Scene> MakeScene(int sceneTag = engine::kNoTag);

    /// Shows a plain main window built from a UTF-8 definition; null when that cannot be built.
    XMainWnd* Show(std::string_view definition) const;
    /// The same for a window that covers the screen, with id 1 and these controls.
    XMainWnd* ShowControls(std::string_view controls) const;

    /// Makes a blank picture of that size available under the name.
    static void AddPicture(std::string_view name, engine::Size size);

    /// Puts the finger down, moves it in even steps of one frame each, and lifts it.
    void Drag(engine::Point from, engine::Point to, int steps = 5);
};
