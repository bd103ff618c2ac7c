// The emotion picker: a popup module ("EP") opened above the emotion button,
// centred on it and kept inside the main window; it hides itself when it
// loses the focus or a cell was picked.
#include <algorithm>

#include "engine/EngineStartup.h"
#include "framework/room/GuiComponent.h"
#include "framework/uiGameFramework.h"

int uiGameFramework::CreateEmotionModule()
{
    return modules_.CreateFixed(kModuleEmotion, 1, 1, this, GetBaseDir().c_str());
}

int uiGameFramework::ShowEmotionPicker(int on)
{
    if (!on) {
        if (auto* module = dynamic_cast<GuiComponent*>(modules_.Slot(kModuleEmotion)))
            module->Window().Show(0);
        return 1;
    }
    if (!CreateEmotionModule())
        return 0;
    auto* module = dynamic_cast<GuiComponent*>(modules_.Slot(kModuleEmotion));
    if (module == nullptr)
        return 0;
    module->Window().Show(1);
    LayoutControl("", "KW_FW_EMOTION");
    PlaceEmotionPicker();
    return 1;
}

int uiGameFramework::PlaceEmotionPicker()
{
    auto* module = dynamic_cast<GuiComponent*>(modules_.Slot(kModuleEmotion));
    GUI* picker = module != nullptr ? modules_.FindControlInModule(module, "KW_EMOTION") : nullptr;
    GUI* button = FindControl("", "KW_BTN_EMOTION");
    if (picker == nullptr || button == nullptr)
        return 0;
    const int32_t width = picker->GetWidth();
    const int32_t height = picker->GetHeight();
    // In the main window's coordinates, as module windows are placed.
    const int32_t left = button->GetWindowX() - GetWindowX();
    const int32_t right = left + button->GetWidth();
    const int32_t top = button->GetWindowY() - GetWindowY();
    int32_t y = std::max(top - height, 0);
    int32_t x = std::max(left + (right - left) / 2 - width / 2, 0);
    y = std::min(y, GetHeight() - height);
    x = std::min(x, GetWidth() - width);
    module->Window().Move(x, y, width, height, 1);
    module->Window().Show(1);
    return 1;
}
