#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mahjong/rules/MahMeld.h"
#include "table/client/GameRecords.h"
#include "table/client/MahTableAux.h"
#include "table/client/ShownTileRows.h"
#include "table/client/TableHost.h"
#include "table/client/UiCommandSender.h"
#include "table/client/logic/LogicTypes.h"
#include "ui/controls/mahjong/MahTileTypes.h"

class MahFanCalc;
class MahLogicClient;
class MahRuleEngine;
class MahTableState;

// The game-independent client of one mahjong table. It receives the table
// game messages, brings the model (the logic client's table state) up to
// date, maps server seats to view seats (view seat 1 is the own seat at the
// bottom), redraws the table's panels by sending UI command records through
// the host, and sends the player's actions back to the server.
//
// Everything runs on the UI thread: the network reader only queues frames,
// so no lock is taken here. Until Init has made the logic client and its
// parts (IsReady), handlers refuse, actions send nothing and the seat
// mapping answers -1.
class MahTableClient {
 public:
    using LogicClientCreator = MahLogicClient* (*)();

    explicit MahTableClient(LogicClientCreator creator);
    virtual ~MahTableClient();
    MahTableClient(const MahTableClient&) = delete;
    MahTableClient& operator=(const MahTableClient&) = delete;

    // Life.
    virtual bool Init(TableHost* host);
    virtual void Start();
    virtual void SetupGame() = 0;

    // Model access.
    virtual void SetPlayerCount(uint16_t count);
    virtual uint16_t GetPlayerCount() const;
    MahLogicClient* GetLogicClient() const { return logic_.get(); }
    MahTableState* GetTableState() const;
    MahRuleEngine* GetRuleEngine() const;
    MahFanCalc* GetFanCalc() const;
    TableHost* GetHost() const { return host_; }
    MahTableAux& Aux() { return aux_; }
    UiCommandSender& Commands() { return commands_; }
    bool IsReady() const;
    bool IsValidSeat(int16_t seat) const;

    // Framework player events; each answers 0.
    int OnPlayerEnter(uint32_t idLow, uint32_t idHigh, int value);
    int OnPlayerMessage6(uint32_t idLow, uint32_t idHigh, int value);
    int OnPlayerLeave(uint32_t idLow, uint32_t idHigh, int value);
    int OnPlayerMessage8(uint32_t idLow, uint32_t idHigh, int value);
    int OnPlayerMessage9(uint32_t, uint32_t, int) { return 0; }
    // The end of a control's animation: the first die's animation ending
    // answers the dice with GM_CONTINUE.
    void OnAnimationEnd(const std::string& keyword);
    int OnCountdown(int, int) { return 0; }

    // Game messages: decodes the body against the table's own limits (its
    // player count and wall size) and calls the handler; 0 for a type
    // without a handler or a body that does not decode.
    int OnTableGameMessage(uint16_t type, const uint8_t* data, size_t length);
    int OnGameMessage(uint16_t type, const uint8_t* data, uint16_t length);

    // Seat mapping. -1 answers "no seat": not ready, or a seat outside the
    // table. AllSeats() is the value panel calls take for every seat.
    int16_t OwnServerSeat() const;
    int16_t ToViewSeat(int16_t seat, int16_t base = -1) const;
    int16_t ToServerSeat(int16_t view) const;
    int16_t AllSeats() const { return static_cast<int16_t>(GetPlayerCount()); }
    std::optional<TablePlayer> OwnPlayer() const;
    std::optional<TablePlayer> PlayerAtViewSeat(int16_t view) const;

    // Meld conversions between the wire record and the model.
    virtual bool MeldToRecord(const MahMeld& meld, GameMeldRecord& record) const;
    virtual bool RecordToMeld(const GameMeldRecord& record, MahMeld& meld) const;

