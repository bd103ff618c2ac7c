// A refresh of the discard and wall rows orders only the rows whose tiles
// changed; a row that no longer shows what it was last ordered (hidden,
// emptied or rebuilt) is ordered again.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "table/client/ShownTileRows.h"
#include "tests/table/client/table/TableClientFixture.h"
#include "ui/controls/mahjong/OutMahUI.h"
#include "ui/controls/mahjong/WallMahUI.h"

namespace {

// A host whose discard and wall rows are real widgets that carry out the
// commands sent to them, as the game view's module would.
class RowRefreshHost : public FakeHost {
 public:
    GUI* FindControl(const char* module, const char* keyword) override
    {
        const std::string_view k(keyword);
        if (k.starts_with("KW_OUT_MAH_") || k.starts_with("KW_WALL_MAH_"))
            return Row(keyword);
        return FakeHost::FindControl(module, keyword);
    }

    int SendModuleMessage(const char* module, uint32_t code, void* record, size_t size) override
    {
        const int answer = FakeHost::SendModuleMessage(module, code, record, size);
        const std::string_view k(static_cast<const char*>(record));
        if (answer != 0 || !(k.starts_with("KW_OUT_MAH_") || k.starts_with("KW_WALL_MAH_")))
            return answer;
        GUI* row = Row(std::string(k));
        const auto value = static_cast<const UiIntRecord*>(record)->value;
        switch (code) {
        case kUiShowControl: row->Show(value); break;
        case kUiSetOutDirection: static_cast<OutMahUI*>(row)->SetDirection(value, 0); break;
        case kUiSetWallDirection: static_cast<WallMahUI*>(row)->SetDirection(value, 0); break;
        case kUiSetOutTiles: static_cast<OutMahUI*>(row)->SetTiles(Tiles(record)); break;
        case kUiSetWallTiles: static_cast<WallMahUI*>(row)->SetWall(Tiles(record)); break;
        default: break;
        }
        return 0;
    }

    // The row of that keyword, made on first use.
    GUI* Row(const std::string& keyword)
    {
        auto it = rows_.find(keyword);
        if (it != rows_.end())
            return it->second;
        GUI* row = keyword.starts_with("KW_WALL_MAH_") ? static_cast<GUI*>(new WallMahUI) : new OutMahUI;
        if (row->Create(keyword.c_str(), 1, 1, nullptr, 0) != 1 || areaParent->AddChild(row, 0, 0) != 1) {
            delete row;
            return nullptr;
        }
        return rows_[keyword] = row;
    }
    // The layout made again: the keyword names a new, empty control.
    void Rebuild(const std::string& keyword)
    {
        delete rows_[keyword];
        rows_.erase(keyword);
    }
    void DropRows()
    {
        for (auto& [keyword, row] : rows_)
            delete row;
        rows_.clear();
    }

 private:
    static MahTileList Tiles(const void* record)
    {
        const auto& list = static_cast<const UiAreaTilesRecord*>(record)->tiles;
        MahTileList out;
        for (size_t i = 0; i < list.count; ++i)
            out.push_back({list.tiles[i].code, list.tiles[i].selected, list.tiles[i].alternate, list.tiles[i].joker, {}});
        return out;
    }

    std::map<std::string, GUI*> rows_;
};

class TableRowRefreshTest : public ::testing::Test {
 protected:
    void SetUp() override
    {
        ASSERT_TRUE(window.Open(640, 480)) << window.Error();
        host.areaParent = window.Root();
        host.SeatFour(2);
        ASSERT_TRUE(client.Init(&host));
        client.SetPlayerCount(4);
        client.Start();
    }
    void TearDown() override
    {
        host.DropRows();
        host.DropAreas();
        window.Close();
    }
    MahTableState& State() { return *client.GetTableState(); }
    // The keywords of the tile orders sent since the last look, in order.
    std::vector<std::string> Ordered(uint32_t code)
    {
        std::vector<std::string> out;
        for (const SentUiCommand& c : host.Commands(code))
            out.push_back(c.keyword);
        host.Clear();
        return out;
    }

