/*
 * Keeps the last order per keyword and compares a new one with it and with the live control.
 * Remember must run after the row has taken its tiles, because it counts them at that moment.
 */
#include "table/client/ShownTileRows.h"

#include "engine/gui/GUI.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/mahjong/OutMahUI.h"
#include "ui/controls/mahjong/WallMahUI.h"

namespace {
// Only a row widget tells what it holds; a control of another class under
// the keyword is always ordered.
bool IsTileRow(const GUI* control)
{
    return control->IsKindOf(&OutMahUI::kRuntimeClass) || control->IsKindOf(&WallMahUI::kRuntimeClass);
}
}  // namespace

size_t ShownTileRows::TilesHeld(GUI* control)
{
    size_t held = 0;
    // Only direct children are counted; a null argument starts the walk.
    for (GUI* c = control->GetNextChild(nullptr); c != nullptr; c = control->GetNextChild(c))
        if (c->IsKindOf(&HandMahUI::kRuntimeClass))
            held += static_cast<size_t>(static_cast<HandMahUI*>(c)->GetTileCount());
    return held;
}

bool ShownTileRows::Stands(const std::string& keyword, GUI* control, int32_t direction,
                           const std::vector<PackedTile>& tiles) const
{
    auto it = orders_.find(keyword);
    if (it == orders_.end() || control == nullptr || !IsTileRow(control))
        return false;
    const Order& o = it->second;
    // The stored pointer is compared but never followed, so it may outlive its control. If 13
    // tiles were held and the row now holds 0, the order no longer stands.
    return o.control == control && o.direction == direction && o.tiles == tiles && control->IsVisible() &&
           TilesHeld(control) == o.held;
}

void ShownTileRows::Remember(const std::string& keyword, GUI* control, int32_t direction,
                             std::vector<PackedTile> tiles)
{
    if (control == nullptr) {
        // Dropping the old entry makes the next order go out.
        orders_.erase(keyword);
        return;
    }
    orders_[keyword] = Order{control, direction, std::move(tiles), TilesHeld(control)};
}
