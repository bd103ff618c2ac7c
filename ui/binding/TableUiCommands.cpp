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

// Reads the first 64 bytes of the record as the keyword, so the caller must have checked the
// record's size first. A keyword that fills the field without a zero byte ends at 64 characters.
GUI* FindTarget(ControlLibrary& library, const void* record)
{
    return library.FindControlFromRoot(FieldText(static_cast<const char*>(record), kUiKeywordSize).c_str());
}

// The record when its size is the command's, and the target of the class
// the command needs (any control for GUI); null otherwise.
template <class Record, class Control = GUI>
Control* Target(ControlLibrary& library, void* record, int32_t size, Record*& out)
{
    // The size is compared before a byte is read, since the keyword lookup below trusts 64 bytes
    // to be there. A UiIntRecord is 64 + 4 = 68 bytes, so a bare 64-byte keyword record sent to
    // such a command is refused here.
    if (!record || size != static_cast<int32_t>(sizeof(Record)))
        return nullptr;
    GUI* target = FindTarget(library, record);
    if (!target)
        return nullptr;
    // The cast at the end is unchecked, so this class test is what makes it valid. For GUI itself
    // the test is compiled out and whatever control the keyword finds will do.
    if constexpr (!std::is_same_v<Control, GUI>) {
        if (!target->IsKindOf(&Control::kRuntimeClass))
            return nullptr;
    }
    // Set on success alone: after a refusal the caller's pointer keeps its old value, which is
    // null in Handle.
    out = static_cast<Record*>(record);
    return static_cast<Control*>(target);
}

// The members are filled by position, so their order must follow MahTileEntry. The last one has no
// counterpart in the record and starts zeroed; ToPacked drops it on the way back.
MahTileEntry ToEntry(const PackedTile& t) { return MahTileEntry{t.code, t.selected, t.alternate, t.joker, {}}; }

PackedTile ToPacked(const MahTileEntry& e) { return PackedTile{e.code, e.selected, e.alternate, e.joker}; }

// A counted list as entries; false when the count exceeds the list's room.
bool ToEntries(const PackedTile* tiles, uint8_t count, size_t room, MahTileList& out)
{
    // The count is a byte from the record and may say up to 255, while the array behind it has
    // room for 22 or 160. With a room of 22, 22 passes and 23 is refused before a tile is read or
    // the output is touched.
    if (count > room)
        return false;
    // Earlier contents go first, so a count of 0 succeeds and yields an empty list.
    out.clear();
    for (size_t i = 0; i < count; ++i)
        out.push_back(ToEntry(tiles[i]));
    return true;
}

// The record's meld as the widgets hold it: its first list is both the
// shown tiles and their faces.
bool ToMeld(const MeldRecord& r, CombMahData& out)
{
    // When the third list is refused the first has already been stored, so after false the output
    // is half filled. Both callers build into a local and drop it.
    if (!ToEntries(r.first.tiles, r.first.count, kUiRowTiles, out.list1) ||
        !ToEntries(r.third.tiles, r.third.count, kUiRowTiles, out.list3))
        return false;
    out.list2 = out.list1;
    out.source = r.source;
    out.kind = r.kind;
    return true;
}

// The way out to a record: a count above the row is cut to 22 here, where ToEntries would refuse
// it. Array slots past the written count keep whatever the record held.
void WriteBlock(const MahTileEntry* entries, uint8_t count, PackedTile* tiles, uint8_t& outCount)
{
    outCount = std::min<uint8_t>(count, kUiRowTiles);
    for (size_t i = 0; i < outCount; ++i)
        tiles[i] = ToPacked(entries[i]);
}

// One command: the record of its exact size, the target of its class, then
// the call, which answers false to refuse the record.
template <class Record, class Control, auto Call>
int Handle(ControlLibrary& library, void* record, int32_t size)
{
    // Call is a template argument, so each instantiation is a plain function without state and all
    // share one signature the table can hold. The record stays writable, which is how the query
    // commands answer in place.
    Record* r = nullptr;
    Control* target = Target<Record, Control>(library, record, size, r);
    // The && keeps a null target, and with it the null record pointer, from being dereferenced. A
    // missing target and a call that answers false both end as -1.
    return target && Call(*target, *r) ? 0 : -1;
}

