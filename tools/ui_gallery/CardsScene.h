#pragma once
// The card scenes' pieces, shared with the card tests and the card
// benchmark: a deck of 52 backs in the middle of a 1024 x 738 table and four
// empty hands around it (view seats: 0 left, 1 bottom, 2 right, 3 top),
// and the deal of 13 cards to each seat.
#include <cstdint>
#include <vector>

class GUI;
class uiPlayCards;

struct CardTable {
  uiPlayCards* deck = nullptr;
  uiPlayCards* seats[4] = {};
};

// Makes and places the deck (filled with 52 backs) and the four hands
// under parent; false when one can't be made.
bool PlaceCardTable(GUI* parent, CardTable* table);
// The 13 values seat s is dealt (sorted by suit and rank).
std::vector<uint8_t> SeatCards(int seat);
// Deals 13 cards to every seat in the given style (0-7), all seats at once;
// seat s's token is s + 1.
void DealCardTable(const CardTable& table, int style);
