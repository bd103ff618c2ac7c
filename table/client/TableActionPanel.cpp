// The action panel's reactions and the meld-choice list: pointing at the
// chow, pung or kong button previews the claim in the own hand (or opens the
// list when several melds are possible), pointing at a list item previews
// that meld, and a click sends the claim. The previews only change how the
// own hand row looks; the next redraw of the row removes them.

#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/TileList.h"
#include "mahjong/rules/table/MahTableState.h"
#include "table/client/MahTableClientInl.h"
#include "table/client/logic/MahLogicClient.h"
#include "ui/controls/mahjong/CombMahListUI.h"

namespace {
constexpr const char* kOwnHand = "KW_PLAYER_MAH_1";
constexpr const char* kMeldList = "KW_COMB_LIST";
constexpr const char* kActionPanel = "KW_ACT_PANEL";
constexpr int16_t kOwnView = 1;

TileList EntryCodes(const MahTileList& entries)
{
    TileList out;
    out.reserve(entries.size());
    for (const MahTileEntry& e : entries)
        out.push_back(e.code);
    return out;
}

// Gives the first tile of that code still drawn in the alternate set, from
// the row's last tile towards its first, its normal look back.
bool MarkFromEnd(PackedTileArray& row, uint8_t tile)
{
    for (size_t i = std::min<size_t>(row.count, kUiRowTiles); i-- > 0;)
        if (row.tiles[i].code == tile && row.tiles[i].alternate == 1) {
            row.tiles[i].alternate = 0;
            return true;
        }
    return false;
}

std::span<const PackedTile> RowTiles(const PackedTileArray& row)
{
    return {row.tiles, std::min<size_t>(row.count, kUiRowTiles)};
}

void SetAlternate(PackedTileArray& row)
{
    for (size_t i = 0; i < std::min<size_t>(row.count, kUiRowTiles); ++i)
        row.tiles[i].alternate = 1;
}
}  // namespace

MahMeld MahTableClient::CombDataToMeld(const CombMahData& data) const
{
    MahMeld meld;
    meld.tiles = EntryCodes(data.list1);
    meld.faces = EntryCodes(data.list2);
    meld.claimed = EntryCodes(data.list3);
    meld.sourceSeat = data.source >= 0 ? ToServerSeat(data.source) : int16_t(-1);
    meld.type = data.kind;
    return meld;
}

void MahTableClient::ShowMeldChoices(int show)
{
    if (!IsReady())
        return;
    commands_.ShowControl(kMeldList, show, 0);
    host_->LayoutControl("GV", kMeldList);
}

// The list is filled on the control itself, like the player areas: found by
// keyword and only when it is a meld-choice list.
void MahTableClient::FillMeldChoices(const MeldList& melds)
{
    if (!IsReady())
        return;
    GUI* control = host_->FindControl("GV", kMeldList);
    if (!control || !control->IsKindOf(&CombMahListUI::kRuntimeClass))
        return;
    auto* list = static_cast<CombMahListUI*>(control);
    list->Clear();
    for (const MahMeld& meld : melds)
        list->AddMeld(MeldToCombData(meld, -1));
    list->Show(1);
    list->BringToFront();
    host_->LayoutControl("GV", kMeldList);
}

void MahTableClient::OfferMelds(const MeldList& melds)
{
    if (melds.size() == 1)
        PreviewMeld(melds.front());
    else if (melds.size() > 1)
        FillMeldChoices(melds);
}

// Every tile of the own hand goes to the alternate set but those the meld
// would take from the hand.
void MahTableClient::PreviewMeld(const MahMeld& meld)
{
    if (!IsReady())
        return;
    UiPlayerTilesQuery query{};
    if (!commands_.GetPlayerTiles(kOwnHand, query) || query.answered != 1)
        return;
    TileList fromHand = meld.tiles;
    if (!RemoveTiles(fromHand, meld.claimed))
        fromHand = meld.tiles;
    TileList single;
    UiCommandSender::UnpackTileCodes(query.single, single);
    if (single.size() == 1) {
        PackedTile entry = TileToEntry(single.front());
        entry.alternate = RemoveTile(fromHand, single.front()) ? 0 : 1;
        commands_.SetSingleTile(kOwnHand, entry);
    }
    SetAlternate(query.lead);
    SetAlternate(query.main);
    for (MahTile t : fromHand)
        if (!MarkFromEnd(query.main, t))
            MarkFromEnd(query.lead, t);
    commands_.SetHandGroups(kOwnHand, RowTiles(query.lead), RowTiles(query.main));
}