    SceneHost window;
    RowRefreshHost host;
    GameTableClient client;
};

using RefreshKeywords = std::vector<std::string>;

TEST_F(TableRowRefreshTest, OnlyChangedRowsAreOrderedAgain)
{
    State().SetDiscardsOnTable(3, {0x11, 0x12});   // view seat 2
    State().SetDiscardsOnTable(0, {0x19});         // view seat 3
    client.ShowDiscards(client.AllSeats(), 1);
    EXPECT_EQ(Ordered(kUiSetOutTiles), (RefreshKeywords{"KW_OUT_MAH_0", "KW_OUT_MAH_1", "KW_OUT_MAH_2", "KW_OUT_MAH_3"}));

    client.ShowDiscards(client.AllSeats(), 1);
    EXPECT_TRUE(host.commands.empty());
    EXPECT_TRUE(host.layouts.empty());

    State().AddDiscardOnTable(3, 0x13);
    client.ShowDiscards(client.AllSeats(), 1);
    EXPECT_EQ(Ordered(kUiSetOutTiles), RefreshKeywords{"KW_OUT_MAH_2"});
    EXPECT_EQ(ShownTileRows::TilesHeld(host.Row("KW_OUT_MAH_2")), 3u);

    client.ShowWall(1, {0x72, 0x72, 0, 0x72}, 1);
    client.ShowWall(1, {0x72, 0x72, 0, 0x72}, 1);
    EXPECT_EQ(Ordered(kUiSetWallTiles), RefreshKeywords{"KW_WALL_MAH_1"});
    client.ShowWall(1, {0x72, 0x72, 0, 0}, 1);
    EXPECT_EQ(Ordered(kUiSetWallTiles), RefreshKeywords{"KW_WALL_MAH_1"});
    EXPECT_EQ(ShownTileRows::TilesHeld(host.Row("KW_WALL_MAH_1")), 2u);
}

// The server asking for the whole table again (a refresh after it lost
// track of the client's screen) orders every row anew, unchanged or not.
TEST_F(TableRowRefreshTest, AWholeTableRefreshOrdersEveryRowAgain)
{
    State().SetDiscardsOnTable(3, {0x11, 0x12});
    client.ShowDiscards(client.AllSeats(), 1);
    client.ShowWall(1, {0x72, 0x72, 0, 0x72}, 1);
    host.Clear();
    client.ShowDiscards(client.AllSeats(), 1);
    EXPECT_TRUE(Ordered(kUiSetOutTiles).empty()) << "unchanged rows stand";

    State().SetMakeHandStage(3);
    uint8_t record[1] = {};
    ASSERT_EQ(client.OnTableRefresh(record, sizeof record), 1);
    const std::vector<std::string> outs = Ordered(kUiSetOutTiles);
    EXPECT_EQ(outs, (RefreshKeywords{"KW_OUT_MAH_0", "KW_OUT_MAH_1", "KW_OUT_MAH_2", "KW_OUT_MAH_3", "KW_FLOWER_0",
                                     "KW_FLOWER_1", "KW_FLOWER_2", "KW_FLOWER_3"}));
    EXPECT_EQ(ShownTileRows::TilesHeld(host.Row("KW_OUT_MAH_2")), 2u);
}

// Whatever made the row stop showing its last order, the next refresh
// orders it again and the row shows the tiles.
TEST_F(TableRowRefreshTest, RowNoLongerShowingItsOrderIsOrderedAgain)
{
    const std::string kw = "KW_OUT_MAH_2";
    const std::map<std::string, std::function<void()>> cases = {
        {"hidden by the client", [&] { client.ShowDiscards(2, 0); }},
        {"hidden by other means", [&] { host.Row(kw)->Show(0); }},
        {"emptied by other means", [&] { static_cast<OutMahUI*>(host.Row(kw))->Clear(1); }},
        {"control rebuilt", [&] { host.Rebuild(kw); }},
    };
    State().SetDiscardsOnTable(3, {0x11, 0x12});
    for (const auto& [name, undo] : cases) {
        SCOPED_TRACE(name);
        client.ShowDiscards(2, 1);
        host.Clear();
        undo();
        client.ShowDiscards(2, 1);
        EXPECT_EQ(Ordered(kUiSetOutTiles), RefreshKeywords{kw});
        EXPECT_TRUE(host.Row(kw)->IsVisible());
        EXPECT_EQ(ShownTileRows::TilesHeld(host.Row(kw)), 2u);
    }

    // An order no module carried out is not taken as shown.
    State().AddDiscardOnTable(3, 0x14);
    host.missing.insert(kw);
    client.ShowDiscards(2, 1);
    host.missing.clear();
    host.Clear();
    client.ShowDiscards(2, 1);
    EXPECT_EQ(Ordered(kUiSetOutTiles), RefreshKeywords{kw});
    EXPECT_EQ(ShownTileRows::TilesHeld(host.Row(kw)), 3u);
}

}  // namespace
