/*
 * Derives answers from a player's stored record: level titles from the shared level tables, a
 * games total, the game's own male and female tests, and the ptnumid text as a number. Nothing
 * derived is cached, so a call reads the record as it stands at that moment.
 */
#include "framework/room/PlayerInfo.h"

#include <cerrno>
#include <cstdlib>

#include "framework/GameGuiBase.h"
#include "framework/room/LevelTable.h"

int64_t ParseInt64Text(const char* text)
{
    if (text == nullptr || *text == '\0')
        return 0;
    // strtoll reports overflow through errno and never clears it, so a stale value would turn a
    // good number into 0.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    // The whole text must be used up: "12a" stops at the a and gives 0.
    if (errno != 0 || end == text || *end != '\0')
        return 0;
    return value;
}

void PlayerInfo::SetStatus(const PlayerStatus& status)
{
    status_ = status;
    // A player first known by its status still answers its id pair.
    record_.bid = status.bid;
    record_.nid = status.nid;
}

std::string PlayerInfo::GetWealthTitle() const { return Levels().wealth.Title(record_.user.Wealth); }
std::string PlayerInfo::GetScoreTitle() const { return Levels().score.Title(record_.user.Score); }
std::string PlayerInfo::GetExperienceTitle() const { return Levels().experience.Title(record_.user.Experience); }

int32_t PlayerInfo::GetGamesPlayed() const
{
    // A 32-bit sum as the counters are 32-bit; wrap-around instead of overflow.
    const uint32_t sum = static_cast<uint32_t>(record_.user.Draws) + static_cast<uint32_t>(record_.user.Losses) +
                         static_cast<uint32_t>(record_.user.Wins);
    return static_cast<int32_t>(sum);
}

int PlayerInfo::IsMale() const
{
    GameGuiBase* game = Game();
    return game != nullptr ? game->IsMale(record_.user.Sex) : 0;
}

int PlayerInfo::IsFemale() const
{
    GameGuiBase* game = Game();
    return game != nullptr ? game->IsFemale(record_.user.Sex) : 0;
}

int64_t PlayerInfo::PtNumber() const
{
    // One byte longer than the field and zeroed, so the text ends in a null even when ptnumid
    // fills its array.
    char text[sizeof record_.user.ptnumid + 1] = {};
    for (size_t i = 0; i < sizeof record_.user.ptnumid && record_.user.ptnumid[i] != '\0'; ++i)
        text[i] = record_.user.ptnumid[i];
    return ParseInt64Text(text);
}
