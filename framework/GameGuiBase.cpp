/*
 * Holds the game GUI's out-of-line defaults, which answer 0 and report a 0 x 0 area, and builds
 * the bare game GUI for callbacks that bring none of their own.
 */
#include "framework/GameGuiBase.h"

#include <new>

#include "framework/GameCallbacks.h"

const RuntimeClass GameGuiBase::kRuntimeClass = {"GameGuiBase", sizeof(GameGuiBase), &GUI::kRuntimeClass};

const RuntimeClass* GameGuiBase::GetRuntimeClass() const { return &kRuntimeClass; }

int GameGuiBase::OnGameStream(uint16_t, const uint8_t*, uint16_t) { return 0; }

int GameGuiBase::GetAreaSize(int32_t* width, int32_t* height)
{
    if (width != nullptr)
        *width = 0;
    if (height != nullptr)
        *height = 0;
    return 0;
}

GameGuiBase* BareGameCallbacks::CreateGameGui(int32_t width, int32_t height, void* listener)
{
    auto* game = new (std::nothrow) BareGameGui();
    // The cast is unchecked, so any listener passed must have been a GUI* when it became void*.
    if (game == nullptr || !game->Create("GameArea", width, height, static_cast<GUI*>(listener), 0)) {
        delete game;
        return nullptr;
    }
    return game;
}