int MahTableClient::OnMeldChoiceEvent(int subCode, const CombMahData& choice)
{
    if (!IsReady())
        return 0;
    UiIntRecord visible{};
    if (!commands_.IsMeldListVisible(kMeldList, visible) || visible.value != 1 || !HasMakeHandStage())
        return 0;
    switch (subCode) {
    case 36:
        HideClaimPanels();
        return SendMeld(CombDataToMeld(choice));
    case 33:
        PreviewMeld(CombDataToMeld(choice));
        return 0;
    case 35:
        ShowPlayerTiles(kOwnView, 1);
        return 0;
    default:
        return 0;
    }
}

namespace {
using ListFn = bool (MahLogicClient::*)(int16_t, MeldList&);

MeldList OwnChoices(MahLogicClient* logic, int16_t own, ListFn list)
{
    MeldList melds;
    if (logic && own >= 0)
        (logic->*list)(own, melds);
    return melds;
}
}  // namespace

int MahTableClient::OnChowEnter()
{
    if (HasMakeHandStage())
        OfferMelds(OwnChoices(GetLogicClient(), ActingSeat(), &MahLogicClient::ListChowChoices));
    return 0;
}

int MahTableClient::OnPungEnter()
{
    if (HasMakeHandStage())
        OfferMelds(OwnChoices(GetLogicClient(), ActingSeat(), &MahLogicClient::ListPungChoices));
    return 0;
}

int MahTableClient::OnKongEnter()
{
    if (HasMakeHandStage())
        OfferMelds(OwnChoices(GetLogicClient(), ActingSeat(), &MahLogicClient::ListKongChoices));
    return 0;
}

int MahTableClient::OnChowLeave()
{
    ShowPlayerTiles(kOwnView, 1);
    return 0;
}

int MahTableClient::OnChowClick()
{
    if (!HasMakeHandStage())
        return 0;
    commands_.ShowControl(kActionPanel, 0, 0);
    MeldList melds = OwnChoices(GetLogicClient(), ActingSeat(), &MahLogicClient::ListChowChoices);
    if (melds.size() == 1)
        return SendMeld(melds.front());
    if (melds.size() > 1)
        FillMeldChoices(melds);
    return 0;
}

namespace {
// Pung and kong: one choice is sent, several open the list; the panel goes
// either way.
int ClickMelds(MahTableClient& client, UiCommandSender& commands, const MeldList& melds)
{
    int result = 0;
    if (melds.size() == 1)
        result = client.SendMeld(melds.front());
    else if (melds.size() > 1)
        client.FillMeldChoices(melds);
    commands.ShowControl(kActionPanel, 0, 0);
    return result;
}
}  // namespace

int MahTableClient::OnPungClick()
{
    if (!IsReady())
        return 0;
    return ClickMelds(*this, commands_, OwnChoices(GetLogicClient(), ActingSeat(), &MahLogicClient::ListPungChoices));
}

int MahTableClient::OnKongClick()
{
    if (!IsReady())
        return 0;
    return ClickMelds(*this, commands_, OwnChoices(GetLogicClient(), ActingSeat(), &MahLogicClient::ListKongChoices));
}

void MahTableClient::HideClaimPanels()
{
    commands_.ShowControl(kMeldList, 0, 0);
    commands_.ShowControl(kActionPanel, 0, 0);
}

int MahTableClient::OnWinClick()
{
    HideClaimPanels();
    return SendWin();
}

int MahTableClient::OnCancelClick()
{
    HideClaimPanels();
    return SendPass();
}

int MahTableClient::OnWaitClick()
{
    HideClaimPanels();
    return SendDeclareReady();
}

int MahTableClient::OnReplaceClick()
{
    HideClaimPanels();
    int16_t own = ActingSeat();
    if (own < 0)
        return 0;
    TileList hand, flowers;
    GetTableState()->GetHandWithDrawn(own, hand);
    GetRuleEngine()->FilterFlowerTiles(hand, flowers);
    return flowers.empty() ? 0 : SendFlowerReplace(flowers.front());
}
