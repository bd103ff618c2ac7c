// The UI commands the table screens are driven with: show and animate any
// control, texts, numbers and clocks, and the tile widgets (discards, hand
// rows, walls, the shown tile, the meld-choice list, melds and the player
// areas). Every handler checks the record's exact size, finds its target by
// the keyword at the record's head, checks the target's class and only then
// reads the record; a count above its list's room refuses the record. They
// answer 0 once the call is made, -1 on any refusal.
#include "ui/binding/TableUiCommands.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>

#include "engine/gui/uiTextCtrl.h"
#include "ui/binding/ControlLibrary.h"
#include "ui/binding/UiCommandRecords.h"
#include "ui/binding/UiCommandTable.h"
#include "ui/controls/GUIEx.h"
#include "ui/controls/mahjong/CombMahListUI.h"
#include "ui/controls/mahjong/CombMahUI.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/mahjong/OutMahUI.h"
#include "ui/controls/mahjong/PlayerMahUI.h"
#include "ui/controls/mahjong/ShowingMahjong.h"
#include "ui/controls/mahjong/WallMahUI.h"
#include "ui/controls/uiAngleFontDraw.h"
#include "ui/controls/uiBorderFontDraw.h"
#include "ui/controls/uiButton.h"
#include "ui/controls/uiClock.h"
#include "ui/controls/uiMahClock.h"
#include "ui/controls/uiMovingText.h"
#include "ui/controls/uiNumber.h"

