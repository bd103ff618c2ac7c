/*
 * Puts the option, wall and make-hand part of a table record into its starting state, for a new
 * record and for one being used again.
 */
#include "mahjong/rules/table/MahTableData.h"

namespace {

// Option number and default for every option whose default is not 0.
struct OptionDefault {
    int option;
    uint32_t value;
};
constexpr OptionDefault kDefaults[] = {
    {1, 14},
    {2, 1},
    {5, 1},
    {6, 1},
    {7, 1},
    {8, 1},
    {9, 1},
    {16, 1},
    {22, 1},
    {25, 1},
    {26, 1},
    {27, 20},
    {28, 20},
    {29, 2},
    {31, 2},
    {32, 2},
    {33, 2},
    {40, 5},
    {41, 15},
    {42, 20},
    {43, 10},
    {44, 20},
    {45, 3},
};

} // namespace

void MahTableData::Reset()
{
    // Zeroing first lets the list above name only the non-zero defaults, and clears whatever an
    // earlier game had set.
    ruleOptions.fill(0);
    // Option numbers index the array directly, so each must lie within 0 to 45.
    for (const OptionDefault& d : kDefaults)
        ruleOptions[d.option] = d.value;
    playerCount = 4;
    wallLayout.clear();
    auxValue = 0;
    wall.clear();
    drawPosition = 0;
    replacementDrawPosition = 1;
    wallValue3 = 0;
    wallValue4 = 1;
    wallValue5 = 0;
    skipA.clear();
    skipB.clear();
    wallSize = 136;
    tableText.clear();
    makeHandStage = 0;
    makeHandValue2 = 0;
    makeHandValue3 = 0;
}
