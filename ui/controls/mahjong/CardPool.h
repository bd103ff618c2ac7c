#pragma once
// The process-wide pool of idle cards: hands take their cards from its end
// and give them back to its end, so refilling a hand every deal makes no
// new cards once the pool holds enough.
#include <cstddef>

class GUI;
class uiCard;

// The last idle card, else a new one created as "单牌"; null when a new
// card can't be created.
uiCard* TakeCard();
// Clears the card's pending value and move path, takes it out of its
// parent without destroying it and appends it to the pool. 0 for null, for
// a control that is not a card, and for a card that is in the pool already
// (a second release would hand one card to two hands).
int ReleaseCard(GUI* card);
size_t CardPoolSize();
// Deletes the idle cards. Their images belong to the resource manager of
// the moment, so a host that releases its resources drains the pool first.
void DrainCardPool();
