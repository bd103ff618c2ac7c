#pragma once
// MahLogicClient: the game-independent logic between the table client and the
// table model. It owns the table state, the rule engine and the fan
// calculator, made by the game's factories, and offers four families of
// operations on them: checks (may a seat act now, and if not, why), apply
// operations (bring the model up to date with an action the server
// announced), choice lists and searches, and model access with resets and
// seat arithmetic.
//
// The server decides everything that happens at the table: the checks only
// mirror its rules for the panels, and the apply operations do not call them.
// Composite apply operations are built from virtual steps (check, take,
// record) so that a game can replace one step at a time.
//
// Seats are signed 16-bit server seats, valid when 0 <= seat < player count.

#include <cstdint>
#include <memory>

#include "mahjong/rules/MahMeld.h"
#include "mahjong/rules/MahTile.h"
#include "mahjong/rules/table/TableTypes.h"
#include "table/client/logic/LogicTypes.h"
#include "ui/controls/ObjectBase.h"

class MahFanCalc;
class MahRuleEngine;
class MahTableState;
struct SearchBuffers;

// The game's factory functions. Each answers a new, initialised object owned
// by the caller, or null. The fan factory is the process-wide pool of fan
// checkers; the logic client holds one reference to it for its whole life.
struct LogicClientFactories {
    MahTableState* (*createTableState)() = nullptr;
    MahRuleEngine* (*createRuleEngine)() = nullptr;
    MahFanCalc* (*createFanCalc)() = nullptr;
    void (*acquireFanFactory)() = nullptr;
    std::int32_t (*releaseFanFactory)() = nullptr;
};

class MahLogicClient : public ObjectBase {
public:
    explicit MahLogicClient(const LogicClientFactories& factories);
    ~MahLogicClient() override;
    MahLogicClient(const MahLogicClient&) = delete;
    MahLogicClient& operator=(const MahLogicClient&) = delete;

    virtual void Init();
    virtual bool SetPlayerCount(std::uint16_t count);
    virtual std::uint16_t GetPlayerCount() const;
    virtual bool IsActionOffered(std::int16_t seat, ActionMask mask) const;
    virtual bool ListChoices(std::int16_t seat, ActionMask action, MeldList& out);

    // Checks (LogicClientChecks.cpp, LogicClientMeldChecks.cpp).
    virtual ActionResult CanWin(std::int16_t seat);
    virtual ActionResult CanReplaceFlower(std::int16_t seat);
    virtual ActionResult CanDiscardNow(std::int16_t seat);
    virtual ActionResult CanChow(std::int16_t seat);
    virtual ActionResult CanPung(std::int16_t seat);
    virtual ActionResult ReservedCheckA(std::int16_t seat);
    virtual ActionResult CanConcealedKong(std::int16_t seat);
    virtual ActionResult CanExposedKong(std::int16_t seat);
    virtual ActionResult CanAddedKong(std::int16_t seat);
    virtual ActionResult ReservedCheckB(std::int16_t seat);
    virtual ActionResult CanDeclareReady(std::int16_t seat);
    virtual ActionResult ReservedCheckC(std::int16_t seat);
    virtual ActionResult ReservedCheckD(std::int16_t seat);

    // Choice lists (LogicClientChoices.cpp): each clears the list and answers
    // false when the seat is not offered the action.
    virtual bool ListChowChoices(std::int16_t seat, MeldList& out);
    virtual bool ListPungChoices(std::int16_t seat, MeldList& out);
    virtual bool ListExposedKongChoices(std::int16_t seat, MeldList& out);
    virtual bool ListConcealedKongChoices(std::int16_t seat, MeldList& out);
    virtual bool ListAddedKongChoices(std::int16_t seat, MeldList& out);
    virtual bool ListKongChoices(std::int16_t seat, MeldList& out);

    // Waiting-hand and win tests (LogicClientSearch.cpp, LogicClientChecks.cpp).
    virtual bool ReadyHandSearch(std::int16_t seat, TileList& out);
    virtual bool WaitingTiles(std::int16_t seat, TileList& out);
    virtual bool IsWildWaitingAlone(std::int16_t seat);
    virtual bool HasWinningDecomposition(std::int16_t seat);
    virtual bool IsStandardWinWithClaimTile(std::int16_t seat);
    virtual bool IsSevenPairsWithClaimTile(std::int16_t seat);
    virtual bool WinHookA(std::int16_t seat);
    virtual bool WinHookB(std::int16_t seat);
    virtual bool ExtraWinRefusal(std::int16_t seat);
    virtual bool HasReadyDiscard(std::int16_t seat);

    // Resets (this file's source).
    virtual void ResetMatch();
    virtual void ResetRound();
    // Puts every seat back in play: status, finish order and win source 0.
    void ResetSeatResults();
    virtual void ResetHandTable();
    virtual void ResetSeats();
    virtual bool HookTrue();

