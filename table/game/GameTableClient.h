#pragma once
// The game's table client: the game's rules, voices and set melds on the
// generic table client, its own declarations (512 and 1024), the piao choice
// with its GOU signs, and the game's forms of a few panels.

#include "table/client/MahTableClient.h"

class GameAreaPort;

class GameTableClient : public MahTableClient {
 public:
    GameTableClient();
    void SetupGame() override;

    // The game area, set once after creation; not owned.
    void SetGameArea(GameAreaPort* area) { area_ = area; }
    GameAreaPort* GetGameArea() const { return area_; }
    // Kept from the game area's view message; nothing reads it.
    void SetTableMode(uint32_t mode) { tableMode_ = mode; }
    uint32_t GetTableMode() const { return tableMode_; }

    // Sends; each answers 1 and sends nothing while the own player is away.
    virtual int SendDeclare1024();
    virtual int SendDeclare512();
    virtual int SendPiao(uint32_t value);
    virtual int SendReadySeats();
    // GOU signs: seat is a server seat, or the player count for every seat.
    virtual int ShowGouSignOne(int16_t view, int show);
    virtual int ShowGouSign(int16_t seat, int32_t value, int show);

    int OnHandStart(const void* record, size_t size) override;
    int OnMakeHandStage(const void* record, size_t size) override;
    int OnTurnClock(const void* record, size_t size) override;
    void ResetPanels() override;
    void OnSeatsChanged() override;
    void EndPlay() override;
    void ShowActionPanel(int show) override;
    int OnWaitClick() override;

 protected:
    ActionResult ApplyMeld(int16_t seat, const MahMeld& meld, uint8_t& key) override;

 private:
    // The game area's own seat when there is a game area, else the table's.
    int16_t AreaSeat() const;
    void ShowPiaoButtons(bool zero, bool five, bool ten);

    GameAreaPort* area_ = nullptr;
    uint32_t tableMode_ = 0;
};

// The game's creator: a GameTableClient after its Init on the host; null when
// it cannot be made. The caller owns it.
GameTableClient* CreateGameTableClient(TableHost* host);
