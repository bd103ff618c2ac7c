// The seat controls around the table: each player's face with its texts,
// the diamond sign of members, friend signs with their add-friend buttons
// and the tournament face. Controls are named by a stem and the player's
// view seat.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "framework/room/LocalPicturePath.h"
#include "framework/uiGameFramework.h"
#include "ui/controls/PlayerFaceUI.h"
#include "ui/controls/ZoomBackUI.h"

namespace {

// The number is appended in decimal with nothing between: stem "KW_PLAYER_FACE_" and view seat 2
// give "KW_PLAYER_FACE_2". The result must match the control's keyword exactly.
std::string SeatKeyword(const char* stem, int32_t viewSeat) { return stem + std::to_string(viewSeat); }

} // namespace

// The player and its view seat's control of that stem, or null.
template <class Control>
Control* uiGameFramework::SeatControl(uint32_t nid, uint32_t bid, const char* stem, PlayerInfo** player)
{
    PlayerInfo* found = FindPlayerById(nid, bid);
    // Written before the control is looked up, so a caller sees the player even when the seat has
    // no such control. The reverse also holds: a control that is not null implies a player that is
    // not null, which ShowPlayerFace and ShowDiamondSign rely on when they use the player
    // unchecked.
    if (player != nullptr)
        *player = found;
    if (found == nullptr)
        return nullptr;
    // The game maps the player's seat to the view seat that ends the control's name. Without a
    // game every player maps to view seat 0.
    const int32_t seat = gameGui_ != nullptr ? gameGui_->ToViewSeat(found->GetSeat()) : 0;
    // A missing control and one of another class both come out as null, so callers need a single
    // check.
    return dynamic_cast<Control*>(FindControl("", SeatKeyword(stem, seat).c_str()));
}

int uiGameFramework::ShowPlayerFace(uint32_t nid, uint32_t bid)
{
    PlayerInfo* player = nullptr;
    auto* face = SeatControl<PlayerFaceUI>(nid, bid, "KW_PLAYER_FACE_", &player);
    if (face == nullptr)
        return 0;
    face->Show(1);
    const std::string name = std::string("昵称：") + player->GetNickname();
    // 64 bytes are ample: the label takes at most 9 in UTF-8, a 64-bit number at most 20 with its
    // sign, and the terminator 1.
    char score[64];
    std::snprintf(score, sizeof score, "积分：%" PRId64, player->GetScore());
    const std::string rank = "等级：" + player->GetScoreTitle();
    face->SetNameText(name.c_str());
    face->SetScoreText(score);
    face->SetRankText(rank.c_str());
    face->SetDefaultFace(player->IsMale());
    return 1;
}

// The seat is found through the player table, so this must run while the player is still listed.
// OnPlayerLeft therefore hides the face before it removes the entry.
int uiGameFramework::HidePlayerFace(uint32_t nid, uint32_t bid)
{
    auto* face = SeatControl<PlayerFaceUI>(nid, bid, "KW_PLAYER_FACE_", nullptr);
    if (face == nullptr)
        return 0;
    face->Show(0);
    return 1;
}

int uiGameFramework::SetFaceBlogText(uint32_t nid, uint32_t bid, const char* text)
{
    auto* face = SeatControl<PlayerFaceUI>(nid, bid, "KW_PLAYER_FACE_", nullptr);
    if (face == nullptr)
        return 0;
    face->SetBlogText(text != nullptr ? text : "");
    return 1;
}

// Answers 0 when the seat's control is missing or the path is turned down, and 1 when the picture
// was handed over. A kind that is neither of the two handled here changes nothing and answers 1.
int uiGameFramework::SetFaceImage(uint32_t nid, uint32_t bid, int32_t kind, const char* path)
{
    // Null becomes an empty string first, because the string functions below must not be given a
    // null pointer.
    if (path == nullptr)
        path = "";
    if (kind == kFaceKindPlayer) {
        auto* face = SeatControl<PlayerFaceUI>(nid, bid, "KW_PLAYER_FACE_", nullptr);
        if (face == nullptr)
            return 0;
        // A path longer than 9 characters that contains "malem.jpg" ends here without a log line,
        // and the face stays as it was. The name alone is exactly 9 characters long and goes on to
        // the next check.
        if (std::strlen(path) > 9 && std::strstr(path, "malem.jpg") != nullptr)
            return 0;
        // The path is tested as it arrived, before ResolvePath turns it into a full one; a refused
        // path never reaches the control.
        if (!IsLocalPicturePath(path)) {
            WriteLog(kLogToFile, "uiGameFramework => face picture \"%s\" is not a file beside the program; "
                                 "the default face stays", path);
            return 0;
        }
        face->ShowFace(1);
        face->SetFaceImage(ResolvePath(path).c_str());
        return 1;
    }
    if (kind == kFaceKindMatch) {
        auto* face = SeatControl<ZoomBackUI>(nid, bid, "KW_MATCH_FACE_", nullptr);
        if (face == nullptr)
            return 0;
        if (!IsLocalPicturePath(path)) {
            WriteLog(kLogToFile, "uiGameFramework => tournament face \"%s\" is not a file beside the program", path);
            return 0;
        }
        // The control's present size is passed along with the picture.
        face->SetImage(ResolvePath(path).c_str(), face->GetWidth(), face->GetHeight());
        face->Show(1);
        return 1;
    }
    return 1;
}

