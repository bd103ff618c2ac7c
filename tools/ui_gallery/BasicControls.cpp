/*
 * Each builder allocates a control, creates it with its resource and hands it to Place, which
 * either attaches it to the parent or deletes it. State such as checked or disabled is applied
 * only after that succeeds, so a failed control is never touched again.
 */
#include "tools/ui_gallery/BasicControls.h"

#include "engine/gui/uiStyleCtrl.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/GUIEx.h"
#include "ui/controls/uiButton.h"
#include "ui/controls/uiPushButton.h"

namespace {

// Adds a created control, or deletes it when creation or adding failed.
template <typename T>
T* Place(GUI* parent, T* control, int created, std::int32_t x, std::int32_t y)
{
    // The tests short-circuit, so a control that failed creation, or has no parent to go to, is
    // never offered to AddChild.
    if (created && parent && parent->AddChild(control, x, y))
        return control;
    delete control;
    return nullptr;
}

} // namespace

uiButton* PlaceButton(GUI* parent, const char* caption, std::int32_t x, std::int32_t y, std::int32_t state)
{
    auto* b = new uiButton;
    // Create runs while the arguments are evaluated, before Place can delete the button; b then
    // becomes null on failure.
    if (!(b = Place(parent, b, b->Create(caption, kResButton, nullptr), x, y)))
        return nullptr;
    if (state == uiButton::kDisabled)
        b->SetEnabled(0);
    else
        b->SetState(state, 1);
    return b;
}

uiPushButton* PlaceCheckBox(GUI* parent, const char* caption, std::int32_t x, std::int32_t y, int checked)
{
    auto* b = new uiPushButton;
    if (!(b = Place(parent, b, b->Create(caption, kResCheckBox, nullptr), x, y)))
        return nullptr;
    b->SetChecked(checked ? 1 : 0);
    return b;
}

uiPushButton* PlaceRadio(GUI* parent, const char* caption, std::int32_t group, std::int32_t x, std::int32_t y,
                         int checked)
{
    auto* b = new uiPushButton;
    // The group is set first, so the button already belongs to it when SetChecked runs under the
    // parent.
    b->SetGroupId(group);
    if (!(b = Place(parent, b, b->Create(caption, kResRadio, nullptr), x, y)))
        return nullptr;
    // An unchecked radio is left as created, without any SetChecked call.
    if (checked)
        b->SetChecked(1);
    return b;
}

uiStyleCtrl* PlacePanel(GUI* parent, const char* caption, std::int32_t x, std::int32_t y, std::int32_t w,
                        std::int32_t h)
{
    auto* p = new uiStyleCtrl;
    if (!(p = Place(parent, p, p->CreateAnimated(caption, kResPanel, w, h, nullptr, 0), x, y)))
        return nullptr;
    p->SetSize(w, h);
    return p;
}

GUIEx* PlaceEffect(GUI* parent, const char* caption, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
    auto* e = new GUIEx;
    return Place(parent, e, e->Create(caption, w, h, nullptr, 0), x, y);
}
