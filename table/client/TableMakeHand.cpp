// The deal-arrangement picks: tiles move one copy at a time between the
// offered and the picked list, and the five buttons send the picks. The
// client checks only the counts; what may be chosen is the server's call.
// A press whose message the make-hand stage forbids sends nothing and still
// empties the picked list, as the player's choice is used up either way.

#include "mahjong/rules/TileList.h"
#include "mahjong/rules/table/MahTableState.h"
#include "table/client/MahTableClientInl.h"

namespace {
constexpr const char* kTooMany = "您选的手牌太多啦....";
constexpr const char* kNoHand = "请选择要做的手牌....";
constexpr const char* kNoSingle = "请选择要做的单放牌....";
constexpr const char* kOneSingle = "有且只有选择一张麻将子时才能做单放....";
constexpr const char* kNoWall = "请选择要做的牌墙....";
}  // namespace

int MahTableClient::OnPickerTileClicked(uint8_t tile)
{
    if (!IsReady())
        return 0;
    // A hand keeps room for the tile it draws: at most h - 1 picks.
    size_t handSize = GetTableState()->GetHandSize();
    if (aux_.pickedTiles.size() + 1 >= handSize) {
        ShowNotice(kTooMany);
        return 0;
    }
    if (!RemoveTile(aux_.offeredTiles, tile))
        return 0;
    AppendTile(aux_.pickedTiles, tile);
    ShowPicker();
    ShowPicked();
    return 1;
}

int MahTableClient::OnMakeHandClick()
{
    if (!IsReady())
        return 0;
    if (aux_.pickedTiles.empty()) {
        ShowNotice(kNoHand);
        return 0;
    }
    if (aux_.pickedTiles.size() >= GetTableState()->GetHandSize()) {
        ShowNotice(kTooMany);
        return 0;
    }
    commands_.ShowControl("KW_BTN_SPECF_HAND", 0, 0);
    int result = SendMakeHandHand();
    aux_.pickedTiles.clear();
    ShowPicked();
    return result;
}

int MahTableClient::OnMakeSingleClick()
{
    if (!IsReady())
        return 0;
    if (aux_.pickedTiles.size() != 1) {
        ShowNotice(aux_.pickedTiles.empty() ? kNoSingle : kOneSingle);
        return 0;
    }
    commands_.ShowControl("KW_BTN_SPECF_DF", 0, 0);
    int result = SendMakeHandTile();
    aux_.pickedTiles.clear();
    ShowPicked();
    return result;
}

int MahTableClient::OnMakeWallClick()
{
    if (!IsReady())
        return 0;
    if (aux_.pickedTiles.empty()) {
        ShowNotice(kNoWall);
        return 0;
    }
    int result = SendMakeHandWall();
    aux_.pickedTiles.clear();
    ShowPicked();
    return result;
}

int MahTableClient::OnMakeRequestClick()
{
    if (!IsReady())
        return 0;
    // The rows keep showing the old tiles until the server's next permit.
    aux_.offeredTiles.clear();
    aux_.pickedTiles.clear();
    return SendMakeHandRequest();
}

int MahTableClient::OnMakeEndClick()
{
    if (!IsReady())
        return 0;
    CloseMakeHandPanels();
    return SendMakeHandEnd();
}

void MahTableClient::CloseMakeHandPanels()
{
    HidePicker();
    HideHandButtons();
    HideWallButtons();
    if (IsReady() && GetTableState()->GetMakeHandStage() == 10)
        commands_.ShowControl("KW_BTN_SPECF_REQ", 1, 0);
}