bool Show(GUI& target, const UiShowRecord& r)
{
    // Any control: a GUIEx with its configured effect, others at once.
    if (target.IsKindOf(&GUIEx::kRuntimeClass))
        static_cast<GUIEx&>(target).ShowEffect(r.show, r.immediate != 0 ? 1 : 0);
    else
        target.Show(r.show);
    return true;
}

// Registered for GUI, so Target lets every class through and the choice is made here: three text
// classes are served, each with its own SetText, and another control gets -1.
bool SetText(GUI& target, const UiTextRecord& r)
{
    // The copy gives the controls a zero-terminated string even when the text fills all 1024 bytes
    // of the field.
    const std::string text = FieldText(r.text, kUiTextSize);
    if (target.IsKindOf(&uiTextCtrl::kRuntimeClass)) {
        // A length past the text's end reads only the text.
        int32_t length = r.length < 0 ? 0 : std::min<int32_t>(r.length, static_cast<int32_t>(text.size()));
        static_cast<uiTextCtrl&>(target).SetText(text.c_str(), length);
    } else if (target.IsKindOf(&uiBorderFontDraw::kRuntimeClass)) {
        static_cast<uiBorderFontDraw&>(target).SetText(text.c_str(), 36, 0, 0);
    } else if (target.IsKindOf(&uiAngleFontDraw::kRuntimeClass)) {
        static_cast<uiAngleFontDraw&>(target).SetText(text.c_str());
    } else {
        return false;
    }
    return true;
}

// The animation is named before the restart, so that the restart applies to the new one. Unlike
// kUiPlayControlAnimation, this also shows the control.
bool PlayAnimation(GUI& target, const UiPlayAnimationRecord& r)
{
    target.SetAnimationDefault(FieldText(r.animation, kUiNameSize).c_str(), 1);
    target.Show(1);
    target.RestartAnimation(r.loops, 1, 0);
    return true;
}

bool GetPlayerTiles(PlayerMahUI& player, UiPlayerTilesQuery& r)
{
    MahTileEntry entries[kUiRowTiles];
    uint8_t count = 0;
    // The counts are zeroed before the hands are asked, so a hand the player lacks reads as an
    // empty list and not as what the sender left in the record.
    r.lead.count = r.main.count = r.single.tiles.count = 0;
    // The local buffer and count are shared by the three reads, so each result must be written to
    // the record before the next call fills them again.
    if (HandMahUI* main = player.GetMainHand()) {
        main->GetLeadTiles(entries, kUiRowTiles, &count);
        WriteBlock(entries, count, r.lead.tiles, r.lead.count);
        main->GetMainTiles(entries, kUiRowTiles, &count);
        WriteBlock(entries, count, r.main.tiles, r.main.count);
    }
    if (HandMahUI* second = player.GetSecondHand()) {
        second->GetAllTiles(entries, kUiRowTiles, &count);
        WriteBlock(entries, count, r.single.tiles.tiles, r.single.tiles.count);
    }
    // Set even when both hands are missing: it says that the player control was reached, while the
    // counts say what it holds.
    r.answered = 1;
    return true;
}

bool SetSecondHand(PlayerMahUI& player, const UiTileRecord& r)
{
    // Both hands are needed though one changes: the second hand takes its tile style from the main
    // hand.
    if (!player.GetSecondHand() || !player.GetMainHand())
        return false;
    const MahTileEntry entry = ToEntry(r.tile);
    const MahTileStyle style = player.GetMainHand()->GetStyle();
    player.GetSecondHand()->SetTilesFromArray(&entry, 1, &style, 1);
    return true;
}

// Both groups are converted before the hand is touched, so a valid lead with a main count of 23
// changes nothing. The hand's current style is read and passed back along with the new tiles.
bool SetHandGroups(PlayerMahUI& player, const UiHandGroupsRecord& r)
{
    MahTileList lead, main;
    if (!player.GetMainHand() || !ToEntries(r.lead.tiles, r.lead.count, kUiRowTiles, lead) ||
        !ToEntries(r.main.tiles, r.main.count, kUiRowTiles, main))
        return false;
    const MahTileStyle style = player.GetMainHand()->GetStyle();
    player.GetMainHand()->SetTilesEx(lead, main, &style, 1);
    return true;
}

