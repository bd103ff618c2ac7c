#pragma once
// The data record of one table: rules, wall, round, history and seats.

#include <array>
#include <cstdint>
#include <string>

#include "mahjong/rules/table/SeatRecords.h"
#include "mahjong/rules/table/TableTypes.h"

constexpr int kRuleOptionCount = 45;

struct MahTableData {
    MahTableData() { Reset(); }
    // Writes the rule-option defaults, the player count, the empty wall with its
    // start positions and the make-hand values; other fields keep their values.
    void Reset();

    uint16_t playerCount = 4;
    std::string wallLayout;
    // Option k at index k, already cut to the option's width.
    std::array<uint32_t, kRuleOptionCount + 1> ruleOptions{};
    RuleEntryMap ruleEntries;
    uint16_t auxValue = 0;

    TileList wall;
    int16_t drawPosition = 0;
    int16_t replacementDrawPosition = 1;
    int16_t wallValue3 = 0;
    int16_t wallValue4 = 1;
    int16_t wallValue5 = 0;
    SkipList skipA;
    SkipList skipB;
    uint8_t wallSize = 136;

    WildContext wild;

    uint32_t roundValue1 = 0;
    uint32_t roundValue2 = 0;
    uint32_t roundValue3 = 0;
    uint16_t roundValue4 = 0;
    uint8_t roundWind = 'A';
    uint16_t dealer = 0;
    uint32_t baseScore = 0;
    uint32_t roundValue5 = 1;
    uint32_t phaseLimit = 30;
    TileList phases; // phase codes, newest first

    uint8_t flowerTile = 0;
    uint8_t lastDiscard = 0;
    uint8_t lastDrawnTile = 0;
    uint8_t kongTile = 0;
    int16_t lastDrawPosition = 0;
    int16_t lastDiscarder = 0;
    int16_t currentSeat = 0;

    SeatRecords seats;
    TileList tableDiscards;
    KeyedTileLists keyedA;
    KeyedTileLists keyedB;
    TileList pickerTiles;
    uint8_t endKind = 0;
    std::string tableText;
    std::map<int16_t, ActionMask> offered;
    uint32_t makeHandStage = 0;
    uint32_t makeHandValue2 = 0;
    uint32_t makeHandValue3 = 0;

    WinPatternList winPatterns;
    ComboList chowCombos;
    ComboList pungCombos;
    ComboList kongCombos;
};
