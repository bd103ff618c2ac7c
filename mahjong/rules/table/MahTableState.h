/*
 * Declares the table model as many small virtual operations over one owned record, reached through
 * Data(). A seat number becomes a SeatRecord through ValidSeat, FindSeat or InsertSeat, and shared
 * private helpers then work on a field picked by member pointer. Two shortcuts serve readers that
 * want to avoid repeated work: FindHandInPlace lends out the stored hand, and the win-settings
 * stamp tells whether a prepared search still holds. The first notices a replaced GetHand by
 * itself, while the second depends on a subclass calling WinSettingsChanged.
 */
#pragma once
// MahTableState: the client's local model of one mahjong table. It owns one
// MahTableData record; every operation reads or writes that record, and lists
// are always copied in and out.
//
// Seat arguments come in three access kinds:
//   validated - the seat must pass IsValidSeat; the record is made on first use;
//   lookup    - a seat without a record answers false/0 and nothing is made;
//   inserting - the record is made for any 16-bit seat.
//
// Phase codes: 1 flower set aside, 2 discard, 3 normal draw, 4 chow, 5 pung,
// 6 exposed kong, 7 concealed kong, 8 added kong, 9 a seat finished.
// End kinds: 0 running, 1-4 the winner's status, 5 no winner.

#include <cstdint>
#include <memory>
#include <string>

#include "mahjong/rules/VirtualSlots.h"
#include "mahjong/rules/table/MahTableData.h"
#include "ui/controls/ObjectBase.h"

// The stamp counter is atomic because all tables share it, but this class declares no lock for the
// record itself, so calls on one table must not overlap when one of them writes.
class MahTableState : public ObjectBase {
public:
    MahTableState();
    ~MahTableState() override;
    // A copy would carry its source's stamp while the two tables could then change apart, and a
    // search prepared for one would seem to hold for the other.
    MahTableState(const MahTableState&) = delete;
    MahTableState& operator=(const MahTableState&) = delete;

    // Empty in this class and not called by the constructor, which already leaves the table ready
    // for use.
    virtual void Init();
    // Moves the limit that validated seats are checked against but removes no record. After going
    // from 4 players to 3, seat 3 is refused by the validated helpers, while a lookup still finds
    // the record it had.
    virtual void SetPlayerCount(uint16_t count);
    // IsValidSeat asks this getter and not the field, so a subclass that replaces it also changes
    // which seats the validated helpers accept.
    virtual uint16_t GetPlayerCount() const;
    // 0 <= seat < player count, both as signed 16-bit values.
    bool IsValidSeat(int16_t seat) const;

    // Win patterns and combination lists (TableCombos.cpp).
    virtual bool ClearWinPatterns();
    // Win patterns count towards the win-settings stamp, so an operation that changes them, here
    // or in a subclass, has to take a new stamp. Without it a prepared search would go on using
    // the old patterns.
    virtual bool AddWinPattern(WinPatternId id);
    virtual bool GetWinPatterns(WinPatternList& out) const;
    virtual bool HasWinPattern(WinPatternId id) const;
    virtual void ClearChowCombos();
    virtual void ClearPungCombos();
    virtual void ClearKongCombos();
    // The chow, pung and kong combinations are three separate lists in the record. The stamp does
    // not cover them, so a reader that keeps something worked out from them cannot use the stamp
    // to learn of a change.
    virtual bool AddChowCombo(const TileList& combo);
    virtual bool AddPungCombo(const TileList& combo);
    virtual bool AddKongCombo(const TileList& combo);
    virtual bool RemoveChowCombo(const TileList& combo);
    virtual bool RemovePungCombo(const TileList& combo);
    virtual bool RemoveKongCombo(const TileList& combo);
    virtual bool AddKindChowCombos(uint8_t kind);
    virtual bool AddKindPungCombos(uint8_t kind);
    virtual bool AddKindKongCombos(uint8_t kind);
    virtual bool GetChowCombos(ComboList& out) const;
    virtual bool GetPungCombos(ComboList& out) const;
    virtual bool GetKongCombos(ComboList& out) const;
    // The layout is a string in the table record and is emptied by MahTableData::Reset, so it has
    // to be set again after a reset.
    virtual void SetWallLayout(const std::string& layout);
    virtual std::string& GetWallLayout(std::string& out) const;

