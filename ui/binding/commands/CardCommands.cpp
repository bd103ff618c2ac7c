// The UI command handlers for card hands and card rows. A card set whose
// count exceeds its 324 values refuses the record; a negative count is an
// empty set. The question commands write at most 324 values back.
#include <string>
#include <vector>

#include "engine/gui/GUI.h"
#include "ui/binding/ControlLibrary.h"
#include "ui/binding/commands/RecordBytes.h"
#include "ui/binding/commands/RecordTiles.h"
#include "ui/binding/commands/UiCommandLayout.h"
#include "ui/controls/mahjong/uiCardsList.h"
#include "ui/controls/mahjong/uiPlayCards.h"

using namespace uicmd;

namespace {

// The card hand a keyword field names; a control of another class counts
// as missing, so that a deal never treats it as a hand.
uiPlayCards* AsHand(GUI* control) {
  return control && control->IsKindOf(&uiPlayCards::kRuntimeClass) ? static_cast<uiPlayCards*>(control) : nullptr;
}

using CardQuestion = int (uiPlayCards::*)(std::vector<uint8_t>*) const;

}  // namespace

int ControlLibrary::OnCmdSetCards(void* record, int32_t size) {
  // CheckedTarget answers null for a refused record. The cast below has no class test of its own,
  // so it relies on this call with the right command number.
  GUI* target = CheckedTarget(220, record, size);
  if (!target) return -1;
  std::vector<uint8_t> cards;
  if (!ReadRecordCards(RecordBytes(record, size), kBody + kCardCount, kBody + kCardValues, &cards)) return -1;
  // Reached once the whole set has been read, so a refused record leaves the hand as it was. For
  // an empty set the length is 0 and data() may be null.
  static_cast<uiPlayCards*>(target)->SetCards(cards.data(), static_cast<int32_t>(cards.size()), 1);
  return 0;
}

// 221, 223 and 224: the hand fills an empty list, copied into the record.
static int AnswerCards(GUI* target, void* record, int32_t size, CardQuestion question) {
  // The callers run CheckedTarget while building the arguments, so a refused record arrives here
  // as a null target.
  if (!target) return -1;
  std::vector<uint8_t> cards;
  (static_cast<uiPlayCards*>(target)->*question)(&cards);
  // RecordBytes keeps the pointer and copies nothing, so the answer is written straight into the
  // caller's record.
  RecordBytes r(record, size);
  WriteRecordCards(r, kBody + kCardCount, kBody + kCardValues, cards);
  return 0;
}

int ControlLibrary::OnCmdGetShownCards(void* record, int32_t size) {
  return AnswerCards(CheckedTarget(221, record, size), record, size, &uiPlayCards::GetShownCards);
}

int ControlLibrary::OnCmdSelectCards(void* record, int32_t size) {
  GUI* target = CheckedTarget(222, record, size);
  if (!target) return -1;
  std::vector<uint8_t> cards;
  if (!ReadRecordCards(RecordBytes(record, size), kBody + kCardCount, kBody + kCardValues, &cards)) return -1;
  static_cast<uiPlayCards*>(target)->SelectByValues(cards.data(), static_cast<int32_t>(cards.size()));
  return 0;
}

int ControlLibrary::OnCmdGetSelectedCards(void* record, int32_t size) {
  return AnswerCards(CheckedTarget(223, record, size), record, size, &uiPlayCards::GetSelectedCards);
}

int ControlLibrary::OnCmdGetSelectedSpan(void* record, int32_t size) {
  return AnswerCards(CheckedTarget(224, record, size), record, size, &uiPlayCards::GetSelectedSpan);
}

// Deals one card set. A missing hand is not a refusal: a dealer gets the group even when its
// target is null, a target without a dealer takes the cards directly, and with neither the command
// still answers 1. A null record, a wrong size or a refused card set answers -1.
int ControlLibrary::OnCmdDealCards(void* record, int32_t size) {
  if (!record || size != kDealSize) return -1;
  const RecordBytes r(record, size);
  uiPlayCards* dealer = AsHand(FindByField(record, size, kKeyword));
  uiPlayCards* target = AsHand(FindByField(record, size, kDealTarget));
  CardDealGroup group;
  if (!ReadRecordCards(r, kDealCards + kCardCount, kDealCards + kCardValues, &group.values)) return -1;
  group.target = target;
  group.token = r.I32(kDealToken);
  if (dealer) {
    dealer->DealOneRandomStyle(group);
  } else if (target) {
    target->SetCardsFromVector(group.values, 1);
    // Without a dealer the token is signalled right here, once the cards are in place.
    target->SignalDone(group.token);
  }
  return 1;
}

// The many-group form of OnCmdDealCards. Every group is read before the first is dealt, so one
// refused card set ends the command with no hand changed.
int ControlLibrary::OnCmdDealCardGroups(void* record, int32_t size) {
  if (!record || size != kDealGroupsSize) return -1;
  const RecordBytes r(record, size);
  const size_t count = r.U8(kGroupCount);
  // The count comes from the record and drives the offsets below, so it is bounded before the
  // vector is sized or a group is read.
  if (count > kGroupRoom) return -1;
  uiPlayCards* dealer = AsHand(FindByField(record, size, kKeyword));
  std::vector<CardDealGroup> groups(count);
  for (size_t i = 0; i < count; ++i) {
    CardDealGroup& g = groups[i];
    // Each group is spread over parallel arrays, indexed by i. For i = 2 the count lies 4 bytes
    // and the token 8 bytes past the start of their arrays.
    if (!ReadRecordCards(r, kGroupCounts + 2 * i, kGroupCards + kCardRoom * i, &g.values)) return -1;
    g.target = AsHand(FindByField(record, size, kGroupTargets + kKeywordBytes * i));
    g.token = r.I32(kGroupTokens + 4 * i);
  }
  // The dealer receives all groups, those with a null target included; the direct path below skips
  // these.
  if (dealer) {
    dealer->DealRandomStyle(groups);
    return 1;
  }
  for (const CardDealGroup& g : groups) {
    if (!g.target) continue;
    g.target->SetCards(g.values.data(), static_cast<int32_t>(g.values.size()), 1);
    g.target->SignalDone(g.token);
  }
  return 1;
}

int ControlLibrary::OnCmdClearCardRows(void* record, int32_t size) {
  GUI* target = CheckedTarget(230, record, size);
  if (!target) return -1;
  static_cast<uiCardsList*>(target)->ClearRows();
  return 0;
}

int ControlLibrary::OnCmdAddCardRow(void* record, int32_t size) {
  GUI* target = CheckedTarget(231, record, size);
  if (!target) return -1;
  const RecordBytes r(record, size);
  std::vector<uint8_t> cards;
  // Read before AddRow is called, so a refused card set adds no row.
  if (!ReadRecordCards(r, kRowCards + kCardCount, kRowCards + kCardValues, &cards)) return -1;
  const std::string type = r.Text(kRowType, kKeywordBytes);
  // The type text is a local, so the pointer handed over is valid until this handler returns.
  static_cast<uiCardsList*>(target)->AddRow(cards, type.c_str(), r.I32(kRowValue));
  return 0;
}
