// The prop window ("PR", dropped down under the prop bar, with the item
// panel) and the prop tip ("PT", a popup near the mouse with a prop's name,
// description, hint, award and prices), and the item cases' notifications.
#include <string>
#include <vector>

#include "engine/EngineStartup.h"
#include "framework/room/GuiComponent.h"
#include "framework/uiGameFramework.h"
#include "ui/controls/PropCaseEx.h"
#include "ui/controls/StrUtil.h"
#include "ui/controls/uiForm.h"
#include "ui/controls/uiPropCase.h"
#include "ui/controls/uiPushButton.h"

namespace {

// The tip's offset from the mouse.
constexpr int32_t kTipOffsetX = 10;
constexpr int32_t kTipOffsetY = 36;

// An empty slot and a module of another class both give null here, since dynamic_cast of a null
// pointer is null, so callers have a single case to test.
ModuleWnd* WindowOf(FrameworkModule* module)
{
    auto* component = dynamic_cast<GuiComponent*>(module);
    return component != nullptr ? &component->Window() : nullptr;
}

// "key=value": the key and, when there is one, the value.
bool SplitPricePart(const std::string& part, std::string* key, std::string* value)
{
    // The cut is at the first "=", so "price=10=5" gives key "price" and value "10=5". Without
    // one, both outputs keep what they held, so callers must test the result before reading them.
    const size_t equals = part.find('=');
    if (equals == std::string::npos)
        return false;
    *key = part.substr(0, equals);
    *value = part.substr(equals + 1);
    return true;
}

} // namespace

// --- The prop window ---

int uiGameFramework::CreatePropModule()
{
    // A module that is already there counts as success, which lets ShowPropWindow call this on
    // every showing.
    if (modules_.Slot(kModuleProps) != nullptr)
        return 1;
    if (!modules_.CreateFixed(kModuleProps, 1, 1, this, GetBaseDir().c_str()))
        return 0;
    // The window takes the size of its section's root.
    if (GUI* root = FindControl("PR", "KW_FW_PROP"))
        modules_.Slot(kModuleProps)->Move(0, 0, root->GetWidth(), root->GetHeight(), 0);
    if (auto* button = dynamic_cast<uiPushButton*>(FindControl("PR", "KW_PROP_PUSH_BUTTON")))
        button->SetChecked(1);
    return 1;
}

// Hiding does not create the module; showing does so on first use. The steps then run in order:
// fill the views, show, place, lay out.
int uiGameFramework::ShowPropWindow(int on)
{
    if (on == 0) {
        HidePropWindow();
        return 1;
    }
    if (!CreatePropModule())
        return 0;
    // KW_PROP_PANEL is looked up in "PR", so its list can be filled only once that module exists.
    itemLibrary_.RefreshViews();
    if (ModuleWnd* window = WindowOf(modules_.Slot(kModuleProps)))
        window->Show(1);
    PlacePropWindow();
    LayoutControl("", "KW_FW_PROP");
    return 1;
}

void uiGameFramework::HidePropWindow()
{
    if (ModuleWnd* window = WindowOf(modules_.Slot(kModuleProps)))
        window->Show(0);
}

// Lines up the window's right edge with the bar's right edge and its top with the bar's bottom.
// Subtracting the framework's own position turns the bar's coordinates into framework ones. With
// the framework at x 100, the bar at 300 and 200 wide, and a window 150 wide, x is 300 - 100 + 200
// - 150 = 250, and both right edges lie at 400.
int uiGameFramework::PlacePropWindow()
{
    ModuleWnd* window = WindowOf(modules_.Slot(kModuleProps));
    GUI* bar = FindControl("", "KW_PROP_BAR");
    if (window == nullptr || bar == nullptr || window->Root() == nullptr)
        return 0;
    const int32_t w = window->Root()->GetWidth();
    const int32_t x = bar->GetWindowX() - GetWindowX() + bar->GetWidth() - w;
    const int32_t y = bar->GetWindowY() - GetWindowY() + bar->GetHeight();
    window->Move(x, y, w, window->Root()->GetHeight(), window->IsVisible() ? 1 : 0);
    return 1;
}

int uiGameFramework::OnPropWindowMessage(int32_t message, int32_t value)
{
    switch (static_cast<uintptr_t>(message)) {
    case kItemEnter: OnPropCaseEnter(value); break;
    case kItemLeave: HidePropTipFor(value); break;
    case kItemHover: ShowPropTipFor(value); break;
    case kItemClick: OnPropCaseClick(value); break;
    default: break;
    }
    return 1;
}