    // Rule options 1-45 (TableRuleOptions.cpp).
    virtual void SetHandSize(uint8_t v);
    // The option pairs are declared in option order, which makes this option 1, with a default of
    // 14. The parameter type sets the width: a caller passing 270 to the 8-bit setter hands over
    // 270 - 256 = 14.
    virtual uint8_t GetHandSize() const;
    virtual void SetRuleOption2(uint32_t v);
    // A 32-bit option, the full width of an array element, so no bits are lost between caller and
    // record. Its default is 1.
    virtual uint32_t GetRuleOption2() const;
    virtual void SetNoWinOnWildDiscard(uint8_t v);
    // Third in option order. Option 3 is missing from the defaults list, so it starts at 0.
    virtual uint8_t GetNoWinOnWildDiscard() const;
    virtual void SetRuleOption4(uint8_t v);
    virtual uint8_t GetRuleOption4() const;
    virtual void SetChowAllowed(uint8_t v);
    // Options 5 to 9, this one up to the added kong, all default to 1, so a new table allows
    // chows, pungs and the three kinds of kong until told otherwise.
    virtual uint8_t GetChowAllowed() const;
    virtual void SetPungAllowed(uint8_t v);
    virtual uint8_t GetPungAllowed() const;
    virtual void SetExposedKongAllowed(uint8_t v);
    virtual uint8_t GetExposedKongAllowed() const;
    virtual void SetConcealedKongAllowed(uint8_t v);
    virtual uint8_t GetConcealedKongAllowed() const;
    virtual void SetAddedKongAllowed(uint8_t v);
    virtual uint8_t GetAddedKongAllowed() const;
    virtual void SetDeclareReadyAllowed(uint8_t v);
    // Option 10 by position, and absent from the defaults list, so unlike the claims before it, it
    // starts at 0.
    virtual uint8_t GetDeclareReadyAllowed() const;
    virtual void SetRuleOption11(uint8_t v);
    virtual uint8_t GetRuleOption11() const;
    virtual void SetRuleOption12(uint8_t v);
    virtual uint8_t GetRuleOption12() const;
    virtual void SetKongAfterClaimAllowed(uint8_t v);
    virtual uint8_t GetKongAfterClaimAllowed() const;
    virtual void SetRuleOption14(uint8_t v);
    virtual uint8_t GetRuleOption14() const;
    virtual void SetHonourChowsAllowed(uint8_t v);
    virtual uint8_t GetHonourChowsAllowed() const;
    virtual void SetRuleOption16(uint8_t v);
    virtual uint8_t GetRuleOption16() const;
    virtual void SetDealerStaysOnNoWinner(int16_t v);
    // A signed 16-bit option kept in an array of unsigned 32-bit values. The conversion back to
    // int16_t restores the sign: a stored 65535 reads as -1.
    virtual int16_t GetDealerStaysOnNoWinner() const;
    virtual void SetReservedWallTiles(int16_t v);
    virtual int16_t GetReservedWallTiles() const;
    virtual void SetRuleOption19(uint8_t v);
    virtual uint8_t GetRuleOption19() const;
    virtual void SetRuleOption20(uint8_t v);
    virtual uint8_t GetRuleOption20() const;
    virtual void SetRuleOption21(uint8_t v);
    virtual uint8_t GetRuleOption21() const;
    virtual void SetWinOnOthersTileAllowed(uint8_t v);
    // Option 22 by position, default 1. Of the three options after it for robbing a kong, only the
    // added kong, option 25, starts at 1; the exposed and concealed ones start at 0.
    virtual uint8_t GetWinOnOthersTileAllowed() const;
    virtual void SetRobExposedKongAllowed(uint8_t v);
    virtual uint8_t GetRobExposedKongAllowed() const;
    virtual void SetRobConcealedKongAllowed(uint8_t v);
    virtual uint8_t GetRobConcealedKongAllowed() const;
    virtual void SetRobAddedKongAllowed(uint8_t v);
    virtual uint8_t GetRobAddedKongAllowed() const;
    virtual void SetRuleOption26(uint8_t v);
    virtual uint8_t GetRuleOption26() const;
    virtual void SetClaimedFromSeatLimit(int16_t v);
    // This limit and the next, options 27 and 28 by position, both start at 20. They are plain
    // numbers in the option array, apart from the seat lists read by GetClaimedFromSeats and
    // GetClaimedBySeats.
    virtual int16_t GetClaimedFromSeatLimit() const;
    virtual void SetClaimedBySeatLimit(int16_t v);
    virtual int16_t GetClaimedBySeatLimit() const;
    virtual void SetRuleOption29(uint32_t v);
    virtual uint32_t GetRuleOption29() const;
    virtual void SetRuleOption30(uint8_t v);
    virtual uint8_t GetRuleOption30() const;
    virtual void SetRuleOption31(uint32_t v);
    virtual uint32_t GetRuleOption31() const;
    virtual void SetRuleOption32(uint32_t v);
    virtual uint32_t GetRuleOption32() const;
    virtual void SetRuleOption33(uint32_t v);
    virtual uint32_t GetRuleOption33() const;
    virtual void SetClaimWildForChow(uint8_t v);
    // Options 34 to 39, from here to the added kong with wild tiles, have no entry in the defaults
    // list and so start at 0.
    virtual uint8_t GetClaimWildForChow() const;
    virtual void SetRuleOption35(uint8_t v);
    virtual uint8_t GetRuleOption35() const;
    virtual void SetClaimWildForPung(uint8_t v);
    virtual uint8_t GetClaimWildForPung() const;
    virtual void SetClaimWildForKong(uint8_t v);
    virtual uint8_t GetClaimWildForKong() const;
    virtual void SetWildConcealedKongAllowed(uint8_t v);
    virtual uint8_t GetWildConcealedKongAllowed() const;
    virtual void SetWildAddedKongAllowed(uint8_t v);
    virtual uint8_t GetWildAddedKongAllowed() const;
    virtual void SetRuleOption40(int16_t v);
    // The last six options are signed 16-bit numbers, not switches; they start at 5, 15, 20, 10,
    // 20 and 3 in option order.
    virtual int16_t GetRuleOption40() const;
    virtual void SetRuleOption41(int16_t v);
    virtual int16_t GetRuleOption41() const;
    virtual void SetRuleOption42(int16_t v);
    virtual int16_t GetRuleOption42() const;
    virtual void SetRuleOption43(int16_t v);
    virtual int16_t GetRuleOption43() const;
    virtual void SetRuleOption44(int16_t v);
    virtual int16_t GetRuleOption44() const;
    virtual void SetRuleOption45(int16_t v);
    virtual int16_t GetRuleOption45() const;

    // Rule entries (TableKeyedStores.cpp; texts in TableTextRules.cpp).
    virtual void ClearRuleEntries();
    // An 8-bit count, so it can tell at most 255 entries apart.
    virtual uint8_t GetRuleEntryCount() const;
    virtual bool SetRuleEntryText(const std::string& text);
    // Entries are kept by a 32-bit key in a map of their own, apart from the numbered options.
    // MahTableData::Reset leaves that map alone, so entries from an earlier game stay until they
    // are cleared or replaced.
    virtual bool SetRuleEntry(int32_t key, const RuleEntry& entry);
    virtual bool GetRuleEntryText(int32_t key, std::string& out) const;
    virtual bool GetRuleEntry(int32_t key, RuleEntry& out) const;
    virtual bool SetRuleEntriesText(const std::string& text);
    virtual bool SetRuleEntries(const RuleEntryMap& entries);
    virtual bool GetRuleEntriesText(std::string& out) const;
    virtual bool GetRuleEntries(RuleEntryMap& out) const;

