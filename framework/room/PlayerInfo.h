#pragma once
// One player of the room as the framework and the game read it: the
// server's record with its id pair, the last game state, the relation and
// follow bytes the room replies set, and the tournament values of the last
// OI text command. Values are read only through these operations.
#include <cstdint>
#include <list>
#include <string>

#include "framework/protocol/FrameworkMessages.h"
#include "framework/protocol/UserRecord.h"

class GameGuiBase;

// Tournament values 1 to 5 of one player (value 4 is the rank).
struct MatchPlayerValues {
    int32_t values[5];
};

// The player id pair as one signed 64-bit number: bid * 2^32 + nid.
inline int64_t PlayerKey(uint32_t nid, uint32_t bid)
{
    return static_cast<int64_t>(static_cast<uint64_t>(bid) << 32 | nid);
}

class PlayerInfo {
public:
    // The game GUI that answers the male and female tests; null answers 0.
    using GameGuiSource = GameGuiBase* (*)(const void* owner);

    PlayerInfo() = default;
    PlayerInfo(GameGuiSource source, const void* owner) : gameSource_(source), gameOwner_(owner) {}
    virtual ~PlayerInfo() = default;
    virtual void Release() { delete this; }

    uint32_t GetBid() const { return record_.bid; }
    uint32_t GetNid() const { return record_.nid; }
    const char* GetPtNumId() const { return record_.user.ptnumid; }
    const char* GetNickname() const { return record_.user.Nickname; }
    uint8_t GetSex() const { return record_.user.Sex; }
    int32_t GetMemberLevel() const { return record_.user.MemberLevel; }
    int64_t GetBank() const { return record_.user.Bank; }
    int32_t GetRights() const { return record_.user.Rights; }
    int32_t GetCharm() const { return record_.user.Charm; }
    int32_t GetContribution() const { return record_.user.Contribution; }
    int32_t GetIngots() const { return record_.user.Ingots; }
    int32_t GetClan() const { return record_.user.Clan; }
    int16_t GetPost() const { return record_.user.Post; }
    int32_t GetFace() const { return record_.user.Face; }
    // Two lists kept for the game; nothing in the framework fills them.
    std::list<std::string>& GetListA() { return listA_; }
    std::list<std::string>& GetListB() { return listB_; }
    int64_t GetTypeScore() const { return record_.user.TypeScore; }
    int64_t GetWealth() const { return record_.user.Wealth; }
    int64_t GetScore() const { return record_.user.Score; }
    int64_t GetGameBeans() const { return record_.user.GameBeans; }
    int32_t GetExperience() const { return record_.user.Experience; }
    int32_t GetWins() const { return record_.user.Wins; }
    int32_t GetLosses() const { return record_.user.Losses; }
    int32_t GetDraws() const { return record_.user.Draws; }
    int32_t GetEscapes() const { return record_.user.Escapes; }
    int16_t GetState() const { return record_.user.State; }
    int16_t GetSeat() const { return record_.user.Seat; }
    int32_t GetClient() const { return record_.user.Client; }
    int32_t GetIpValue() const { return record_.user.IpValue; }
    const char* GetIpText() const { return record_.user.IpText; }
    int16_t GetNetSpeed() const { return record_.user.NetSpeed; }
    int32_t GetClientType() const { return record_.user.ClientType; }
    int32_t GetHardwareFlag() const { return record_.user.HardwareFlag; }
    int32_t GetSpareValue() const { return record_.user.SpareValue; }
    int32_t GetRobot() const { return record_.user.Robot; }
    uint8_t GetAnonymous() const { return record_.user.Anonymous; }
    const std::string& GetNote() const { return note_; }
    // Level titles of wealth, score and experience.
    std::string GetWealthTitle() const;
    std::string GetScoreTitle() const;
    std::string GetExperienceTitle() const;
    int32_t GetGamesPlayed() const;
    int IsMale() const;
    int IsFemale() const;
    uint8_t GetRelation() const { return relation_; }
    uint8_t GetFollow() const { return follow_; }
    // Tournament values 2, 3, 4 and 5 (value 1 has no getter).
    int32_t GetExtra2() const { return match_.values[1]; }
    int32_t GetExtra3() const { return match_.values[2]; }
    int32_t GetExtra4() const { return match_.values[3]; }
    int32_t GetExtra5() const { return match_.values[4]; }
    int16_t GetGameState() const { return status_.state; }

    // --- Writers of the player table and the room replies ---
    void SetRecord(const PlayerRecord& record) { record_ = record; }
    void SetStatus(const PlayerStatus& status);
    void SetRelation(uint8_t relation) { relation_ = relation; }
    void SetFollow(uint8_t follow) { follow_ = follow; }
    void SetMatchValues(const MatchPlayerValues& values) { match_ = values; }
    const PlayerRecord& Record() const { return record_; }
    // The ptnumid text as a signed 64-bit number (empty or not a number: 0).
    int64_t PtNumber() const;
    int64_t Key() const { return PlayerKey(record_.nid, record_.bid); }

private:
    GameGuiBase* Game() const { return gameSource_ != nullptr ? gameSource_(gameOwner_) : nullptr; }

    GameGuiSource gameSource_ = nullptr;
    const void* gameOwner_ = nullptr;
    std::list<std::string> listA_, listB_;
    PlayerRecord record_{};
    PlayerStatus status_{};
    uint8_t relation_ = 0;
    uint8_t follow_ = 0;
    MatchPlayerValues match_{};
    std::string note_;
};

// A signed 64-bit decimal text (optional sign); 0 for an empty text or one
// that is not wholly a number in range.
int64_t ParseInt64Text(const char* text);
