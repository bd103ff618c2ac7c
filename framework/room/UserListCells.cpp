// The user list's column codes: each names one player value, its default
// header and how its cell is written.
#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "framework/room/PlayerInfo.h"
#include "framework/room/RoomPanels.h"

namespace {

// Headers of the codes 0 to 38; spaces leave a caption blank.
constexpr const char* kHeaders[] = {
    "区域", "数字帐号", "昵称", "  ", "会员", "银行", "权利", "魅力", "贡献", "元宝",
    "家族", "职务", "头像", "类型积分", "财富", "积分", "游戏豆", "经验", "胜", "负",
    "和", "逃跑", "玩家状态", "座位", "客户端", "IP", "IP地址", "网速", "客户端类型", "硬件标志",
    "机器人", "匿名", "财富等级", "积分等级", "经验等级", "盘数", "游戏状态", " ", "  ",
};

// The longest 64-bit value takes 20 characters with its sign, so 32 bytes leave room for it and
// the terminator.
std::string Int(int64_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%" PRId64, value);
    return text;
}

UserListCell Icon(const char* image, int32_t frame)
{
    UserListCell cell;
    cell.image = image;
    cell.frame = frame;
    return cell;
}

UserListCell Text(std::string text)
{
    UserListCell cell;
    cell.text = std::move(text);
    return cell;
}

// Frames 0 to 2 serve female players by level and 3 to 5 everyone else, with levels above 2 capped
// at 2. A female player of level 1 gets frame 1; any other player of level 5 gets 2 + 3 = 5.
int32_t SexVipFrame(const PlayerInfo& p)
{
    // The comparison is signed: a negative level is used as it is.
    const int32_t level = std::min<int32_t>(p.GetMemberLevel(), 2);
    return p.IsFemale() != 1 ? level + 3 : level;
}

// A game state from 1 to 4 wins over the player state. Game state 2 with player state 5 gives 2;
// game state 0 with player state 5 gives 5; otherwise the frame is 0.
int32_t StateFrame(const PlayerInfo& p)
{
    const int16_t game = p.GetGameState();
    if (game >= 1 && game <= 4)
        return game;
    return p.GetState() == 5 ? 5 : 0;
}

} // namespace

const char* DefaultColumnHeader(uint8_t code)
{
    // The table has 39 entries, so code 38 is the last with a header and 39 upwards give null,
    // which the caller must expect.
    return code < std::size(kHeaders) ? kHeaders[code] : nullptr;
}

// The case numbers are the indexes of kHeaders, so a code must be changed in both places. A code
// can have a header and still yield an empty cell.
UserListCell FormatUserListCell(uint8_t code, const PlayerInfo& p)
{
    switch (code) {
    // The ids are shown as signed 32-bit numbers: 0xFFFFFFFF appears as -1.
    case 0: return Text(Int(static_cast<int32_t>(p.GetBid())));
    case 1: return Text(Int(static_cast<int32_t>(p.GetNid())));
    case 2: return Text(p.GetNickname());
    // Codes 3 and 4 draw the same icon and differ only in their header, which is blank for 3.
    case 3:
    case 4: return Icon("Icons.SexVip", SexVipFrame(p));
    case 5: return Text(Int(p.GetBank()));
    case 6: return Text(Int(p.GetRights()));
    case 7: return Text(Int(p.GetCharm()));
    case 10: return Text(Int(p.GetClan()));
    case 11: return Text(Int(p.GetPost()));
    case 12: return Text(Int(p.GetFace()));
    case 14: return Text(Int(p.GetWealth()));
    case 15: return Text(Int(p.GetScore()));
    case 17: return Text(Int(p.GetExperience()));
    case 18: return Text(Int(p.GetWins()));
    case 19: return Text(Int(p.GetLosses()));
    case 20: return Text(Int(p.GetDraws()));
    case 21: return Text(Int(p.GetEscapes()));
    case 22: return Text(Int(p.GetState()));
    case 23: return Text(Int(p.GetSeat()));
    case 24: return Text(Int(p.GetClient()));
    case 25: {
        // At most eight hex digits and the terminator are written. Leading zeros are dropped, so
        // 0x0100007F shows as 100007F.
        char text[16];
        std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(p.GetIpValue()));
        return Text(text);
    }
    case 26: return Text(p.GetIpText());
    case 27: return Text(Int(p.GetNetSpeed()));
    case 30: return Text(p.GetRobot() != 0 ? "机器人" : "");
    case 31: return Text(p.GetAnonymous() != 0 ? "匿名" : "认证");
    case 32: return Text(p.GetWealthTitle());
    case 33: return Text(p.GetScoreTitle());
    case 34: return Text(p.GetExperienceTitle());
    case 35: return Text(Int(p.GetGamesPlayed()));
    case 36: return Icon("Icons.State", StateFrame(p));
    // For codes 37 and 38 the frame is the stored value itself, as written by RespFriendOp and
    // RespQueryFollowState.
    case 37: return Icon("Icons.Rel", p.GetRelation());
    case 38: return Icon("Icons.Follow", p.GetFollow());
    default: return {};  // 8, 9, 13, 16, 28, 29 and unknown codes: empty
    }
}