    virtual void SetAuxValue(uint16_t v);
    virtual uint16_t GetAuxValue() const;

    // Wall list, positions and skip lists (TableWall.cpp).
    virtual void ClearWall();
    // The number of tiles in the wall list, which is a different thing from the wall size: after a
    // reset the list is empty while the size is 136.
    virtual int GetWallCount() const;
    virtual bool SetWallText(const std::string& text);
    virtual void SetWall(const TileList& tiles);
    virtual bool GetWallText(std::string& out) const;
    virtual void GetWall(TileList& out) const;
    virtual void AddWallTile(MahTile tile);
    virtual MahTile DrawWallTile();
    // An 8-bit size, so a wall can have at most 255 positions. The reset value is 136, which is
    // four each of 34 tiles.
    virtual void SetWallSize(uint8_t size);
    virtual uint8_t GetWallSize() const;
    // The normal and the replacement draw each have a position of their own in the record. A reset
    // puts this one at 0 and the replacement one at 1, so the two start on neighbouring positions.
    virtual bool SetDrawPosition(int16_t v);
    virtual int16_t GetDrawPosition() const;
    virtual bool SetReplacementDrawPosition(int16_t v);
    virtual int16_t GetReplacementDrawPosition() const;
    virtual bool SetWallValue3(int16_t v);
    virtual int16_t GetWallValue3() const;
    // Starts at 1 after a reset, while wall values 3 and 5 start at 0.
    virtual bool SetWallValue4(int16_t v);
    virtual int16_t GetWallValue4() const;
    virtual bool SetWallValue5(int16_t v);
    virtual int16_t GetWallValue5() const;
    virtual void ClearSkipPositionsA();
    // Lists A and B are independent in the record, so an entry added to one does not show in the
    // other. A reset empties both.
    virtual bool AddSkipPositionA(const SkipEntry& entry);
    virtual bool SetSkipPositionsAText(const std::string& text);
    virtual void SetSkipPositionsA(const SkipList& entries);
    virtual bool GetSkipPositionsAText(std::string& out) const;
    virtual void GetSkipPositionsA(SkipList& out) const;
    virtual int GetSkipPositionACount() const;
    // The test takes a bare position, although the list is made of SkipEntry values.
    virtual bool IsSkipPositionA(int16_t position) const;
    virtual void ClearSkipPositionsB();
    virtual bool AddSkipPositionB(const SkipEntry& entry);
    virtual bool SetSkipPositionsBText(const std::string& text);
    virtual void SetSkipPositionsB(const SkipList& entries);
    virtual bool GetSkipPositionsBText(std::string& out) const;
    virtual void GetSkipPositionsB(SkipList& out) const;
    virtual bool IsSkipPositionB(int16_t position) const;
    // The remaining wall on its positions, as a text (TableWallPicture.cpp).
    virtual bool GetWallPictureText(std::string& out) const;
    // The same picture cut into the layout's groups, one tile list per group.
    virtual bool ParseTileGroups(std::vector<TileList>& out) const;

    // Wild and substitute tiles (TableKeyedStores.cpp).
    virtual void ClearWildTiles();
    // Wild and substitute tiles sit together in the record's WildContext, and a write to either
    // takes a new win-settings stamp. MahTableData::Reset does not touch them, so a new game has
    // to clear or replace them itself.
    virtual void AddWildTile(MahTile tile);
    virtual bool IsWildTile(MahTile tile) const;
    virtual bool AreAllWildTiles(const TileList& tiles) const;
    virtual void SetWildTiles(const TileList& tiles);
    virtual void GetWildTiles(TileList& out) const;
    virtual void ClearSubstituteTiles();
    virtual void AddSubstituteTile(MahTile tile);
    virtual bool IsSubstituteTile(MahTile tile) const;
    virtual void SetSubstituteTiles(const TileList& tiles);
    virtual void GetSubstituteTiles(TileList& out) const;
    // Acts on the context as a whole, wild and substitute tiles together, where the clear
    // operations above are for one list each.
    virtual void ClearWildContext();
    virtual bool SetWildContextText(const std::string& text);
    virtual void SetWildContext(const WildContext& context);
    virtual bool GetWildContextText(std::string& out) const;
    virtual void GetWildContext(WildContext& out) const;
    // A stamp of the wild tiles, substitute tiles and win patterns: every
    // operation that writes any of them takes a new one, unique among all
    // tables, so a search prepared under one stamp holds while the table
    // still shows it. A table that answers these from elsewhere calls
    // WinSettingsChanged whenever its answer changes.
    uint64_t GetWinSettingsStamp() const { return m_winSettingsStamp; }

    // Round values and phase history (TableRound.cpp).
    virtual void SetRoundValue5(uint32_t v);
    // Starts at 1, unlike round values 1 to 4, which start at 0. MahTableData::Reset leaves all
    // the round fields as they were.
    virtual uint32_t GetRoundValue5() const;
    virtual bool SetRoundValue1(uint32_t v);
    virtual uint32_t GetRoundValue1() const;
    virtual bool SetRoundValue2(uint32_t v);
    virtual uint32_t GetRoundValue2() const;
    virtual bool SetRoundValue3(uint32_t v);
    virtual uint32_t GetRoundValue3() const;
    virtual bool SetRoundValue4(uint16_t v);
    virtual uint16_t GetRoundValue4() const;
    // Only the letters 'A' to 'D'; anything else is refused.
    virtual bool SetRoundWind(uint8_t wind);
    // Answers a letter code and not a seat number: 'A' is 65 and 'D' is 68. A new record holds
    // 'A'.
    virtual uint8_t GetRoundWind() const;
    // The dealer is an unsigned 16-bit number, while the other seat values are signed, so a caller
    // that passes it on to a seat operation converts it.
    virtual bool SetDealer(uint16_t seat);
    virtual uint16_t GetDealer() const;
    virtual bool SetBaseScore(uint32_t v);
    virtual uint32_t GetBaseScore() const;
    // The history limit is 30 in a new record.
    virtual void SetPhaseHistoryLimit(uint32_t limit);
    virtual void ClearPhases();
    // The history is stored newest first. With room for them all, pushing 3, then 2, then 4 gives
    // the list 4, 2, 3, so GetPhase(0) answers 4 and GetPhase(2) answers 3.
    virtual bool PushPhase(uint8_t code);
    // index 0 is the current phase; 0 outside the history.
    virtual uint8_t GetPhase(int index) const;
    virtual bool SetPhaseHistoryText(const std::string& text);
    // Phases are kept in the same list type as tiles, but the values are phase codes. The stored
    // order is newest first, the opposite of the seat lists, where AddValidSeatTile puts the
    // newest at the end.
    virtual bool SetPhaseHistory(const TileList& phases);
    virtual bool GetPhaseHistoryText(std::string& out) const;
    virtual bool GetPhaseHistory(TileList& out) const;

