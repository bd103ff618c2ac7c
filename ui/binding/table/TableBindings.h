#pragma once
// The table's control types: tiles, hand rows, melds, player areas,
// discards, walls, the shown tile, the meld-choice list, number displays
// and the three clocks.
class BindingRegistry;

void RegisterTableBindings(BindingRegistry& registry);