// The low bytes of a record's i32, where the command reads a u8 or u16.
uint8_t Low8(int32_t v) { return static_cast<uint8_t>(v & 0xFF); }
// Higher bits are dropped without a refusal: 65537 gives 1, and -1 gives 65535 here and 255 in
// Low8.
uint16_t Low16(int32_t v) { return static_cast<uint16_t>(v & 0xFFFF); }

}  // namespace

// Binds each command id to a Handle instantiation that fixes its record type, target class and
// call. The record type must agree with UiCommandRecordSize for that id, or records of the
// documented size are refused. Lambdas used here must not capture, since they serve as template
// arguments.
void RegisterTableUiCommands(UiCommandTable& table)
{
    using Int = UiIntRecord;
    table.Add(kUiShowControl, &Handle<UiShowRecord, GUI, &Show>);
    table.Add(kUiPlayControlAnimation, &Handle<UiAnimationRecord, GUI, [](GUI& g, const UiAnimationRecord& r) {
        g.RestartAnimation(r.loops, r.step, r.mute);
        return true;
    }>);
    table.Add(kUiEnableControl, &Handle<Int, uiButton, [](uiButton& b, const Int& r) {
        b.SetEnabled(r.value);
        return true;
    }>);
    table.Add(kUiSetControlText, &Handle<UiTextRecord, GUI, &SetText>);
    table.Add(kUiStartClock, &Handle<UiClockRecord, uiClock, [](uiClock& c, const UiClockRecord& r) {
        // Refused before the cast below, which would turn -1 into 4294967295 seconds. Zero is
        // passed on.
        if (r.seconds < 0)
            return false;
        c.Start(r.clockId, static_cast<uint32_t>(r.seconds));
        return true;
    }>);
    // The value is ignored, but the record must still be the 68-byte integer form. kUiStopMahClock
    // differs and takes the bare 64-byte keyword.
    table.Add(kUiStopClock, &Handle<Int, uiClock, [](uiClock& c, const Int&) {
        c.Stop();
        return true;
    }>);
    table.Add(kUiSetAnimationFrame, &Handle<Int, GUI, [](GUI& g, const Int& r) {
        g.SetAnimationFrame(r.value, 0, 0);
        return true;
    }>);
    using MovingText = UiMovingTextRecord;
    table.Add(kUiAddMovingText, &Handle<MovingText, uiMovingText, [](uiMovingText& t, const MovingText& r) {
        t.AddText(FieldText(r.text, kUiTextSize).c_str());
        return true;
    }>);
    table.Add(kUiPlayAnimation, &Handle<UiPlayAnimationRecord, GUI, &PlayAnimation>);
    table.Add(kUiSetNumber, &Handle<UiNumberRecord, uiNumber, [](uiNumber& n, const UiNumberRecord& r) {
        n.SetNumber(r.value, r.isSigned != 0 ? 1 : 0, r.style);
        return true;
    }>);
    table.Add(kUiStartMahClock, &Handle<Int, uiMahClock, [](uiMahClock& c, const Int& r) {
        // As with the other clock, a negative value would become a huge unsigned one in the cast.
        if (r.value < 0)
            return false;
        c.Start(static_cast<uint32_t>(r.value), 0);
        return true;
    }>);
    table.Add(kUiSetMahClockTurn, &Handle<Int, uiMahClock, [](uiMahClock& c, const Int& r) {
        c.SetTurn(Low16(r.value));
        return true;
    }>);
    table.Add(kUiStopMahClock, &Handle<UiKeywordOnly, uiMahClock, [](uiMahClock& c, const UiKeywordOnly&) {
        c.Stop();
        return true;
    }>);
    using MeldChoice = UiMeldChoiceRecord;
    // The target comes from the outer record's keyword. The keyword inside the embedded meld and
    // the record's value field are not read.
    table.Add(kUiAddMeldChoice, &Handle<MeldChoice, CombMahListUI, [](CombMahListUI& l, const MeldChoice& r) {
        CombMahData meld;
        if (!ToMeld(r.meld, meld))
            return false;
        l.AddMeld(std::move(meld));
        return true;
    }>);
    table.Add(kUiClearMeldChoices, &Handle<UiKeywordOnly, CombMahListUI, [](CombMahListUI& l, const UiKeywordOnly&) {
        l.Clear();
        return true;
    }>);
    // The answer goes into the record's value, 1 or 0. The return code tells just whether the list
    // was found, so a hidden list still returns 0.
    table.Add(kUiIsMeldListVisible, &Handle<Int, CombMahListUI, [](CombMahListUI& l, Int& r) {
        r.value = l.IsVisible() ? 1 : 0;
        return true;
    }>);
    table.Add(kUiSetOutTiles, &Handle<UiAreaTilesRecord, OutMahUI, [](OutMahUI& o, const UiAreaTilesRecord& r) {
        MahTileList tiles;
        // The room must match the array of this record type: 160 for the discard and wall areas,
        // 22 for hand rows. A byte count can exceed either.
        if (!ToEntries(r.tiles.tiles, r.tiles.count, kUiAreaTiles, tiles))
            return false;
        o.SetTiles(tiles);
        return true;
    }>);
    table.Add(kUiSetOutGatherId, &Handle<Int, OutMahUI, [](OutMahUI& o, const Int& r) {
        o.SetGatherId(Low8(r.value), 0);
        return true;
    }>);
    table.Add(kUiSetOutDirection, &Handle<Int, OutMahUI, [](OutMahUI& o, const Int& r) {
        o.SetDirection(Low16(r.value), 0);
        return true;
    }>);
    table.Add(kUiSetOutRowLength, &Handle<Int, OutMahUI, [](OutMahUI& o, const Int& r) {
        o.SetRowLength(r.value);
        return true;
    }>);
    table.Add(kUiSetHandTiles, &Handle<UiHandTilesRecord, HandMahUI, [](HandMahUI& h, const UiHandTilesRecord& r) {
        MahTileList tiles;
        if (!ToEntries(r.tiles.tiles, r.tiles.count, kUiRowTiles, tiles))
            return false;
        h.SetTiles(tiles);
        return true;
    }>);
    table.Add(kUiSetHandGatherId, &Handle<Int, HandMahUI, [](HandMahUI& h, const Int& r) {
        h.SetGatherId(Low8(r.value), 0);
        return true;
    }>);
    table.Add(kUiSetWallTiles, &Handle<UiAreaTilesRecord, WallMahUI, [](WallMahUI& w, const UiAreaTilesRecord& r) {
        MahTileList tiles;
        if (!ToEntries(r.tiles.tiles, r.tiles.count, kUiAreaTiles, tiles))
            return false;
        w.SetWall(tiles);
        return true;
    }>);
    table.Add(kUiSetWallDirection, &Handle<Int, WallMahUI, [](WallMahUI& w, const Int& r) {
        w.SetDirection(Low16(r.value), 0);
        return true;
    }>);
    table.Add(kUiShowTile, &Handle<UiTileRecord, ShowingMahjong, [](ShowingMahjong& s, const UiTileRecord& r) {
        s.SetTile(ToEntry(r.tile));
        return true;
    }>);
    table.Add(kUiShowTileFor, &Handle<Int, ShowingMahjong, [](ShowingMahjong& s, const Int& r) {
        // A negative time is raised to 0 and accepted, where the clock commands refuse it: -5
        // becomes 0.
        s.ShowFor(static_cast<uint32_t>(std::max(r.value, 0)));
        return true;
    }>);
    table.Add(kUiSetMeld, &Handle<MeldRecord, CombMahUI, [](CombMahUI& c, const MeldRecord& r) {
        CombMahData meld;
        if (!ToMeld(r, meld))
            return false;
        c.SetMeld(meld, 1);
        return true;
    }>);
    // The one handler besides kUiIsMeldListVisible that writes to the record, so the sender must
    // keep the buffer and read the tiles from it after the call.
    table.Add(kUiGetPlayerTiles, &Handle<UiPlayerTilesQuery, PlayerMahUI, &GetPlayerTiles>);
    table.Add(kUiSetSingleTile, &Handle<UiTileRecord, PlayerMahUI, &SetSecondHand>);
    table.Add(kUiSetHandGroups, &Handle<UiHandGroupsRecord, PlayerMahUI, &SetHandGroups>);
}