    // Table values and table discards (TableRound.cpp).
    virtual bool SetFlowerTile(uint8_t v);
    virtual uint8_t GetFlowerTile() const;
    virtual bool SetLastDiscard(uint8_t v);
    virtual uint8_t GetLastDiscard() const;
    virtual bool SetLastDrawnTile(uint8_t v);
    virtual uint8_t GetLastDrawnTile() const;
    virtual bool SetLastDrawPosition(int16_t v);
    virtual int16_t GetLastDrawPosition() const;
    virtual bool SetKongTile(uint8_t v);
    virtual uint8_t GetKongTile() const;
    virtual bool SetLastDiscarder(int16_t seat);
    // Starts at 0, which is also the number of the first seat, so the value alone does not tell
    // whether anyone has discarded yet.
    virtual int16_t GetLastDiscarder() const;
    virtual bool SetCurrentSeat(int16_t seat);
    virtual int16_t GetCurrentSeat() const;
    virtual void ClearTableDiscards();
    virtual int GetTableDiscardCount() const;
    virtual bool SetTableDiscardsText(const std::string& text);
    virtual bool SetTableDiscards(const TileList& tiles);
    virtual bool GetTableDiscardsText(std::string& out) const;
    virtual bool GetTableDiscards(TileList& out) const;
    // This list belongs to the whole table and is stored outside the seat records; the discards on
    // table further down are kept by seat.
    virtual bool AddTableDiscard(MahTile tile);
    virtual void SetEndKind(uint8_t kind);
    virtual uint8_t GetEndKind() const;
    // The lowest seat with that finish order; -1 when no seat has it.
    virtual int16_t FindSeatByFinishOrder(uint8_t order) const;
    virtual void SetTableText(const std::string& text);
    virtual void GetTableText(std::string& out) const;
    // Adds to a text that MahTableData::Reset empties, so pieces gather over one game until the
    // next reset or SetTableText.
    virtual void AppendTableText(const std::string& piece);

    // Whole seat and combined views (TableSeat.cpp).
    virtual void ResetSeat(int16_t seat);
    // Fills the caller's list and is const, so the stored hand and drawn tile stay apart in the
    // record.
    virtual bool GetHandWithDrawn(int16_t seat, TileList& out) const;
    virtual bool GetHandWithClaimTile(int16_t seat, TileList& out) const;
    virtual bool GetClaimTile(int16_t seat, TileList& out) const;

    // Melds and hand (TableSeatHand.cpp; texts in TableTextSeat.cpp).
    virtual void ClearMelds(int16_t seat);
    virtual uint8_t GetMeldCount(int16_t seat) const;
    virtual bool SetMeldsText(int16_t seat, const std::string& text);
    virtual bool SetMelds(int16_t seat, const MeldList& melds);
    // Takes a hide argument that SetMeldsText has no match for, so the text given out can depend
    // on who is to see it.
    virtual bool GetMeldsText(int16_t seat, std::string& out, uint8_t hide) const;
    virtual bool GetMelds(int16_t seat, MeldList& out) const;
    virtual bool AddMeld(int16_t seat, const MahMeld& meld);
    virtual bool RemoveMeld(int16_t seat, const MahMeld& meld);
    virtual void ClearHand(int16_t seat);
    virtual uint8_t GetHandCount(int16_t seat) const;
    virtual bool SetHandText(int16_t seat, const std::string& text);
    virtual bool SetHand(int16_t seat, const TileList& tiles);
    virtual bool GetHandText(int16_t seat, std::string& out, uint8_t faceDown) const;
    // FindHandInPlace checks the virtual table entry of this very function. It therefore has to
    // stay virtual, and a subclass that keeps hands elsewhere has to replace this one for direct
    // readers to be turned away.
    virtual bool GetHand(int16_t seat, TileList& out) const;
    // The seat's hand where the table keeps it, for a reader that must not
    // copy it: null when the seat has no record, or when this table's class
    // replaces GetHand (the reader then asks GetHand). It is the seat's own
    // list, so it shows every later write of the hand; it stays valid while
    // the seat keeps its record (records are never removed, short of a
    // subclass replacing the whole table data).
    const TileList* FindHandInPlace(int16_t seat) const
    {
        // Compares only the entry for GetHand, so a subclass that replaces other operations still
        // lends out its hand. The current table is read at each call, since the constructor could
        // see only this class's own.
        if (virtual_slots::Differs(virtual_slots::TableOf(this), m_ownOperations, &MahTableState::GetHand))
            return nullptr;
        // Goes by lookup, so asking for a seat never seen makes no record, and the function can
        // stay const.
        const SeatRecord* r = FindSeat(seat);
        // An empty hand gives a pointer to an empty list; null means that there is no list to read
        // here at all.
        return r ? &r->hand : nullptr;
    }
    virtual bool AddHandTile(int16_t seat, MahTile tile);
    // The strict forms are separate operations from RemoveHandTile, whose fallback on a face-down
    // tile suits a hand whose tiles are not all known. Choose by whether the hand is shown in
    // full.
    virtual bool RemoveHandTileStrict(int16_t seat, MahTile tile);
    virtual bool RemoveHandTilesStrict(int16_t seat, const TileList& tiles);
    // A tile the hand does not show takes away the hand's last (face-down) tile.
    virtual bool RemoveHandTile(int16_t seat, MahTile tile);
    virtual bool RemoveHandTiles(int16_t seat, const TileList& tiles);
    virtual void ClearDrawnTile(int16_t seat);
    virtual uint8_t GetDrawnTileCount(int16_t seat) const;
    virtual bool SetDrawnTileText(int16_t seat, const std::string& text);
    virtual bool SetDrawnTile(int16_t seat, MahTile tile);
    virtual bool SetDrawnTiles(int16_t seat, const TileList& tiles);
    virtual bool GetDrawnTileText(int16_t seat, std::string& out, uint8_t faceDown) const;
    // The drawn tile is handed out as a list, so having none needs no special tile code.
    virtual bool GetDrawnTile(int16_t seat, TileList& out) const;