    // Server message handlers: (record, size); 0 when refused.
    virtual int OnHandStart(const void* record, size_t size);
    virtual int OnHandFinish(const void* record, size_t size);
    virtual int OnTableRefresh(const void* record, size_t size);
    virtual int OnTableRefresh2(const void* record, size_t size);
    virtual int OnTrust(const void* record, size_t size);
    virtual int OnMakeHandStage(const void* record, size_t size);
    virtual int OnOfferActions(const void* record, size_t size);
    virtual int OnTurnClock(const void* record, size_t size);
    virtual int OnDice(const void* record, size_t size);
    virtual int OnDealDone(const void* record, size_t size);
    virtual int OnSeatHand(const void* record, size_t size);
    virtual int OnSeatHandHidden(const void* record, size_t size);
    virtual int OnWall(const void* record, size_t size);
    virtual int OnWallTakeA(const void* record, size_t size);
    virtual int OnWallTakeB(const void* record, size_t size);
    virtual int OnWildTiles(const void* record, size_t size);
    virtual int OnMeld(const void* record, size_t size);
    virtual int OnDraw(const void* record, size_t size);
    virtual int OnDiscard(const void* record, size_t size);
    virtual int OnWin(const void* record, size_t size);
    virtual int OnWinners(const void* record, size_t size);
    virtual int OnRoundInfo(const void* record, size_t size);
    virtual int OnTableStatus(const void* record, size_t size);
    virtual int OnSeatFlowers(const void* record, size_t size);
    virtual int OnSeatDiscards(const void* record, size_t size);
    virtual int OnMakeHandTiles(const void* record, size_t size);
    virtual int OnMakeHandPermit(const void* record, size_t size);
    virtual int OnMakeHandEnd(const void* record, size_t size);
    virtual int OnWinFans(const void* record, size_t size);
    virtual int OnTableText(const void* record, size_t size);
    virtual int OnDeclareReady(const void* record, size_t size);
    virtual int OnDeclareReady2(const void* record, size_t size);
    virtual int OnReadyActive(const void* record, size_t size);
    virtual int OnFlowerReplace(const void* record, size_t size);
    virtual int OnReadyTiles(const void* record, size_t size);

    // Player actions. Each tests that the own player is at the table (away:
    // answers 1) and that its own seat is known, then what the server
    // offered, and only then builds and sends the body.
    virtual int SendContinue();
    virtual int SendTrust(int on);
    virtual int SendMeld(const MahMeld& meld);
    virtual int SendDiscard(uint8_t tile);
    virtual int SendPass();
    virtual int SendWin();
    virtual int SendMakeHandRequest();
    virtual int SendMakeHandHand();
    virtual int SendMakeHandTile();
    virtual int SendMakeHandWall();
    virtual int SendMakeHandEnd();
    virtual int SendDeclareReady();
    virtual int SendFlowerReplace(uint8_t tile);
    // The stay at the table is over (the client counts down to its close):
    // the table stays as it is, but its turn clock stops, the own offers go
    // with their buttons, the trust buttons go, and from now on nothing is
    // sent and nothing the server still sends offers a move again.
    virtual void EndPlay();
    bool HasPlayEnded() const { return playEnded_; }

    // Panel operations. A view seat equal to AllSeats() means every seat.
    virtual void StartTurnClock(int16_t view, int seconds);
    virtual void StopTurnClock();
    virtual void ResetPanels();
    // The players changed seats after a hand, leaving its tiles under other
    // names: the last hand's table goes (the panel reset).
    virtual void OnSeatsChanged();
    virtual int ShowTrustPanel(int on);
    virtual void ShowPlayerName(int16_t view, int show);
    virtual void ShowReadySign(int16_t view, int show);
    virtual void ShowDice(const std::vector<uint8_t>& values);
    virtual void ShowWall(int16_t view, const TileList& tiles, int show);
    virtual void ShowWalls(int show);
    virtual void ShowPlayerTiles(int16_t view, int show);
    virtual void ShowDiscards(int16_t view, int show);
    virtual void ShowWaitSign(int16_t view, int show);
    virtual void ShowLastDiscard(int show, int set);
    virtual void ShowFlowers(int16_t view, int show);
    virtual void ShowActionPanel(int show);
    virtual void ShowRoundWind(int show);
    virtual void ShowSeatWinds(int show);
    virtual void ShowBaseScore(int show);
    virtual bool ShowNotice(const std::string& text);
    virtual void ShowPicker();
    virtual void ShowPicked();
    virtual void HidePicker();
    virtual void HideHandButtons();
    virtual void HideWallButtons();
    bool HasOfferedAction(ActionMask mask) const;
    bool IsOwnPlayerAway() const;
    bool HasMakeHandStage() const;
    void OnOwnTileClicked(uint8_t tile) { SendDiscard(tile); }
    void OnPickedTileClicked(uint8_t tile);
    virtual void ShowSeatWind(int16_t view, int wind);
    // The nickname at a server seat; empty when nobody sits there.
    std::string GetSeatName(int16_t seat) const;

