#pragma once
// The client's application object: at engine start-up it logs the
// framework's version block, shows the loading window, lets the game attach
// its resources and loads the framework's own resource set.
#include "engine/BaseApp.h"
#include "framework/LoadingWindow.h"

class GameCallbacks;
class IIniFile;

class FrameworkApp : public BaseApp {
public:
    FrameworkApp(GameCallbacks* callbacks, IIniFile* layout) : callbacks_(callbacks), layout_(layout) {}

    int OnInit() override;
    int OnIdle(int32_t) override { return 0; }
    int PreTranslateMessage(platform::Message*) override { return 0; }
    void OnRelease() override {}

    LoadingWindow& Loading() { return loading_; }

private:
    GameCallbacks* callbacks_;
    IIniFile* layout_;
    LoadingWindow loading_;
};