    // Flowers, discards, discards on table, draw history (TableSeatLists.cpp).
    virtual void ClearSeatFlowers(int16_t seat);
    virtual uint8_t GetSeatFlowerCount(int16_t seat) const;
    // Takes no seat, unlike SetHandText, so the seat can only come from the text itself. The text
    // setters for discards, discards on table and draws have the same form.
    virtual bool SetSeatFlowersText(const std::string& text);
    virtual bool SetSeatFlowers(int16_t seat, const TileList& tiles);
    virtual bool GetSeatFlowersText(int16_t seat, std::string& out) const;
    virtual bool GetSeatFlowers(int16_t seat, TileList& out) const;
    virtual bool AddSeatFlower(int16_t seat, MahTile tile);
    virtual void ClearDiscards(int16_t seat);
    virtual uint8_t GetDiscardCount(int16_t seat) const;
    virtual bool SetDiscardsText(const std::string& text);
    virtual bool SetDiscards(int16_t seat, const TileList& tiles);
    virtual bool GetDiscardsText(int16_t seat, std::string& out) const;
    virtual bool GetDiscards(int16_t seat, TileList& out) const;
    virtual bool AddDiscard(int16_t seat, MahTile tile);
    // Not const, in line with RecentSeatTile, which makes the seat's record if it is missing. A
    // caller that must not create records can use GetDiscards instead.
    virtual uint8_t GetRecentDiscard(int16_t seat, int16_t index);
    virtual void ClearDiscardsOnTable(int16_t seat);
    virtual uint8_t GetDiscardsOnTableCount(int16_t seat) const;
    virtual bool SetDiscardsOnTableText(const std::string& text);
    virtual bool SetDiscardsOnTable(int16_t seat, const TileList& tiles);
    virtual bool GetDiscardsOnTableText(int16_t seat, std::string& out) const;
    virtual bool GetDiscardsOnTable(int16_t seat, TileList& out) const;
    virtual bool AddDiscardOnTable(int16_t seat, MahTile tile);
    virtual void ClearSeatDraws(int16_t seat);
    virtual uint8_t GetSeatDrawCount(int16_t seat) const;
    virtual bool SetSeatDrawsText(const std::string& text);
    virtual bool SetSeatDraws(int16_t seat, const TileList& tiles);
    virtual bool GetSeatDrawsText(int16_t seat, std::string& out) const;
    virtual bool GetSeatDraws(int16_t seat, TileList& out) const;
    virtual bool AddSeatDraw(int16_t seat, MahTile tile);
    virtual uint8_t GetRecentDraw(int16_t seat, int16_t index);

    // Flags and declined lists (TableSeatFlags.cpp).
    virtual bool SetWinBarred(int16_t seat, uint8_t v);
    // The flag getters are not const because a validated access makes the record on first use.
    // Reading a flag can therefore add a seat to the table, though only one within the player
    // count.
    virtual uint8_t GetWinBarred(int16_t seat);
    virtual bool SetBarFlag2(int16_t seat, uint8_t v);
    virtual uint8_t GetBarFlag2(int16_t seat);
    virtual bool SetBarFlag3(int16_t seat, uint8_t v);
    virtual uint8_t GetBarFlag3(int16_t seat);
    virtual bool SetBarFlag4(int16_t seat, uint8_t v);
    virtual uint8_t GetBarFlag4(int16_t seat);
    virtual bool SetBarFlag5(int16_t seat, uint8_t v);
    virtual uint8_t GetBarFlag5(int16_t seat);
    virtual bool SetBarFlag6(int16_t seat, uint8_t v);
    virtual uint8_t GetBarFlag6(int16_t seat);
    virtual bool ClearDeclinedWins(int16_t seat);
    // The declined lists for wins, kongs, pungs and chows are four separate sets of operations, so
    // a tile declined for one claim is not thereby declined for another. As they are validated, a
    // refused seat and an empty list both count 0.
    virtual uint8_t GetDeclinedWinCount(int16_t seat);
    virtual bool SetDeclinedWins(int16_t seat, const TileList& tiles);
    virtual bool GetDeclinedWins(int16_t seat, TileList& out);
    virtual bool AddDeclinedWin(int16_t seat, MahTile tile);
    virtual bool HasDeclinedWin(int16_t seat, MahTile tile);
    virtual bool ClearDeclinedKongs(int16_t seat);
    virtual uint8_t GetDeclinedKongCount(int16_t seat);
    virtual bool SetDeclinedKongs(int16_t seat, const TileList& tiles);
    virtual bool GetDeclinedKongs(int16_t seat, TileList& out);
    virtual bool AddDeclinedKong(int16_t seat, MahTile tile);
    virtual bool HasDeclinedKong(int16_t seat, MahTile tile);
    virtual bool ClearDeclinedPungs(int16_t seat);
    virtual uint8_t GetDeclinedPungCount(int16_t seat);
    virtual bool SetDeclinedPungs(int16_t seat, const TileList& tiles);
    virtual bool GetDeclinedPungs(int16_t seat, TileList& out);
    virtual bool AddDeclinedPung(int16_t seat, MahTile tile);
    virtual bool HasDeclinedPung(int16_t seat, MahTile tile);
    virtual bool ClearDeclinedChows(int16_t seat);
    virtual uint8_t GetDeclinedChowCount(int16_t seat);
    virtual bool SetDeclinedChows(int16_t seat, const TileList& tiles);
    virtual bool GetDeclinedChows(int16_t seat, TileList& out);
    virtual bool AddDeclinedChow(int16_t seat, MahTile tile);
    virtual bool HasDeclinedChow(int16_t seat, MahTile tile);