namespace {

// A text field up to its first zero byte, never past the field.
std::string FieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

GUI* FindTarget(ControlLibrary& library, const void* record)
{
    return library.FindControlFromRoot(FieldText(static_cast<const char*>(record), kUiKeywordSize).c_str());
}

// The record when its size is the command's, and the target of the class
// the command needs (any control for GUI); null otherwise.
template <class Record, class Control = GUI>
Control* Target(ControlLibrary& library, void* record, int32_t size, Record*& out)
{
    if (!record || size != static_cast<int32_t>(sizeof(Record)))
        return nullptr;
    GUI* target = FindTarget(library, record);
    if (!target)
        return nullptr;
    if constexpr (!std::is_same_v<Control, GUI>) {
        if (!target->IsKindOf(&Control::kRuntimeClass))
            return nullptr;
    }
    out = static_cast<Record*>(record);
    return static_cast<Control*>(target);
}

MahTileEntry ToEntry(const PackedTile& t) { return MahTileEntry{t.code, t.selected, t.alternate, t.joker, {}}; }

PackedTile ToPacked(const MahTileEntry& e) { return PackedTile{e.code, e.selected, e.alternate, e.joker}; }

// A counted list as entries; false when the count exceeds the list's room.
bool ToEntries(const PackedTile* tiles, uint8_t count, size_t room, MahTileList& out)
{
    if (count > room)
        return false;
    out.clear();
    for (size_t i = 0; i < count; ++i)
        out.push_back(ToEntry(tiles[i]));
    return true;
}

// The record's meld as the widgets hold it: its first list is both the
// shown tiles and their faces.
bool ToMeld(const MeldRecord& r, CombMahData& out)
{
    if (!ToEntries(r.first.tiles, r.first.count, kUiRowTiles, out.list1) ||
        !ToEntries(r.third.tiles, r.third.count, kUiRowTiles, out.list3))
        return false;
    out.list2 = out.list1;
    out.source = r.source;
    out.kind = r.kind;
    return true;
}

void WriteBlock(const MahTileEntry* entries, uint8_t count, PackedTile* tiles, uint8_t& outCount)
{
    outCount = std::min<uint8_t>(count, kUiRowTiles);
    for (size_t i = 0; i < outCount; ++i)
        tiles[i] = ToPacked(entries[i]);
}

int OnShow(ControlLibrary& library, void* record, int32_t size)
{
    UiShowRecord* r = nullptr;
    GUI* target = Target(library, record, size, r);
    if (!target)
        return -1;
    if (target->IsKindOf(&GUIEx::kRuntimeClass))
        static_cast<GUIEx*>(target)->ShowEffect(r->show, r->immediate != 0 ? 1 : 0);
    else
        target->Show(r->show);
    return 0;
}

int OnRestartAnimation(ControlLibrary& library, void* record, int32_t size)
{
    UiAnimationRecord* r = nullptr;
    GUI* target = Target(library, record, size, r);
    if (!target)
        return -1;
    target->RestartAnimation(r->loops, r->step, r->mute);
    return 0;
}

int OnEnableButton(ControlLibrary& library, void* record, int32_t size)
{
    UiIntRecord* r = nullptr;
    auto* button = Target<UiIntRecord, uiButton>(library, record, size, r);
    if (!button)
        return -1;
    button->SetEnabled(r->value);
    return 0;
}

int OnSetText(ControlLibrary& library, void* record, int32_t size)
{
    UiTextRecord* r = nullptr;
    GUI* target = Target(library, record, size, r);
    if (!target)
        return -1;
    const std::string text = FieldText(r->text, kUiTextSize);
    if (target->IsKindOf(&uiTextCtrl::kRuntimeClass)) {
        // A length past the text's end reads only the text.
        int32_t length = r->length < 0 ? 0 : std::min<int32_t>(r->length, static_cast<int32_t>(text.size()));
        static_cast<uiTextCtrl*>(target)->SetText(text.c_str(), length);
    } else if (target->IsKindOf(&uiBorderFontDraw::kRuntimeClass)) {
        static_cast<uiBorderFontDraw*>(target)->SetText(text.c_str(), 36, 0, 0);
    } else if (target->IsKindOf(&uiAngleFontDraw::kRuntimeClass)) {
        static_cast<uiAngleFontDraw*>(target)->SetText(text.c_str());
    } else {
        return -1;
    }
    return 0;
}

int OnStartClock(ControlLibrary& library, void* record, int32_t size)
{
    UiClockRecord* r = nullptr;
    auto* clock = Target<UiClockRecord, uiClock>(library, record, size, r);
    if (!clock || r->seconds < 0)
        return -1;
    clock->Start(r->clockId, static_cast<uint32_t>(r->seconds));
    return 0;
}

int OnStopClock(ControlLibrary& library, void* record, int32_t size)
{
    UiIntRecord* r = nullptr;
    auto* clock = Target<UiIntRecord, uiClock>(library, record, size, r);
    if (!clock)
        return -1;
    clock->Stop();
    return 0;
}

int OnSetAnimationFrame(ControlLibrary& library, void* record, int32_t size)
{
    UiIntRecord* r = nullptr;
    GUI* target = Target(library, record, size, r);
    if (!target)
        return -1;
    target->SetAnimationFrame(r->value, 0, 0);
    return 0;
}

int OnAddMovingText(ControlLibrary& library, void* record, int32_t size)
{
    UiMovingTextRecord* r = nullptr;
    auto* text = Target<UiMovingTextRecord, uiMovingText>(library, record, size, r);
    if (!text)
        return -1;
    text->AddText(FieldText(r->text, kUiTextSize).c_str());
    return 0;
}

int OnPlayAnimation(ControlLibrary& library, void* record, int32_t size)
{
    UiPlayAnimationRecord* r = nullptr;
    GUI* target = Target(library, record, size, r);
    if (!target)
        return -1;
    target->SetAnimationDefault(FieldText(r->animation, kUiNameSize).c_str(), 1);
    target->Show(1);
    target->RestartAnimation(r->loops, 1, 0);
    return 0;
}

int OnSetNumber(ControlLibrary& library, void* record, int32_t size)
{
    UiNumberRecord* r = nullptr;
    auto* number = Target<UiNumberRecord, uiNumber>(library, record, size, r);
    if (!number)
        return -1;
    number->SetNumber(r->value, r->isSigned != 0 ? 1 : 0, r->style);
    return 0;
}

int OnStartMahClock(ControlLibrary& library, void* record, int32_t size)
{
    UiIntRecord* r = nullptr;
    auto* clock = Target<UiIntRecord, uiMahClock>(library, record, size, r);
    if (!clock || r->value < 0)
        return -1;
    clock->Start(static_cast<uint32_t>(r->value), 0);
    return 0;
}

int OnSetClockTurn(ControlLibrary& library, void* record, int32_t size)
{
    UiIntRecord* r = nullptr;
    auto* clock = Target<UiIntRecord, uiMahClock>(library, record, size, r);
    if (!clock)
        return -1;
    uint16_t seat = 0;
    std::memcpy(&seat, &r->value, sizeof seat);
    clock->SetTurn(seat);
    return 0;
}

int OnStopMahClock(ControlLibrary& library, void* record, int32_t size)
{
    UiKeywordOnly* r = nullptr;
    auto* clock = Target<UiKeywordOnly, uiMahClock>(library, record, size, r);
    if (!clock)
        return -1;
    clock->Stop();
    return 0;
}

int OnAddMeldChoice(ControlLibrary& library, void* record, int32_t size)
{
    UiMeldChoiceRecord* r = nullptr;
    auto* list = Target<UiMeldChoiceRecord, CombMahListUI>(library, record, size, r);
    CombMahData meld;
    if (!list || !ToMeld(r->meld, meld))
        return -1;
    list->AddMeld(std::move(meld));
    return 0;
}

int OnClearMeldChoices(ControlLibrary& library, void* record, int32_t size)
{
    UiKeywordOnly* r = nullptr;
    auto* list = Target<UiKeywordOnly, CombMahListUI>(library, record, size, r);
    if (!list)
        return -1;
    list->Clear();
    return 0;
}

int OnGetMeldChoicesShown(ControlLibrary& library, void* record, int32_t size)
{
    UiIntRecord* r = nullptr;
    auto* list = Target<UiIntRecord, CombMahListUI>(library, record, size, r);
    if (!list)
        return -1;
    r->value = list->IsVisible() ? 1 : 0;
    return 0;
}

int OnSetDiscards(ControlLibrary& library, void* record, int32_t size)
{
    UiAreaTilesRecord* r = nullptr;
    auto* row = Target<UiAreaTilesRecord, OutMahUI>(library, record, size, r);
    MahTileList tiles;
    if (!row || !ToEntries(r->tiles.tiles, r->tiles.count, kUiAreaTiles, tiles))
        return -1;
    row->SetTiles(tiles);
    return 0;
}

int OnSetDiscardGather(ControlLibrary& library, void* record, int32_t size)
{
    UiIntRecord* r = nullptr;
    auto* row = Target<UiIntRecord, OutMahUI>(library, record, size, r);
    if (!row)
        return -1;
    row->SetGatherId(static_cast<uint8_t>(r->value & 0xFF), 0);
    return 0;
}

int OnSetDiscardDirection(ControlLibrary& library, void* record, int32_t size)
{
    UiIntRecord* r = nullptr;
    auto* row = Target<UiIntRecord, OutMahUI>(library, record, size, r);
    if (!row)
        return -1;
    row->SetDirection(static_cast<uint16_t>(r->value & 0xFFFF), 0);
    return 0;
}

int OnSetDiscardRowLength(ControlLibrary& library, void* record, int32_t size)
{
    UiIntRecord* r = nullptr;
    auto* row = Target<UiIntRecord, OutMahUI>(library, record, size, r);
    if (!row)
        return -1;
    row->SetRowLength(r->value);
    return 0;
}

int OnSetHandTiles(ControlLibrary& library, void* record, int32_t size)
{
    UiHandTilesRecord* r = nullptr;
    auto* row = Target<UiHandTilesRecord, HandMahUI>(library, record, size, r);
    MahTileList tiles;
    if (!row || !ToEntries(r->tiles.tiles, r->tiles.count, kUiRowTiles, tiles))
        return -1;
    row->SetTiles(tiles);
    return 0;
}

int OnSetHandGather(ControlLibrary& library, void* record, int32_t size)
{
    UiIntRecord* r = nullptr;
    auto* row = Target<UiIntRecord, HandMahUI>(library, record, size, r);
    if (!row)
        return -1;
    row->SetGatherId(static_cast<uint8_t>(r->value & 0xFF), 0);
    return 0;
}

int OnSetWall(ControlLibrary& library, void* record, int32_t size)
{
    UiAreaTilesRecord* r = nullptr;
    auto* wall = Target<UiAreaTilesRecord, WallMahUI>(library, record, size, r);
    MahTileList tiles;
    if (!wall || !ToEntries(r->tiles.tiles, r->tiles.count, kUiAreaTiles, tiles))
        return -1;
    wall->SetWall(tiles);
    return 0;
}

int OnSetWallDirection(ControlLibrary& library, void* record, int32_t size)
{
    UiIntRecord* r = nullptr;
    auto* wall = Target<UiIntRecord, WallMahUI>(library, record, size, r);
    if (!wall)
        return -1;
    wall->SetDirection(static_cast<uint16_t>(r->value & 0xFFFF), 0);
    return 0;
}

int OnSetShownTile(ControlLibrary& library, void* record, int32_t size)
{
    UiTileRecord* r = nullptr;
    auto* shown = Target<UiTileRecord, ShowingMahjong>(library, record, size, r);
    if (!shown)
        return -1;
    shown->SetTile(ToEntry(r->tile));
    return 0;
}

int OnShowTileFor(ControlLibrary& library, void* record, int32_t size)
{
    UiIntRecord* r = nullptr;
    auto* shown = Target<UiIntRecord, ShowingMahjong>(library, record, size, r);
    if (!shown)
        return -1;
    shown->ShowFor(static_cast<uint32_t>(std::max(r->value, 0)));
    return 0;
}

int OnSetMeld(ControlLibrary& library, void* record, int32_t size)
{
    MeldRecord* r = nullptr;
    auto* comb = Target<MeldRecord, CombMahUI>(library, record, size, r);
    CombMahData meld;
    if (!comb || !ToMeld(*r, meld))
        return -1;
    comb->SetMeld(meld, 1);
    return 0;
}

int OnGetPlayerTiles(ControlLibrary& library, void* record, int32_t size)
{
    UiPlayerTilesQuery* r = nullptr;
    auto* player = Target<UiPlayerTilesQuery, PlayerMahUI>(library, record, size, r);
    if (!player)
        return -1;
    MahTileEntry entries[kUiRowTiles];
    uint8_t count = 0;
    r->lead.count = r->main.count = r->single.tiles.count = 0;
    if (HandMahUI* main = player->GetMainHand()) {
        main->GetLeadTiles(entries, kUiRowTiles, &count);
        WriteBlock(entries, count, r->lead.tiles, r->lead.count);
        main->GetMainTiles(entries, kUiRowTiles, &count);
        WriteBlock(entries, count, r->main.tiles, r->main.count);
    }
    if (HandMahUI* second = player->GetSecondHand()) {
        second->GetAllTiles(entries, kUiRowTiles, &count);
        WriteBlock(entries, count, r->single.tiles.tiles, r->single.tiles.count);
    }
    r->answered = 1;
    return 0;
}

int OnSetSecondHand(ControlLibrary& library, void* record, int32_t size)
{
    UiTileRecord* r = nullptr;
    auto* player = Target<UiTileRecord, PlayerMahUI>(library, record, size, r);
    if (!player || !player->GetSecondHand() || !player->GetMainHand())
        return -1;
    const MahTileEntry entry = ToEntry(r->tile);
    const MahTileStyle style = player->GetMainHand()->GetStyle();
    player->GetSecondHand()->SetTilesFromArray(&entry, 1, &style, 1);
    return 0;
}

int OnSetHandGroups(ControlLibrary& library, void* record, int32_t size)
{
    UiHandGroupsRecord* r = nullptr;
    auto* player = Target<UiHandGroupsRecord, PlayerMahUI>(library, record, size, r);
    MahTileList lead, main;
    if (!player || !player->GetMainHand() || !ToEntries(r->lead.tiles, r->lead.count, kUiRowTiles, lead) ||
        !ToEntries(r->main.tiles, r->main.count, kUiRowTiles, main))
        return -1;
    const MahTileStyle style = player->GetMainHand()->GetStyle();
    player->GetMainHand()->SetTilesEx(lead, main, &style, 1);
    return 0;
}

}  // namespace