    // The action panel and the meld-choice list (TableActionPanel.cpp).
    virtual void ShowMeldChoices(int show);
    virtual void FillMeldChoices(const MeldList& melds);
    virtual void OfferMelds(const MeldList& melds);
    virtual void PreviewMeld(const MahMeld& meld);
    // A list item's meld back in the model's form (its source a server seat).
    MahMeld CombDataToMeld(const CombMahData& data) const;
    // Sub-codes: 33 the pointer enters an item, 35 leaves it, 36 a press.
    virtual int OnMeldChoiceEvent(int subCode, const CombMahData& choice);
    virtual int OnChowEnter();
    virtual int OnPungEnter();
    virtual int OnKongEnter();
    virtual int OnChowLeave();
    virtual int OnPungLeave() { return OnChowLeave(); }
    virtual int OnKongLeave() { return OnChowLeave(); }
    virtual int OnWinEnter() { return 0; }
    virtual int OnWinLeave() { return 0; }
    virtual int OnWaitEnter() { return 0; }
    virtual int OnWaitLeave() { return 0; }
    virtual int OnChowClick();
    virtual int OnPungClick();
    virtual int OnKongClick();
    virtual int OnWinClick();
    virtual int OnWaitClick();
    virtual int OnReplaceClick();
    virtual int OnCancelClick();

    // The make-hand picks and buttons (TableMakeHand.cpp).
    virtual int OnPickerTileClicked(uint8_t tile);
    virtual int OnMakeHandClick();
    virtual int OnMakeSingleClick();
    virtual int OnMakeWallClick();
    virtual int OnMakeRequestClick();
    virtual int OnMakeEndClick();
    // Hides the meld-choice list and the action panel, as every claim does.
    void HideClaimPanels();
    // Hides the picker and both make-hand button groups; at the play stage
    // the request button stays.
    void CloseMakeHandPanels();

    // Awaited animation.
    void ClearAwaitedAnimation() { aux_.awaitedAnimation.clear(); }
    void AwaitAnimation(const std::string& keyword) { aux_.awaitedAnimation = keyword; }
    bool IsAwaitedAnimation(const std::string& keyword) const
    {
        return !aux_.awaitedAnimation.empty() && aux_.awaitedAnimation == keyword;
    }
    // Voice and animation tables.
    void ClearTileVoices() { aux_.Clear(MahTableAux::kTileVoices); }
    void AddTileVoice(uint8_t tile, bool male, std::string sound) { aux_.Add(MahTableAux::kTileVoices, tile, male, std::move(sound)); }
    bool FindTileVoice(uint8_t tile, bool male, std::string& out) { return aux_.Find(MahTableAux::kTileVoices, tile, male, out); }
    void PlayTileVoice(int16_t view, uint8_t tile);
    void ClearActionVoices() { aux_.Clear(MahTableAux::kActionVoices); }
    void AddActionVoice(uint8_t key, bool male, std::string sound) { aux_.Add(MahTableAux::kActionVoices, key, male, std::move(sound)); }
    bool FindActionVoice(uint8_t key, bool male, std::string& out) { return aux_.Find(MahTableAux::kActionVoices, key, male, out); }
    void PlayActionVoice(int16_t view, uint8_t key);
    void ClearActionAnimations() { aux_.Clear(MahTableAux::kActionAnimations); }
    void AddActionAnimation(uint8_t key, bool male, std::string keyword) { aux_.Add(MahTableAux::kActionAnimations, key, male, std::move(keyword)); }
    bool FindActionAnimation(uint8_t key, bool male, std::string& out) { return aux_.Find(MahTableAux::kActionAnimations, key, male, out); }
    void PlayActionAnimation(int16_t view, uint8_t key);