    // Revealed ready-hand tiles and the wild-discard run (TableSeatReady.cpp).
    virtual bool ClearReadyHandTiles(int16_t seat);
    virtual uint8_t GetReadyHandTileCount(int16_t seat);
    virtual bool SetReadyHandTiles(int16_t seat, const TileList& tiles);
    virtual bool GetReadyHandTiles(int16_t seat, TileList& out);
    virtual bool AddReadyHandTile(int16_t seat, MahTile tile);
    // True unless the tile stays in hand-plus-drawn once the revealed tiles are out.
    virtual bool IsLockedTile(int16_t seat, MahTile tile);
    // Kept as a value of its own beside the list, so the two are set by separate calls.
    virtual bool SetReadyHandTilesChanged(int16_t seat, uint8_t v);
    virtual uint8_t GetReadyHandTilesChanged(int16_t seat);
    virtual void ClearWildDiscardRun(int16_t seat);
    // Const, so unlike the ready-hand getters above it can only look the seat up and never makes a
    // record.
    virtual uint8_t GetWildDiscardRunLength(int16_t seat) const;
    virtual bool SetWildDiscardRun(int16_t seat, const TileList& tiles);
    virtual bool GetWildDiscardRun(int16_t seat, TileList& out) const;
    virtual bool AddWildDiscard(int16_t seat, MahTile tile);

    // Kongs already settled, claimed-from/by seats (TableSeatCounters.cpp).
    virtual void SetExposedKongsCounted(int16_t seat, uint8_t v);
    // Adds to an 8-bit counter, where the set form replaces it. Each kind of kong, and meld type
    // 8, has a counter of its own.
    virtual void AddExposedKongsCounted(int16_t seat, uint8_t v);
    virtual uint8_t GetExposedKongsCounted(int16_t seat) const;
    virtual void SetConcealedKongsCounted(int16_t seat, uint8_t v);
    virtual void AddConcealedKongsCounted(int16_t seat, uint8_t v);
    virtual uint8_t GetConcealedKongsCounted(int16_t seat) const;
    virtual void SetAddedKongsCounted(int16_t seat, uint8_t v);
    virtual void AddAddedKongsCounted(int16_t seat, uint8_t v);
    virtual uint8_t GetAddedKongsCounted(int16_t seat) const;
    virtual void SetType8MeldsCounted(int16_t seat, uint8_t v);
    virtual void AddType8MeldsCounted(int16_t seat, uint8_t v);
    virtual uint8_t GetType8MeldsCounted(int16_t seat) const;
    virtual void ClearClaimedFromSeats(int16_t seat);
    // Both arguments are seats of the same type: the first names whose list is written, the second
    // is the value put in it. Swapping them compiles and changes the other player's list.
    virtual void AddClaimedFromSeat(int16_t seat, int16_t other);
    virtual bool HasClaimedFromSeat(int16_t seat, int16_t other) const;
    virtual void SetClaimedFromSeats(int16_t seat, const SeatList& seats);
    virtual void GetClaimedFromSeats(int16_t seat, SeatList& out) const;
    virtual void ClearClaimedBySeats(int16_t seat);
    virtual void AddClaimedBySeat(int16_t seat, int16_t other);
    virtual bool HasClaimedBySeat(int16_t seat, int16_t other) const;
    virtual void SetClaimedBySeats(int16_t seat, const SeatList& seats);
    virtual void GetClaimedBySeats(int16_t seat, SeatList& out) const;

    // Single seat values (TableSeatValues.cpp).
    virtual void SetSeatValue1(int16_t seat, uint8_t v);
    // The single-value getters from here on are const and go by lookup, so 0 can mean a stored 0
    // or a seat without a record.
    virtual uint8_t GetSeatValue1(int16_t seat) const;
    virtual void SetSeatValue4(int16_t seat, uint16_t v);
    virtual uint16_t GetSeatValue4(int16_t seat) const;
    virtual void ClearSeatFlag1All();
    virtual void SetSeatFlag1(int16_t seat, uint8_t v);
    virtual uint8_t GetSeatFlag1(int16_t seat) const;
    virtual void SetReadyDeclared(int16_t seat, uint8_t v);
    virtual uint8_t GetReadyDeclared(int16_t seat) const;
    virtual void SetReadyHand(int16_t seat, uint8_t v);
    virtual uint8_t GetReadyHand(int16_t seat) const;
    virtual void ClearWaitingTiles(int16_t seat);
    virtual uint8_t GetWaitingTileCount(int16_t seat) const;
    virtual void SetWaitingTiles(int16_t seat, const TileList& tiles);
    // The list is kept as it was set. It does not follow later changes of the hand or the wild
    // tiles, so the caller has to set it again after either.
    virtual bool GetWaitingTiles(int16_t seat, TileList& out) const;
    virtual void SetSeatValue2(int16_t seat, uint8_t v);
    virtual uint8_t GetSeatValue2(int16_t seat) const;
    virtual void SetSeatStatus(int16_t seat, uint8_t v);
    virtual uint8_t GetSeatStatus(int16_t seat) const;
    virtual void SetSeatCounter(int16_t seat, uint16_t v);
    virtual uint16_t GetSeatCounter(int16_t seat) const;
    virtual void SetFinishOrder(int16_t seat, uint8_t v);
    // The same order number is what FindSeatByFinishOrder searches the seats for.
    virtual uint8_t GetFinishOrder(int16_t seat) const;
    virtual uint16_t CountSeatsWithStatus() const;
    virtual void SetWinMelds(int16_t seat, const MeldList& melds);
    virtual bool GetWinMelds(int16_t seat, MeldList& out) const;
    virtual void SetWinFans(int16_t seat, const FanCountList& fans);
    virtual bool GetWinFans(int16_t seat, FanCountList& out) const;
    virtual void SetWinFanTotal(int16_t seat, uint32_t v);
    virtual uint32_t GetWinFanTotal(int16_t seat) const;
    virtual void SetSeatValue5(int16_t seat, int32_t v);
    virtual int32_t GetSeatValue5(int16_t seat) const;
    // The amount is signed, so a negative one lowers the value.
    virtual void AddSeatValue5(int16_t seat, int32_t v);