    // Claim maps (LogicClientClaimMaps.cpp).
    virtual void RebuildClaimMaps();
    virtual void AdjustClaimMapsForWilds();
    virtual void RemoveWildChowCombos();
    virtual void RemoveWildPungCombos();
    virtual void RemoveWildExposedKongCombos();
    virtual void RemoveWildConcealedKongCombos();
    virtual void RemoveWildAddedKongCombos();
    virtual void AddSubstituteChowCombos();

    virtual void ResetForNewHand();
    virtual void ClearMakeHandStage();

    // Composite apply operations (LogicClientApply.cpp, LogicClientWin.cpp).
    virtual ActionResult ReplaceFlower(std::int16_t seat, MahTile tile);
    virtual ActionResult DrawTile(std::int16_t seat, MahTile tile);
    virtual ActionResult DiscardTile(std::int16_t seat, MahTile tile);
    virtual ActionResult ApplyChowMeld(std::int16_t seat, MahMeld meld);
    virtual ActionResult ApplyPungMeld(std::int16_t seat, MahMeld meld);
    virtual ActionResult ApplyExposedKongMeld(std::int16_t seat, MahMeld meld);
    virtual ActionResult ApplyConcealedKongMeld(std::int16_t seat, MahMeld meld);
    virtual ActionResult ApplyAddedKongMeld(std::int16_t seat, MahMeld meld);
    virtual ActionResult ApplyPass(std::int16_t seat);
    virtual ActionResult ApplyWin(std::int16_t seat);
    virtual ActionResult ApplyDeclareReady(std::int16_t seat, bool reveal);
    virtual ActionResult SettleReadyHand(std::int16_t seat);
    virtual ActionResult SettleReadyHands();
    virtual ActionResult ActivateReadyHand(std::int16_t seat, bool record);

    // Steps of the composite operations.
    virtual ActionResult CheckFlowerReplacement(std::int16_t seat, MahTile tile);
    virtual ActionResult TakeFlowerTile(std::int16_t seat, MahTile tile);
    virtual ActionResult ApplyFlowerReplacement(std::int16_t seat, MahTile tile);
    virtual ActionResult CheckDraw(std::int16_t seat, MahTile tile);
    virtual ActionResult ReceiveDrawnTile(std::int16_t seat, MahTile tile);
    virtual ActionResult ApplyDraw(std::int16_t seat, MahTile tile);
    virtual ActionResult CanDiscardTile(std::int16_t seat, MahTile tile);
    virtual ActionResult TakeDiscardTile(std::int16_t seat, MahTile tile);
    virtual ActionResult ApplyDiscard(std::int16_t seat, MahTile tile);
    virtual ActionResult CheckChowMeld(std::int16_t seat, MahMeld meld);
    virtual ActionResult TakeChowTiles(std::int16_t seat, MahMeld meld);
    virtual ActionResult RecordChow(std::int16_t seat, MahMeld meld);
    virtual ActionResult CheckPungMeld(std::int16_t seat, MahMeld meld);
    virtual ActionResult TakePungTiles(std::int16_t seat, MahMeld meld);
    virtual ActionResult RecordPung(std::int16_t seat, MahMeld meld);
    virtual ActionResult CheckExposedKongMeld(std::int16_t seat, MahMeld meld);
    virtual ActionResult TakeExposedKongTiles(std::int16_t seat, MahMeld meld);
    virtual ActionResult RecordExposedKong(std::int16_t seat, MahMeld meld);
    virtual ActionResult CheckConcealedKongMeld(std::int16_t seat, MahMeld meld);
    virtual ActionResult TakeConcealedKongTiles(std::int16_t seat, MahMeld meld);
    virtual ActionResult RecordConcealedKong(std::int16_t seat, MahMeld meld);
    virtual ActionResult CheckAddedKongMeld(std::int16_t seat, MahMeld meld);
    virtual ActionResult TakeAddedKongTile(std::int16_t seat, MahMeld meld);
    virtual ActionResult RecordAddedKong(std::int16_t seat, MahMeld meld);
    virtual void CheckClaimedFromLimit(std::int16_t seat, std::int16_t source);
    virtual void CheckClaimedByLimit(std::int16_t source, std::int16_t seat);

    virtual void SortHand(std::int16_t seat);
    virtual bool DealerChanges();
    // The seat's best decomposition: its groups and fans; false (both lists
    // empty) when the hand cannot be valued.
    virtual bool BestDecomposition(std::int16_t seat, MeldList& melds, FanCountList& fans);
    virtual std::int32_t BestScore(std::int16_t seat);
    virtual bool IsWallExhausted();
    virtual bool EndWithoutWinner();
    virtual std::int16_t NextSeat(std::int16_t seat) const;
    virtual std::int16_t NextActiveSeat(std::int16_t seat) const;
    virtual std::uint8_t NextWind(std::uint8_t wind) const;
    virtual bool ListFlowerTiles(std::int16_t seat, TileList& out);
    virtual MahTableState* GetTableState() const;
    virtual MahRuleEngine* GetRuleEngine() const;
    virtual MahFanCalc* GetFanCalc() const;