// Puts every prop case of the form back to frame 0 and hides the tip before asking to use one of
// the prop on the player himself. Type 0 makes UsePropsOnPlayer send mode 0 whatever the owned
// count is.
int uiGameFramework::OnPropCaseClick(int32_t propId)
{
    auto* form = dynamic_cast<uiForm*>(FindControl("PR", "KW_FORM_VIEW_FORM"));
    for (uint32_t i = 0; form != nullptr && i < form->GetItemCount(); ++i)
        if (auto* item = dynamic_cast<PropCaseEx*>(form->GetItem(i)))
            item->SetStateFrame(0);
    ShowPropTip(0);
    uint32_t nid = 0, bid = 0;
    if (GetSelfId(&nid, &bid))
        UsePropsOnPlayer(nid, bid, static_cast<uint32_t>(propId), 1, 0);
    return 1;
}

// --- The prop tip ---

int uiGameFramework::CreatePropTipModule()
{
    if (modules_.Slot(kModulePropTip) != nullptr)
        return 1;
    return modules_.CreateFixed(kModulePropTip, 1, 1, this, GetBaseDir().c_str());
}

// The id is not needed, as all props share one tip.
int uiGameFramework::HidePropTipFor(int32_t) { return ShowPropTip(0); }

int uiGameFramework::ShowPropTipFor(int32_t propId)
{
    // Showing comes first because it creates the "PT" module whose controls FillPropTip writes.
    ShowPropTip(1);
    return FillPropTip(propId);
}

int uiGameFramework::ShowPropTip(int on)
{
    if (on == 0) {
        if (ModuleWnd* window = WindowOf(modules_.Slot(kModulePropTip)))
            window->Show(0);
        return 1;
    }
    if (!CreatePropTipModule())
        return 0;
    if (ModuleWnd* window = WindowOf(modules_.Slot(kModulePropTip)))
        window->Show(1);
    PlacePropTip();
    LayoutControl("", "KW_FW_PROP_TIP");
    return 1;
}

void uiGameFramework::GetFrameworkMouse(int32_t* x, int32_t* y)
{
    *x = GetMouseX() - GetWindowX();
    *y = GetMouseY() - GetWindowY();
}

// With a framework 800 wide, a tip 200 wide and the mouse at (650, 100), the offsets give (660,
// 136); 200 + 660 passes 800, so x becomes 600.
int uiGameFramework::PlacePropTip()
{
    ModuleWnd* window = WindowOf(modules_.Slot(kModulePropTip));
    GUI* root = FindControl("PT", "KW_FW_PROP_TIP");
    if (window == nullptr || root == nullptr)
        return 0;
    const int32_t w = root->GetWidth();
    int32_t x = 0, y = 0;
    GetFrameworkMouse(&x, &y);
    x += kTipOffsetX;
    y += kTipOffsetY;
    // Inside the framework window's right edge; nothing checks the others.
    if (GetWidth() < w + x)
        x = GetWidth() - w;
    window->Move(x, y, w, root->GetHeight(), 1);
    window->Show(1);
    return 1;
}

// The definition and the price entry are looked up separately, so a prop may have one without the
// other. A config of "price=10;vipprice=8" puts 10 and 8 in the two price controls.
int uiGameFramework::FillPropTip(int32_t propId)
{
    const uint32_t id = static_cast<uint32_t>(propId);
    if (const PropsDefinition* definition = itemLibrary_.FindDefinition(id)) {
        SetControlText("KW_PROP_TIP_NAME", definition->name.c_str(), 0);
        SetControlText("KW_PROP_TIP_DESCP", definition->descp.c_str(), 0);
        SetControlText("KW_PROP_TIP_HINT", itemLibrary_.GetOwnedCount(id) > 0 ? "(点击图标使用)" : "(点击图标购买)", 0);
    }
    if (const PropsPriceEntry* price = itemLibrary_.FindPrice(id)) {
        SetControlText("KW_PROP_TIP_AWARD", price->awardsr.c_str(), 0);
        std::vector<std::string> parts;
        StrUtil::Split(price->config, ";", parts);
        // This return comes after the award text is set but before the layout at the end.
        if (parts.size() < 2)
            return 0;
        // A part without "=" has no value and leaves its control as it is.
        std::string key, value;
        // The parts are read by position: the price only from the first, the VIP price only from
        // the second. The key is compared only after a successful split, so one left from an
        // earlier part is not used.
        if (SplitPricePart(parts[0], &key, &value) && key == "price")
            SetControlText("KW_PROP_TIP_PRICE", value.c_str(), 0);
        if (SplitPricePart(parts[1], &key, &value) && key == "vipprice")
            SetControlText("KW_PROP_TIP_VIP_PRICE", value.c_str(), 0);
    } else {
        // Blank texts keep the previous prop's prices and award from showing for a prop without a
        // price entry.
        for (const char* keyword : {"KW_PROP_TIP_PRICE", "KW_PROP_TIP_VIP_PRICE", "KW_PROP_TIP_AWARD"})
            SetControlText(keyword, "", 0);
    }
    LayoutControl("PT", "KW_FW_PROP_TIP");
    return 1;
}