void RegisterTableUiCommands(UiCommandTable& table)
{
    table.Add(kUiShowControl, &OnShow);
    table.Add(kUiPlayControlAnimation, &OnRestartAnimation);
    table.Add(kUiEnableControl, &OnEnableButton);
    table.Add(kUiSetControlText, &OnSetText);
    table.Add(kUiStartClock, &OnStartClock);
    table.Add(kUiStopClock, &OnStopClock);
    table.Add(kUiSetAnimationFrame, &OnSetAnimationFrame);
    table.Add(kUiAddMovingText, &OnAddMovingText);
    table.Add(kUiPlayAnimation, &OnPlayAnimation);
    table.Add(kUiSetNumber, &OnSetNumber);
    table.Add(kUiStartMahClock, &OnStartMahClock);
    table.Add(kUiSetMahClockTurn, &OnSetClockTurn);
    table.Add(kUiStopMahClock, &OnStopMahClock);
    table.Add(kUiAddMeldChoice, &OnAddMeldChoice);
    table.Add(kUiClearMeldChoices, &OnClearMeldChoices);
    table.Add(kUiIsMeldListVisible, &OnGetMeldChoicesShown);
    table.Add(kUiSetOutTiles, &OnSetDiscards);
    table.Add(kUiSetOutGatherId, &OnSetDiscardGather);
    table.Add(kUiSetOutDirection, &OnSetDiscardDirection);
    table.Add(kUiSetOutRowLength, &OnSetDiscardRowLength);
    table.Add(kUiSetHandTiles, &OnSetHandTiles);
    table.Add(kUiSetHandGatherId, &OnSetHandGather);
    table.Add(kUiSetWallTiles, &OnSetWall);
    table.Add(kUiSetWallDirection, &OnSetWallDirection);
    table.Add(kUiShowTile, &OnSetShownTile);
    table.Add(kUiShowTileFor, &OnShowTileFor);
    table.Add(kUiSetMeld, &OnSetMeld);
    table.Add(kUiGetPlayerTiles, &OnGetPlayerTiles);
    table.Add(kUiSetSingleTile, &OnSetSecondHand);
    table.Add(kUiSetHandGroups, &OnSetHandGroups);
}
