// The UI command handlers of the table screens on the real game view: exact
// record sizes, the target's class, and lists that claim more tiles than
// their record holds.
#include "tests/table/client/panels/PanelFixture.h"

#include <cstring>

#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/uiNumber.h"

namespace {

// Each test fills a record with Named, sends it to the "GV" module with Run, and checks the answer
// (0 when carried out, -1 when refused) together with what the control shows afterwards, so that a
// refused command which still took effect would be noticed.
class TableUiCommandsTest : public PanelFixture {
 protected:
    template <class Record>
    Record Named(const char* keyword)
    {
        // The record is zeroed first, so copying at most kUiKeywordSize - 1 characters leaves the
        // keyword terminated. The cast relies on the keyword standing at the very start of the
        // record.
        Record r{};
        std::strncpy(reinterpret_cast<char*>(&r), keyword, kUiKeywordSize - 1);
        return r;
    }
    // The size can be given apart from the type, to claim a length the record does not have. The
    // record goes by reference because query commands write their answer into it.
    template <class Record>
    int Run(uint32_t code, Record& r, size_t size = sizeof(Record))
    {
        return host.SendModuleMessage("GV", code, &r, size);
    }
};

TEST_F(TableUiCommandsTest, OnlyTheExactSizeIsRead)
{
    auto show = Named<UiShowRecord>("KW_ACT_PANEL");
    show.show = 1;
    EXPECT_EQ(-1, Run(kUiShowControl, show, sizeof show - 1));
    EXPECT_FALSE(Shown("KW_ACT_PANEL"));
    EXPECT_EQ(0, Run(kUiShowControl, show));
    EXPECT_TRUE(Shown("KW_ACT_PANEL"));
    struct Longer {
        UiShowRecord r;
        uint8_t extra;
    } longer{show, 0};
    // The longer record asks to hide the panel, so if its leading part were read despite the wrong
    // size, the panel would vanish and the check below would fail.
    longer.r.show = 0;
    EXPECT_EQ(-1, Run(kUiShowControl, longer));
    EXPECT_TRUE(Shown("KW_ACT_PANEL"));
    auto missing = Named<UiShowRecord>("KW_NO_SUCH_CONTROL");
    EXPECT_EQ(-1, Run(kUiShowControl, missing));
}

TEST_F(TableUiCommandsTest, ClassSpecificCommandsRefuseOtherControls)
{
    // KW_ACT_PANEL is a plain control: shown by 50, refused by 200 and 303.
    auto enable = Named<UiIntRecord>("KW_ACT_PANEL");
    EXPECT_EQ(-1, Run(kUiEnableControl, enable));
    auto number = Named<UiNumberRecord>("KW_ACT_PANEL");
    EXPECT_EQ(-1, Run(kUiSetNumber, number));
    // The same command now succeeds on another control, which shows that the refusal above came
    // from the target's class and not from the record.
    number = Named<UiNumberRecord>("KW_BASE_SCORE");
    number.value = 250;
    EXPECT_EQ(0, Run(kUiSetNumber, number));
    auto text = Named<UiTextRecord>("KW_PLAYER_NAME_1");
    std::strcpy(text.text, "abc");
    text.length = 99;   // past the text: only the text is read
    EXPECT_EQ(0, Run(kUiSetControlText, text));
    // The show field is still zero from Named, so this command hides the button.
    auto hidden = Named<UiShowRecord>("KW_ACT_BTN_HU");
    EXPECT_EQ(0, Run(kUiShowControl, hidden));
    EXPECT_FALSE(Shown("KW_ACT_BTN_HU"));
}

TEST_F(TableUiCommandsTest, ListCountsAreBoundedByTheirRoom)
{
    auto hand = Named<UiHandTilesRecord>("KW_SPECF_MAH");
    hand.tiles.count = 22;
    for (auto& t : hand.tiles.tiles)
        t.code = 0x11;
    EXPECT_EQ(0, Run(kUiSetHandTiles, hand));
    // One tile past the room refuses the whole command. The row read back below still holds the 22
    // tiles of the accepted one.
    hand.tiles.count = 23;
    EXPECT_EQ(-1, Run(kUiSetHandTiles, hand));
    auto* row = dynamic_cast<HandMahUI*>(host.Control("KW_SPECF_MAH"));
    ASSERT_NE(row, nullptr);
    MahTileEntry tiles[22];
    uint8_t count = 0;
    row->GetAllTiles(tiles, 22, &count);
    EXPECT_EQ(22, count);
    auto discards = Named<UiAreaTilesRecord>("KW_OUT_MAH_1");
    discards.tiles.count = 160;
    EXPECT_EQ(0, Run(kUiSetOutTiles, discards));
    discards.tiles.count = 161;
    EXPECT_EQ(-1, Run(kUiSetOutTiles, discards));
}

TEST_F(TableUiCommandsTest, QuestionsAreAnsweredInTheRecord)
{
    auto visible = Named<UiIntRecord>("KW_COMB_LIST");
    // The 7 is a value the handler has to overwrite: a hidden list must answer 0, not leave the
    // field as it was.
    visible.value = 7;
    EXPECT_EQ(0, Run(kUiIsMeldListVisible, visible));
    EXPECT_EQ(0, visible.value);
    host.Control("KW_COMB_LIST")->Show(1);
    EXPECT_EQ(0, Run(kUiIsMeldListVisible, visible));
    EXPECT_EQ(1, visible.value);
    auto tiles = Named<UiPlayerTilesQuery>("KW_PLAYER_MAH_0");
    // A stale count of 9 must come back as 0 for the empty area.
    tiles.main.count = 9;
    EXPECT_EQ(0, Run(kUiGetPlayerTiles, tiles));
    EXPECT_EQ(1, tiles.answered);
    EXPECT_EQ(0, tiles.main.count);
    EXPECT_EQ(0, tiles.lead.count);
    EXPECT_EQ(0, tiles.single.tiles.count);
    auto wrong = Named<UiPlayerTilesQuery>("KW_OUT_MAH_0");
    // An out-tiles control is not a player area, so the query fails and answered stays 0.
    EXPECT_EQ(-1, Run(kUiGetPlayerTiles, wrong));
    EXPECT_EQ(0, wrong.answered);
}

}  // namespace