    bool IsReady() const { return m_tableState && m_ruleEngine; }
    bool IsValidSeat(std::int16_t seat) const
    {
        return seat >= 0 && seat < static_cast<std::int16_t>(GetPlayerCount());
    }
    // A meld is usable unless it is an exposed kong without its claimed tile.
    static bool IsMeldUsable(const MahMeld& meld);

protected:
    // Not ready -> 1, invalid seat -> 2, else 0: the opening of most checks.
    ActionResult SeatGate(std::int16_t seat) const
    {
        if (!IsReady())
            return kActionNotReady;
        return IsValidSeat(seat) ? kActionOk : kActionBadSeat;
    }
    std::uint8_t CurrentPhase() const;
    // A new phase with the seat to act and every acted flag cleared.
    void RecordPhase(std::int16_t seat, std::uint8_t phase);
    // True when the tile is a code of the tile model or the face-down tile.
    bool IsKnownTile(MahTile tile) const;
    // A meld record the model can take: tiles present and all of them known.
    bool IsKnownMeld(const MahMeld& meld) const;
    // The hand-search loops shared by ReadyHandSearch and HasReadyDiscard: the
    // distinct discards of the hand with its drawn tile that leave a waiting
    // hand, in ascending order; stops at the first when firstOnly is set.
    // `patternOk` filters the win patterns tried.
    bool SearchReadyDiscards(std::int16_t seat, TileList& out, bool firstOnly,
                             bool (*patternOk)(WinPatternId));
    // Takes the tile out of the seat's tiles as a discard does: the drawn
    // tile itself, or a hand tile with the drawn tile joining the hand.
    // All or nothing; 8 when the seat does not hold the tile.
    ActionResult TakeTileLikeDiscard(std::int16_t seat, MahTile tile);
    // Removes the tiles from the seat's hand, all or nothing.
    bool TakeFromHand(std::int16_t seat, const TileList& tiles);
    // The claim steps of a chow, pung or exposed kong: the meld's tiles less
    // the claimed ones leave the hand, the meld joins the seat's melds.
    // `missingCode` is answered when the hand lacks them.
    ActionResult TakeClaimedMeldTiles(std::int16_t seat, const MahMeld& meld,
                                      ActionResult missingCode);
    // A meld made of the seat's own tiles (a concealed kong, the game's set
    // melds): when the seat's drawn tile is one of the meld's tiles it
    // completes the meld, otherwise all the meld's tiles come from the hand
    // and the drawn tile joins the hand. All or nothing.
    ActionResult TakeOwnMeldTiles(std::int16_t seat, const MahMeld& meld);
    // One tile taken as a discard is and added to the first meld of the
    // seat that `fits` accepts, which becomes `newType`: 8 when the seat
    // lacks the tile, 2 when no meld fits, and then nothing changes.
    ActionResult TakeTileIntoMeld(std::int16_t seat, const MahMeld& meld,
                                  bool (*fits)(const MahMeld& held, MahTile tile),
                                  std::uint8_t newType);
    // The declared waiting hand takes effect; with `record` the seat's tiles
    // become its locked ready-hand tiles and its waiting tiles are stored.
    void StartReadyHand(std::int16_t seat, bool record);
    // A composite operation: the take step, then the record step; the first
    // refusal is the answer. Tile actions sort the hand when both succeed.
    using TileStep = ActionResult (MahLogicClient::*)(std::int16_t, MahTile);
    using MeldStep = ActionResult (MahLogicClient::*)(std::int16_t, MahMeld);
    ActionResult RunTileAction(std::int16_t seat, MahTile tile, TileStep take, TileStep record);
    ActionResult RunMeldAction(std::int16_t seat, MahMeld meld, MeldStep take, MeldStep record);
    // The count of a's melds of types 1, 2, 3 or 5 taken from b.
    int CountMeldsClaimedFrom(std::int16_t a, std::int16_t b) const;
    void StoreWin(std::int16_t seat, const MeldList& groups, const FanCountList& fans,
                  std::int32_t total);

private:
    LogicClientFactories m_factories;
    MahTableState* m_tableState = nullptr;
    MahRuleEngine* m_ruleEngine = nullptr;
    MahFanCalc* m_fanCalc = nullptr;
    bool m_holdsFanFactory = false;
    // The hand searches' buffers, kept from search to search.
    std::unique_ptr<SearchBuffers> m_searchBuffers;
};
