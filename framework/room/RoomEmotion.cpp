// The emotion picker: a popup module ("EP") opened above the emotion button
// that was pressed, over the room's column and kept inside the main window;
// the picked code goes into that button's input box. It hides itself when it
// loses the focus or a cell was picked.
#include <algorithm>

#include "engine/EngineStartup.h"
#include "framework/room/GuiComponent.h"
#include "framework/uiGameFramework.h"
#include "ui/controls/uiEditCtrl.h"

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
    GUI* button = emotionOpener_ != nullptr ? emotionOpener_ : FindControl("", "KW_BTN_EMOTION");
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
    // Over the room's column, never over the table's tiles: right of the
    // game view's place wherever the picker fits there. It keeps off the
    // window's rim (as wide as the game view's place lies in from the left
    // edge): a picker on the rim would end the window with the grid's last
    // column in place of the frame. A column a little narrower than picker
    // and rim puts it against the rim, over the edge of the view's place.
    int32_t rim = 0;
    if (GUI* view = FindFrameControl("", "KW_GAME_VIEW")) {
        const int32_t viewLeft = view->GetWindowX() - GetWindowX();
        const int32_t viewRight = viewLeft + view->GetWidth();
        rim = std::max(viewLeft, 0);
        if (viewRight + width <= GetWidth())
            x = std::max(x, std::min(viewRight, GetWidth() - rim - width));
    }
    y = std::min(y, GetHeight() - height);
    x = std::max(std::min(x, GetWidth() - rim - width), 0);
    module->Window().Move(x, y, width, height, 1);
    module->Window().Show(1);
    return 1;
}

int uiGameFramework::OpenEmotionPicker(GUI* button)
{
    emotionOpener_ = button;
    return ShowEmotionPicker(1);
}

// The input box of the button that opened the picker: the first edit box
// beside it (the chat page's own box for the game view's button), else the
// room's chat input.
uiEditCtrl* uiGameFramework::EmotionInput()
{
    if (GUI* parent = emotionOpener_ != nullptr ? emotionOpener_->GetParent() : nullptr)
        for (int i = 0; GUI* child = parent->GetChildAt(i); ++i)
            if (auto* edit = dynamic_cast<uiEditCtrl*>(child))
                return edit;
    return panels_.GetChatInputControl();
}
