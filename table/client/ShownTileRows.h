#pragma once
// What the table client last ordered each tile row control to show (a
// seat's discards, flowers or wall stretch), so that a refresh which would
// order exactly the same again can send nothing. Resending is not free: a
// row control refills and lays out all its tiles again, and every tile it
// touches is redrawn although the picture stays the same.
//
// An order is taken as still standing only while the control named by the
// keyword is a row widget, the same object, visible, and still holds the
// number of tiles it held right after the order; anything else (a hidden or
// rebuilt control, one emptied by other means, a control of another class)
// sends the order again.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/binding/UiCommandRecords.h"

class GUI;

class ShownTileRows {
 public:
    // True when the control already shows what this order would make it
    // show: the same control, visible, given this direction and these tiles
    // the last time, and holding as many tiles as then.
    bool Stands(const std::string& keyword, GUI* control, int32_t direction,
                const std::vector<PackedTile>& tiles) const;
    // Records an order the control has just carried out.
    void Remember(const std::string& keyword, GUI* control, int32_t direction, std::vector<PackedTile> tiles);
    void Forget(const std::string& keyword) { orders_.erase(keyword); }
    void Clear() { orders_.clear(); }

    // The tiles the control's rows hold (its tile row children).
    static size_t TilesHeld(GUI* control);

 private:
    struct Order {
        GUI* control = nullptr;
        int32_t direction = 0;
        std::vector<PackedTile> tiles;
        size_t held = 0;
    };
    std::map<std::string, Order> orders_;
};