    // Offered actions (TableOfferedActions.cpp); every seat must be valid.
    virtual bool SetOfferedActions(int16_t seat, ActionMask mask);
    // The masks live in a map of the table record, keyed by seat and apart from the seat records.
    // Not const, as the seat is validated first; the bool tells success, since a mask of 0 is a
    // possible answer.
    virtual bool GetOfferedActions(int16_t seat, ActionMask& out);
    virtual bool AddOfferedActions(int16_t seat, ActionMask bits);
    virtual bool RemoveOfferedActions(int16_t seat, ActionMask bits);
    virtual bool HasOfferedAction(int16_t seat, ActionMask bits);
    // Copies the map for all seats at once and needs no seat check, so it can be const.
    virtual bool GetOfferedActionMap(std::map<int16_t, ActionMask>& out) const;

    // Keyed tile lists, picker tiles and make-hand values (TableKeyedStores.cpp).
    virtual void ClearSeatMapEntryA(int16_t key);
    // Keys are 16-bit numbers looked up in a map separate from the seat records. A and B are two
    // such maps, so the same key can hold different tiles in each.
    virtual uint8_t GetSeatMapEntryCountA(int16_t key) const;
    virtual bool SetSeatMapEntryA(int16_t key, const TileList& tiles);
    virtual bool GetSeatMapEntryA(int16_t key, TileList& out) const;
    virtual void ClearSeatMapEntryB(int16_t key);
    virtual uint8_t GetSeatMapEntryCountB(int16_t key) const;
    virtual bool SetSeatMapEntryB(int16_t key, const TileList& tiles);
    virtual bool GetSeatMapEntryB(int16_t key, TileList& out) const;
    virtual void ClearPickerTiles();
    virtual int GetPickerTileCount() const;
    virtual bool SetPickerTiles(const TileList& tiles);
    virtual bool GetPickerTiles(TileList& out) const;
    virtual void SetMakeHandStage(uint32_t v);
    // The three make-hand values go back to 0 in MahTableData::Reset, while the picker tiles above
    // are left as they are.
    virtual uint32_t GetMakeHandStage() const;
    virtual void SetMakeHandValue2(uint32_t v);
    virtual uint32_t GetMakeHandValue2() const;
    virtual void SetMakeHandValue3(uint32_t v);
    virtual uint32_t GetMakeHandValue3() const;

    // Draws (TableWallDraws.cpp).
    virtual MahTile DrawNextTile();
    // Shares its pass over the wall with DrawNextTile through DrawAt; the two differ in the stored
    // position they hand in and in the direction.
    virtual MahTile DrawReplacementTile();
    // Not const, unlike PrevWallPosition and NextWallPosition, which work from the position given.
    // Treat a call as part of drawing, not as a harmless look ahead.
    virtual int16_t NextDrawPosition();
    virtual int16_t NextReplacementDrawPosition();
    virtual int16_t PrevWallPosition(int16_t position) const;
    virtual int16_t NextWallPosition(int16_t position) const;

    // Wall reordering, kong counts and wild-tile counts (TableCounts.cpp).
    virtual bool BringTileToWallFront(MahTile tile);
    virtual bool BringTilesToWallFront(const TileList& tiles);
    virtual uint8_t CountExposedKongs(int16_t seat) const;
    virtual uint8_t CountConcealedKongs(int16_t seat) const;
    virtual uint8_t CountAddedKongs(int16_t seat) const;
    virtual uint8_t CountType8Melds(int16_t seat) const;
    virtual uint8_t CountKongs(int16_t seat) const;
    // The index picks one of the table's wild tiles, where FilterWildTiles below takes no index
    // and concerns them all.
    virtual bool CollectWildTile(const TileList& tiles, uint8_t wildIndex, TileList& out) const;
    virtual uint8_t CountWildTileInList(const TileList& tiles, uint8_t wildIndex) const;
    virtual uint8_t CountWildTileInMelds(int16_t seat, uint8_t wildIndex) const;
    virtual uint8_t CountWildTileInHand(int16_t seat, uint8_t wildIndex) const;
    virtual uint8_t CountWildTileInDiscards(int16_t seat, uint8_t wildIndex) const;
    virtual uint8_t CountWildTileOnTable(int16_t seat, uint8_t wildIndex) const;
    // This and the four counts above it by seat and index share one signature, which is what lets
    // SumOverWildTiles call any of them through a member pointer.
    virtual uint8_t CountWildTileInPlay(int16_t seat, uint8_t wildIndex) const;
    virtual bool FilterWildTiles(const TileList& tiles, TileList& out) const;
    virtual uint8_t CountWildTilesInList(const TileList& tiles) const;
    virtual uint8_t CountSeatMeldWildTiles(int16_t seat) const;
    virtual uint8_t CountSeatWildTiles(int16_t seat) const;
    virtual uint8_t CountSeatDiscardWildTiles(int16_t seat) const;
    virtual uint8_t CountSeatTableWildTiles(int16_t seat) const;
    virtual uint8_t CountSeatWildTilesInPlay(int16_t seat) const;