    // Tile conversions for the tile widgets.
    PackedTile TileToEntry(uint8_t tile) const;
    std::vector<PackedTile> TilesToEntries(const TileList& tiles) const;
    static bool FlagTileEntry(std::vector<PackedTile>& entries, uint8_t tile);
    static bool FlagTileEntries(std::vector<PackedTile>& entries, const TileList& tiles);
    CombMahData MeldToCombData(const MahMeld& meld, int16_t base) const;

 protected:
    // The record of a handler, or null (with a log line) when the size is
    // not the record's or the table client is not ready.
    template <class Record>
    const Record* Accept(const char* handler, const void* record, size_t size) const;
    // The same for a record that names a seat, also null (with a log line)
    // when that seat is not one of the table's.
    template <class Record>
    const Record* AcceptSeat(const char* handler, const void* record, size_t size) const;
    // False (with a log line) for a seat the table does not have.
    bool CheckSeat(const char* handler, int seat) const;
    // Runs `one` for every view seat when view is AllSeats(), else once.
    template <class F>
    void ForSeats(int16_t view, F one);
    // Builds the body with the message's encoder and sends it.
    template <class Record>
    int Send(uint16_t id, const Record& record);
    // The own seat for an action; -1 (and nothing sent) while unknown.
    int16_t ActingSeat() const;
    // An action whose body is the own seat alone.
    int SendSeatOnly(uint16_t id, bool allowed);
    // The melds of a seat record's first `count` meld slots (at most the
    // record's nine).
    MeldList RecordsToMelds(const GameMeldRecord* records, size_t count) const;
    int DeclareReadyCommon(const char* handler, const void* record, size_t size, bool activate);
    bool ApplyOneWin(int16_t seat);
    void FinishWin();
    // Applies an announced meld by its type and names its voice key
    // (MeldVoiceKey, 0 for none); -1 for a type this table does not know.
    virtual ActionResult ApplyMeld(int16_t seat, const MahMeld& meld, uint8_t& key);
    std::string SeatKeyword(const char* stem, int16_t view) const;
    // How long the last discard stays shown once play has moved on.
    static constexpr int32_t kShownTileLingerMs = 1000;
    // The discards (or the flowers) of a seat's row.
    void ShowSeatList(int16_t view, int show, const char* stem, bool discards);
    // Shows a discard, flower or wall row holding `entries`: `order` sends the
    // row's direction and tiles (answering whether a module took them), and
    // is skipped while the row still shows exactly these tiles.
    void OrderTileRow(const std::string& keyword, int32_t direction, std::vector<PackedTile> entries,
                      const std::function<bool(const std::vector<PackedTile>&)>& order);
    // Raises a control above its siblings so a sign or panel shown late is
    // not drawn under the tiles; a control the layout lacks is skipped.
    void BringControlToFront(const char* module, const std::string& keyword);

 private:
    // Notes who the tiles on the table belong to (tileOwners_).
    void RememberTileOwners();
    // Between hands a seat change leaves the last hand's tiles where they
    // lie while the names move: true when a player now sits where another
    // player's tiles lie, or sits away from his own.
    bool TilesLeftTheirOwners() const;

    LogicClientCreator creator_;
    MahTableAux aux_;
    std::unique_ptr<MahLogicClient> logic_;
    TableHost* host_ = nullptr;
    UiCommandSender commands_;
    // The player at each view seat when the hand began or the table was
    // drawn anew (0: nobody): whose tiles lie there. Empty once the panels
    // are reset.
    std::vector<uint64_t> tileOwners_;
    // The discard, flower and wall rows as last ordered, so that a refresh
    // of an unchanged row sends nothing.
    ShownTileRows shownRows_;
    uint8_t sendBuffer_[2048] = {};
    uint16_t sendLength_ = 0;
    bool playEnded_ = false;
};
