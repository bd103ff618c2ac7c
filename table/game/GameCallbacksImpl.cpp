/*
 * Answers the framework's start-up questions: engine flags and sound library, window caption and
 * size, resource sets, and the GUI of the game area. RunGame stores the process arguments first,
 * then lends FrameworkMain a callbacks object from its own stack, so nothing may keep that pointer
 * once FrameworkMain returns. The resource names come from the settings file, with built-in names
 * as fallbacks. Caption and library path live in static storage because only pointers to them are
 * handed out.
 */
#include "table/game/GameCallbacksImpl.h"

#include <cstring>
#include <new>
#include <string>

#include "engine/EngineStartup.h"
#include "engine/Settings.h"
#include "engine/SoundModule.h"
#include "engine/resources/IniFile.h"
#include "framework/CommandLine.h"
#include "framework/FrameworkMain.h"
#include "framework/GameGuiBase.h"
#include "framework/ResourceSource.h"
#include "framework/room/ModuleRecords.h"
#include "table/game/GameAreaGui.h"
#include "ui/binding/BindingRegistry.h"
#include "ui/binding/game/TestExBinding.h"

namespace {

// The caption string of the program.
constexpr const char kCaptionResource[] = "Vellmora麻将";
constexpr uint32_t kMainWindowStyle = 0x1601;
constexpr int32_t kMainWindowWidth = 1024;
constexpr int32_t kMainWindowHeight = 738;

// GetAppParams hands out a pointer into this string, so it must outlive that call. Assigning it
// again can invalidate the pointer given earlier.
std::string soundLibraryPath;

struct GameSources {
    std::string dataFrom = "Game.xml";
    std::string soundDataFrom = "Sound.xml";
    std::string resFrom = "resource\\Game.xml";
    std::string soundResFrom = "resource\\Sound.xml";
};

GameSources ReadGameSources()
{
    GameSources sources;
    if (IIniFile* config = CreateIniFile()) {
        if (config->LoadFile(ResolvePath(kSettingsFile).c_str(), 0)) {
            // The built-in name is passed as the fallback, so a settings file may override just
            // some of the four.
            sources.dataFrom = config->GetString("GAME", "DataFrom", sources.dataFrom.c_str());
            sources.soundDataFrom = config->GetString("GAME", "SoundDataFrom", sources.soundDataFrom.c_str());
            sources.resFrom = config->GetString("GAME", "ResFrom", sources.resFrom.c_str());
            sources.soundResFrom = config->GetString("GAME", "SoundResFrom", sources.soundResFrom.c_str());
        }
        config->Release();
    }
    return sources;
}

} // namespace

const char* GameCaption()
{
    static char caption[64];
    CopyField(caption, kCaptionResource);
    return caption;
}

int GameCallbacksImpl::GetAppParams(EngineOptions* options)
{
    // The game's own control types join the binding before any layout loads.
    RegisterTestExBinding(Bindings());
    // Our audio library, beside the program.
    soundLibraryPath = ResolvePath(kDefaultSoundLibrary);
    options->flags |= kEngineStartSound;
    options->soundLibrary = soundLibraryPath.c_str();
    return 1;
}

int GameCallbacksImpl::GetWindowParams(WindowParams* params)
{
    params->caption = GameCaption();
    params->style = kMainWindowStyle;
    params->width = kMainWindowWidth;
    params->height = kMainWindowHeight;
    return 1;
}

int GameCallbacksImpl::AttachUserResources()
{
    const GameSources sources = ReadGameSources();
    const std::string password = GetPackPassword();
    // Answers 1 when both sets load. A failure on Game.Dat ends the expression, and Sound.dat is
    // then not tried.
    return LoadResourceSource("Game.Dat", sources.dataFrom.c_str(), sources.resFrom.c_str(), password) &&
                   LoadResourceSource("Sound.dat", sources.soundDataFrom.c_str(), sources.soundResFrom.c_str(),
                                      password)
               ? 1
               : 0;
}

GameGuiBase* GameCallbacksImpl::CreateGameGui(int32_t width, int32_t height, void* listener)
{
    auto* game = new (std::nothrow) GameAreaGui;
    // The cast from void* is unchecked, so listener must really point to a GUI. After a failed
    // allocation game is null and the delete does nothing; after a failed Create it frees the
    // half-made object, and gameGui_ keeps its earlier value.
    if (game == nullptr || !game->Create("GameArea", width, height, static_cast<GUI*>(listener), 0)) {
        delete game;
        return nullptr;
    }
    gameGui_ = game;
    return gameGui_;
}

int RunGame(int argc, char** argv)
{
    SetProcessArguments(argc, argv);
    GameCallbacksImpl callbacks;
    const int result = FrameworkMain(nullptr, &callbacks);
    return result == kRunFinished ? 0 : 1;
}