// Undoes SetFaceImage for one kind. For a player only the picture is switched off, and the control
// with its name, score and rank stays visible; for the tournament face the whole control is
// hidden.
int uiGameFramework::ClearFaceImage(uint32_t nid, uint32_t bid, int32_t kind)
{
    if (kind == kFaceKindPlayer) {
        auto* face = SeatControl<PlayerFaceUI>(nid, bid, "KW_PLAYER_FACE_", nullptr);
        if (face == nullptr)
            return 0;
        face->ShowFace(0);
        return 1;
    }
    if (kind == kFaceKindMatch) {
        auto* face = SeatControl<ZoomBackUI>(nid, bid, "KW_MATCH_FACE_", nullptr);
        if (face == nullptr)
            return 0;
        face->Show(0);
        return 1;
    }
    return 1;
}

int uiGameFramework::ShowDiamondSign(uint32_t nid, uint32_t bid)
{
    PlayerInfo* player = nullptr;
    GUI* sign = SeatControl<GUI>(nid, bid, "KW_SIGN_ZUAN_", &player);
    if (sign == nullptr)
        return 0;
    const int32_t level = player->GetMemberLevel();
    if (level >= 1) {
        // Level 1 takes frame 0 and each higher level frame 1, so levels 2 and 7 look the same.
        // Below level 1 the sign is not touched.
        sign->SetAnimationFrame(level == 1 ? 0 : 1, 1, 1);
        sign->Show(1);
    }
    return 1;
}

namespace {

// One sign and its add-friend button by relation: 1 friend (frame 0),
// 3 blacklisted (frame 1), 0 and 2 the button, 4 neither button.
void ApplyFriendSign(GUI* sign, GUI* button, uint8_t relation)
{
    // Relations 0 to 3 set both controls, so whatever an earlier relation left showing is
    // replaced. A value outside 0 to 4 changes neither.
    switch (relation) {
    case 1:
    case 3:
        sign->SetAnimationFrame(relation == 1 ? 0 : 1, 1, 1);
        sign->Show(1);
        button->Show(0);
        break;
    case 0:
    case 2:
        sign->Show(0);
        button->Show(1);
        break;
    case 4: button->Show(0); break;
    default: break;
    }
}

} // namespace

int uiGameFramework::ShowFriendSign(uint32_t nid, uint32_t bid)
{
    PlayerInfo* player = FindPlayerById(nid, bid);
    if (player == nullptr)
        return 0;
    // The own player gets neither sign nor button, and that counts as success.
    if (IsSelf(nid, bid))
        return 1;
    GUI* sign = SeatControl<GUI>(nid, bid, "KW_SIGN_FRIEND_", nullptr);
    GUI* button = SeatControl<GUI>(nid, bid, "KW_BTN_FRIEND_", nullptr);
    // ApplyFriendSign uses both pointers unchecked, so the pair is required to be complete before
    // the call.
    if (sign == nullptr || button == nullptr)
        return 0;
    ApplyFriendSign(sign, button, player->GetRelation());
    GUI* endSign = SeatControl<GUI>(nid, bid, "KW_SIGN_END_FRIEND_", nullptr);
    GUI* endButton = SeatControl<GUI>(nid, bid, "KW_BTN_END_FRIEND_", nullptr);
    // The second pair is optional: a layout without it, or with only half of it, still answers 1.
    if (endSign != nullptr && endButton != nullptr)
        ApplyFriendSign(endSign, endButton, player->GetRelation());
    return 1;
}