    // Whole seat record and seat note (TableSeat.cpp; texts in TableTextSeat.cpp).
    virtual bool SetSeatText(const std::string& text);
    // Writes a whole seat in one call. Actions on offer are stored outside the record and have to
    // be set separately.
    virtual void SetSeatRecord(int16_t seat, const SeatRecord& record);
    virtual bool GetSeatText(int16_t seat, std::string& out, uint8_t mode) const;
    virtual bool GetSeatRecord(int16_t seat, SeatRecord& out) const;
    virtual void SetSeatNote(int16_t seat, const std::string& note);
    virtual void GetSeatNote(int16_t seat, std::string& out) const;

    // Text forms of whole groups (TableTextState.cpp).
    virtual bool SetWallStateText(const std::string& text);
    virtual bool GetWallStateText(int16_t mode, std::string& out) const;
    virtual bool SetTableValuesText(const std::string& text);
    virtual bool GetTableValuesText(uint8_t hide, std::string& out) const;
    virtual bool SetRoundValuesText(const std::string& text);
    virtual bool GetRoundValuesText(std::string& out) const;
    virtual void SetRuleOptionsText(const std::string& text);
    virtual void GetRuleOptionsText(std::string& out) const;

protected:
    // Call it after any write to the wild tiles, substitute tiles or win patterns. One stamp too
    // many only makes a search prepare again; one too few leaves it answering for the old
    // settings.
    void WinSettingsChanged();
    // Gives subclasses the whole record to write. Such a write goes past the operations above, so
    // a subclass that changes wild tiles or win patterns through it has to call WinSettingsChanged
    // itself.
    MahTableData& Data() { return *m_data; }
    const MahTableData& Data() const { return *m_data; }

private:
    // Seat access by kind; the validated and lookup forms answer null when refused.
    SeatRecord* ValidSeat(int16_t seat);
    // Does no range check: a seat beyond the player count is found if it has a record, and null
    // means only that it has none.
    SeatRecord* FindSeat(int16_t seat) { return Data().seats.Find(seat); }
    const SeatRecord* FindSeat(int16_t seat) const { return Data().seats.Find(seat); }
    // Never refuses, so a seat number outside the table also gets a record; use ValidSeat where
    // that must not happen.
    SeatRecord& InsertSeat(int16_t seat) { return Data().seats.Insert(seat); }
    // A seat's field by lookup: the default value without a record.
    template <typename T> T SeatField(int16_t seat, T SeatRecord::*field) const
    {
        const SeatRecord* r = FindSeat(seat);
        // The member pointer picks the field, and T{} makes a missing record read as 0 for a
        // number or as empty for a list.
        return r ? r->*field : T{};
    }

    // The same operation on one of the seat's tile lists.
    TileList* ValidSeatList(int16_t seat, TileList SeatRecord::*list);
    // The result tells whether the seat was accepted, not whether there was anything to clear.
    bool ClearValidSeatList(int16_t seat, TileList SeatRecord::*list);
    // The size is cut to 8 bits, so the answer is exact for lists of up to 255 tiles.
    uint8_t ValidSeatListCount(int16_t seat, TileList SeatRecord::*list);
    bool GetValidSeatList(int16_t seat, TileList SeatRecord::*list, TileList& out);
    bool ValidSeatListHas(int16_t seat, TileList SeatRecord::*list, MahTile tile);
    // Leaves out untouched when the seat has no record, so a caller must look at the result before
    // using the list.
    bool GetSeatList(int16_t seat, TileList SeatRecord::*list, TileList& out) const;
    uint8_t SeatListCount(int16_t seat, TileList SeatRecord::*list) const;
    void ClearSeatList(int16_t seat, TileList SeatRecord::*list);
    bool SetValidSeatList(int16_t seat, TileList SeatRecord::*list, const TileList& tiles);
    bool AddValidSeatTile(int16_t seat, TileList SeatRecord::*list, MahTile tile);
    bool GetSeatListText(int16_t seat, TileList SeatRecord::*list, std::string& out) const;
    bool SetSeatListText(const std::string& text, TileList SeatRecord::*list);
    // Index 0 is the newest tile, and a negative index or one past the oldest answers 0. Goes by
    // InsertSeat, so even a read for an unknown seat makes its record.
    uint8_t RecentSeatTile(int16_t seat, TileList SeatRecord::*list, int16_t index);
    bool SetBarFlag(int16_t seat, int index, uint8_t v);
    uint8_t GetBarFlag(int16_t seat, int index);
    // Takes the meld type together with a pointer to the matching counter of melds already
    // settled, so one body can serve the kong kinds and type 8.
    uint8_t CountSeatMeldType(int16_t seat, uint8_t type, uint8_t SeatRecord::*counted) const;
    // Calls the given count once for each wild tile of the table and adds up the answers: with two
    // wild tiles, held 2 and 1 times, the sum is 3.
    uint8_t SumOverWildTiles(
        uint8_t (MahTableState::*count)(int16_t, uint8_t) const, int16_t seat) const;
    uint8_t CountWildTileInSeatList(
        int16_t seat, TileList SeatRecord::*list, uint8_t wildIndex) const;

    // Draw pass shared by the normal and the replacement draw.
    int16_t SkipToFreePosition(int16_t& position, bool down);
    // The position comes by reference, so a draw moves the stored position that the caller passed
    // in, and the next draw carries on from there.
    MahTile DrawAt(int16_t& position, bool down);

    // Made in the constructor, and Data() reads through it without a check, so it must stay set
    // for the table's whole life.
    std::unique_ptr<MahTableData> m_data;
    // The constructor replaces this 0 at once, and stamps are handed out from 1, so a reader can
    // keep 0 for having prepared nothing yet. It says nothing about hands: a changed hand leaves
    // it as it was.
    uint64_t m_winSettingsStamp = 0;
    // This class's own virtual table, to tell a replaced GetHand.
    const void* m_ownOperations = nullptr;
};
