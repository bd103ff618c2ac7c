/*
 * Checks the text imports and exports of the table state against each other. Reader and Writer
 * wrap the differing setters and getters in one shape, so that a table of cases can run through a
 * single loop. Well-formed texts go into a new state and are written back; malformed ones go into
 * a filled state, whose text forms are compared before and after. The tests between these two look
 * at single fields, the wall picture and refused exports.
 */
#include <gtest/gtest.h>

#include <functional>

#include "mahjong/rules/table/MahTableState.h"

namespace {

using Reader = std::function<bool(MahTableState&, const std::string&)>;
using Writer = std::function<std::string(const MahTableState&)>;

// One case of the round trip: read takes text into a new state, and write must then give expected.
// Since an empty expected stands for the text itself, a case cannot ask for an empty output from a
// text that is not empty.
struct RoundTrip {
    const char* name;
    Reader read;
    Writer write;
    std::string text;
    std::string expected; // what is written back; empty means the text itself
};

// Adapters for the operations without a result or with extra arguments.
const Reader kReadRuleOptions = [](MahTableState& s, const std::string& t) {
    // The setter's result is not used, so the true below only satisfies the loop's check. What was
    // really read shows in the text written back.
    s.SetRuleOptionsText(t);
    return true;
};
// Makes a writer for one seat and mode. Both are captured by value because the returned function
// outlives this call.
Writer SeatWriter(int16_t seat, uint8_t mode)
{
    return [=](const MahTableState& s) {
        std::string out;
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which does not
        // compile in a function that returns a string.
        EXPECT_TRUE(s.GetSeatText(seat, out, mode));
        return out;
    };
}
// Turns a getter that fills an output string into a Writer. The getter's own result is dropped, so
// a refusal shows only as a wrong or empty text in the comparison.
template <typename Get> Writer Write(Get get)
{
    return [=](const MahTableState& s) {
        std::string out;
        get(s, out);
        return out;
    };
}

// Rows with an expected text show where writing differs from reading. 114 is 0x72, the face-down
// tile, put in place of hidden tiles. A concealed kong of 52 keeps only its last tile visible in
// mode 0 and none in mode 1, while a pung with a claimed tile stays open in both. For rule
// options, 300 comes back as 44 (300 - 256), and the flags "00", "x" and an empty piece all come
// back as 1. Refused rule entries are left out, yet the import as a whole still succeeds.
TEST(TableText, EveryFormRoundTrips)
{
    const RoundTrip cases[] = {
        {"rule entry", [](auto& s, auto& t) { return s.SetRuleEntryText(t); },
            Write([](auto& s, auto& o) { s.GetRuleEntryText(7, o); }), "7;17,18;2", ""},
        {"rule entries", [](auto& s, auto& t) { return s.SetRuleEntriesText(t); },
            Write([](auto& s, auto& o) { s.GetRuleEntriesText(o); }), "-4;65;-1|7;17,18;2", ""},
        {"wall", [](auto& s, auto& t) { return s.SetWallText(t); },
            Write([](auto& s, auto& o) { s.GetWallText(o); }), "17'18'0'114", ""},
        {"skip list A", [](auto& s, auto& t) { return s.SetSkipPositionsAText(t); },
            Write([](auto& s, auto& o) { s.GetSkipPositionsAText(o); }), "5'33,-1'34", ""},
        {"skip list B", [](auto& s, auto& t) { return s.SetSkipPositionsBText(t); },
            Write([](auto& s, auto& o) { s.GetSkipPositionsBText(o); }), "0'17", ""},
        {"wall state 0", [](auto& s, auto& t) { return s.SetWallStateText(t); },
            Write([](auto& s, auto& o) { s.GetWallStateText(0, o); }), "0;136", ""},
        {"wall state 1", [](auto& s, auto& t) { return s.SetWallStateText(t); },
            Write([](auto& s, auto& o) { s.GetWallStateText(1, o); }), "1;3;10;11;2;-1;7;5'33;9'34",
            ""},
        {"wall state 2", [](auto& s, auto& t) { return s.SetWallStateText(t); },
            Write([](auto& s, auto& o) { s.GetWallStateText(2, o); }), "2;17'18", ""},
        {"wall state 3", [](auto& s, auto& t) { return s.SetWallStateText(t); },
            Write([](auto& s, auto& o) { s.GetWallStateText(3, o); }), "3;17'18;10;11;0;1;0;5'33;",
            ""},
        {"wild context", [](auto& s, auto& t) { return s.SetWildContextText(t); },
            Write([](auto& s, auto& o) { s.GetWildContextText(o); }), "53,54;83", ""},
        {"empty wild context", [](auto& s, auto& t) { return s.SetWildContextText(t); },
            Write([](auto& s, auto& o) { s.GetWildContextText(o); }), ";", ""},
        {"phase history (reversed)", [](auto& s, auto& t) { return s.SetPhaseHistoryText(t); },
            Write([](auto& s, auto& o) { s.GetPhaseHistoryText(o); }), "3,2,1", "1,2,3"},
        {"table values", [](auto& s, auto& t) { return s.SetTableValuesText(t); },
            Write([](auto& s, auto& o) { s.GetTableValuesText(0, o); }), "2,3;97,21,39,51,-10,1,2",
            "3,2;97,21,39,51,-10,1,2"},
        {"hidden table values", [](auto& s, auto& t) { return s.SetTableValuesText(t); },
            Write([](auto& s, auto& o) { s.GetTableValuesText(1, o); }), "2;97,21,39,51,10,1,2",
            "2;114,21,114,114,10,1,2"},
        {"round values", [](auto& s, auto& t) { return s.SetRoundValuesText(t); },
            Write([](auto& s, auto& o) { s.GetRoundValuesText(o); }), "1;-2;3;4;66;1;500", ""},
        {"rule options", kReadRuleOptions, Write([](auto& s, auto& o) { s.GetRuleOptionsText(o); }),
            "34,34,34,34;14;1;1;1;1;1;0;0;0;1;1;1", ""},
        {"rule options, any non-zero flag", kReadRuleOptions,
            Write([](auto& s, auto& o) { s.GetRuleOptionsText(o); }),
            "36,36;300;00;x;;0;0;0;0;0;0;0;0", "36,36;44;1;1;1;0;0;0;0;0;0;0;0"},
        {"melds", [](auto& s, auto& t) { return s.SetMeldsText(2, t); },
            Write([](auto& s, auto& o) { s.GetMeldsText(2, o, 0); }),
            "17'18'19.18.2.1,114'114'114'52..-1.4", ""},
        {"concealed kong shows its last tile",
            [](auto& s, auto& t) { return s.SetMeldsText(2, t); },
            Write([](auto& s, auto& o) { s.GetMeldsText(2, o, 0); }), "52'52'52'52..-1.4",
            "114'114'114'52..-1.4"},
        {"rule entries skip refused pieces",
            [](auto& s, auto& t) { return s.SetRuleEntriesText(t); },
            Write([](auto& s, auto& o) { s.GetRuleEntriesText(o); }), "|7;17;2|8;1|x", "7;17;2"},
        {"hidden melds", [](auto& s, auto& t) { return s.SetMeldsText(2, t); },
            Write([](auto& s, auto& o) { s.GetMeldsText(2, o, 1); }),
            "17'17'17.17.0.2,52'52'52'52..-1.4", "17'17'17.17.0.2,114'114'114'114..-1.4"},
        {"hand", [](auto& s, auto& t) { return s.SetHandText(1, t); },
            Write([](auto& s, auto& o) { s.GetHandText(1, o, 0); }), "17'18'65", ""},
        {"face-down hand", [](auto& s, auto& t) { return s.SetHandText(1, t); },
            Write([](auto& s, auto& o) { s.GetHandText(1, o, 1); }), "17'18", "114'114"},
        {"drawn tile keeps one", [](auto& s, auto& t) { return s.SetDrawnTileText(1, t); },
            Write([](auto& s, auto& o) { s.GetDrawnTileText(1, o, 0); }), "21'22", "21"},
        {"flowers", [](auto& s, auto& t) { return s.SetSeatFlowersText(t); },
            Write([](auto& s, auto& o) { s.GetSeatFlowersText(3, o); }), "3;97'98", ""},
        {"discards", [](auto& s, auto& t) { return s.SetDiscardsText(t); },
            Write([](auto& s, auto& o) { s.GetDiscardsText(0, o); }), "0;17'65'83", ""},
        {"discards on table", [](auto& s, auto& t) { return s.SetDiscardsOnTableText(t); },
            Write([](auto& s, auto& o) { s.GetDiscardsOnTableText(2, o); }), "2;", ""},
        {"draw history", [](auto& s, auto& t) { return s.SetSeatDrawsText(t); },
            Write([](auto& s, auto& o) { s.GetSeatDrawsText(1, o); }), "1;114'114", ""},
        {"table discards", [](auto& s, auto& t) { return s.SetTableDiscardsText(t); },
            Write([](auto& s, auto& o) { s.GetTableDiscardsText(o); }), "17'18", ""},
        {"seat mode 0", [](auto& s, auto& t) { return s.SetSeatText(t); }, SeatWriter(1, 0),
            "0;1;17'18'19.18.2.1,114'114'114'52..-1.4;17'17;21", ""},
        {"seat mode 1", [](auto& s, auto& t) { return s.SetSeatText(t); }, SeatWriter(2, 1),
            "1;2;17'17'17.17.0.2;13;1", ""},
    };
    // A new state for each row keeps one import from supplying values that another failed to set.
    // The name in the message tells which row broke.
    for (const RoundTrip& c : cases) {
        MahTableState s;
        EXPECT_TRUE(c.read(s, c.text)) << c.name;
        EXPECT_EQ(c.write(s), c.expected.empty() ? c.text : c.expected) << c.name;
    }
}

TEST(TableText, ReadsSetTheFields)
{
    MahTableState s;
    // Mode 0 carries nothing but the number of tiles. Both positions then read as they do in a new
    // state, 0 and 1.
    ASSERT_TRUE(s.SetWallStateText("0;136"));
    EXPECT_EQ(s.GetWallCount(), 136);
    EXPECT_EQ(s.GetDrawPosition(), 0);
    EXPECT_EQ(s.GetReplacementDrawPosition(), 1);

    // Mode 1 gives the hand and the drawn tile as counts: 13 and 1 become thirteen and one
    // face-down tiles, 0x72. The empty third piece means no melds.
    ASSERT_TRUE(s.SetSeatText("1;2;;13;1"));
    TileList hand, drawn;
    s.GetHand(2, hand);
    s.GetDrawnTile(2, drawn);
    EXPECT_EQ(hand, TileList(13, 0x72));
    EXPECT_EQ(drawn, TileList{0x72});
    std::string text;
    s.GetSeatText(2, text, 1);
    // Only the last five characters are compared, the two counts with their separators, so the
    // check does not depend on how the seat and its melds are written.
    EXPECT_EQ(text.substr(text.size() - 5), ";13;1");

    // The third piece, "00", is not the plain "0" that means off. The wall size read below equals
    // the sum of the layout, 4 x 34 = 136.
    s.SetRuleOptionsText("34,34,34,34;14;00;1;1;1;1;0;0;0;1;1;1");
    EXPECT_EQ(s.GetChowAllowed(), 1);
    EXPECT_EQ(s.GetWallSize(), 136);

    // 69 is the code of 'E', one past 'D'. The import keeps the old wind instead of storing it.
    s.SetRoundValuesText("0;0;0;0;69;0;0"); // a wind outside A-D keeps the old one
    EXPECT_EQ(s.GetRoundWind(), 'A');

    // Empty text is a valid list of no melds, whereas an empty rule entry is refused.
    EXPECT_TRUE(s.SetMeldsText(1, ""));
    EXPECT_EQ(s.GetMeldCount(1), 0);
}

TEST(TableText, WallPictureHasTheLayoutsGroups)
{
    MahTableState s;
    s.SetWallLayout("34,34,34,34");
    s.SetWall(TileList(136, 0x72));
    std::string picture;
    s.GetWallPictureText(picture);
    // Both counts start at 1 because n separators divide n + 1 parts. A semicolon ends a group and
    // a number at once, so 136 numbers in 4 groups need 3 semicolons and 132 apostrophes.
    size_t groups = 1, numbers = 1;
    for (char c : picture) {
        groups += c == ';';
        numbers += c == ';' || c == '\'';
    }
    EXPECT_EQ(groups, 4u);
    EXPECT_EQ(numbers, 136u);
}

TEST(TableText, SeatTextOfAnInvalidSeatIsRefused)
{
    MahTableState s;
    // A marker value: it shows that a refused seat leaves the output alone, not merely that the
    // call returns false.
    std::string out = "kept";
    EXPECT_FALSE(s.GetSeatText(4, out, 0));
    EXPECT_EQ(out, "kept");
    // There is no entry 1 yet, so this refusal has another cause than the one after the entry is
    // set.
    EXPECT_FALSE(s.GetRuleEntryText(1, out));
    s.SetRuleEntry(1, {{}, 5}); // an entry without tiles cannot be written
    EXPECT_FALSE(s.GetRuleEntryText(1, out));
    // The list form leaves out the entry that cannot be written and still succeeds, here with
    // nothing to write.
    EXPECT_TRUE(s.GetRuleEntriesText(out));
    EXPECT_EQ(out, "");
    // Modes 0 to 3 have a wall state text; 4 is the first without one.
    EXPECT_FALSE(s.GetWallStateText(4, out));
    EXPECT_EQ(out, "");
}

// Every text form of the state, to show that a refused import changed nothing.
std::string Snapshot(const MahTableState& s)
{
    // One buffer serves all the getters, which works because each getter replaces its content.
    std::string all, t;
    // The comma makes the getter run before its text is appended. The newline keeps neighbouring
    // texts apart, so a value moving from one form to the next cannot go unnoticed. Mode 3 is used
    // because it lists the wall's tiles as well as its positions and skip lists.
    s.GetWallStateText(3, t), all += t + "\n";
    s.GetTableValuesText(0, t), all += t + "\n";
    s.GetRoundValuesText(t), all += t + "\n";
    s.GetRuleOptionsText(t), all += t + "\n";
    s.GetRuleEntriesText(t), all += t + "\n";
    s.GetWildContextText(t), all += t + "\n";
    s.GetTableDiscardsText(t), all += t + "\n";
    for (int16_t seat = 0; seat < 4; ++seat) {
        // Mode 0 writes the hand tile by tile; with mode 1, which writes counts, an exchanged tile
        // would not show.
        s.GetSeatText(seat, t, 0), all += t + "\n";
        s.GetSeatFlowersText(seat, t), all += t + "\n";
        s.GetDiscardsText(seat, t), all += t + "\n";
    }
    return all;
}

// Puts content into the forms that Snapshot writes, so that an import which clears a field before
// refusing shows up as a difference. Seat 1 and rule entry 7 are filled because the malformed
// cases aim at them. When adding a case for another field, fill that field here and write it in
// Snapshot, or the comparison proves nothing about it.
void Fill(MahTableState& s)
{
    s.SetWallLayout("34,34,34,34");
    s.SetWallStateText("3;17'18'19;10;11;0;1;0;5'33;");
    s.SetTableValuesText("1,2;97,21,39,51,10,1,2");
    s.SetRoundValuesText("1;2;3;4;66;1;500");
    s.SetRuleEntriesText("7;17,18;2");
    s.SetWildContextText("53;83");
    s.SetTableDiscardsText("17");
    s.SetSeatText("0;1;17'18'19.18.2.1;17'17;21");
    s.SetSeatFlowersText("1;97");
    s.SetDiscardsText("1;17");
}

// Many cases begin with valid pieces and fail later, such as a good tile 17 followed by 128, or a
// valid seat and meld list followed by a bad hand. They pass only if the whole text is checked
// before anything is stored. Tile codes end at 127; 256 and 300 also catch a conversion to 8 bits
// ahead of the range check, which would turn them into 0 and 44.
TEST(TableText, MalformedTextsAreRefusedUnchanged)
{
    struct Case {
        const char* name;
        Reader read;
        const char* text;
    } cases[] = {
        {"rule entry, two pieces", [](auto& s, auto& t) { return s.SetRuleEntryText(t); }, "7;17"},
        {"rule entry, empty", [](auto& s, auto& t) { return s.SetRuleEntryText(t); }, ""},
        {"rule entry, bad tile", [](auto& s, auto& t) { return s.SetRuleEntryText(t); },
            "7;17,200;1"},
        {"wall state 1, eight pieces", [](auto& s, auto& t) { return s.SetWallStateText(t); },
            "1;3;10;11;0;1;0;5'33"},
        {"wall state, unknown mode", [](auto& s, auto& t) { return s.SetWallStateText(t); }, "9;1"},
        {"wall state, no pieces", [](auto& s, auto& t) { return s.SetWallStateText(t); }, ""},
        {"wall state 2, bad tile", [](auto& s, auto& t) { return s.SetWallStateText(t); },
            "2;17'300"},
        {"wall, negative tile", [](auto& s, auto& t) { return s.SetWallText(t); }, "17'-5"},
        {"table values, too few", [](auto& s, auto& t) { return s.SetTableValuesText(t); },
            "3,3,3;1,2,3"},
        {"table values, one piece", [](auto& s, auto& t) { return s.SetTableValuesText(t); }, "3"},
        {"table values, bad tile", [](auto& s, auto& t) { return s.SetTableValuesText(t); },
            "3;128,1,1,1,1,1,1"},
        {"round values, too few", [](auto& s, auto& t) { return s.SetRoundValuesText(t); },
            "9;9;9"},
        {"rule options, too few",
            [](auto& s, auto& t) {
                // This setter's result is not used, so false is returned by hand to satisfy the
                // loop. For this case the snapshot comparison is the only real check.
                s.SetRuleOptionsText(t);
                return false;
            },
            "1,1;9;0;0;0"},
        {"wild context, one piece", [](auto& s, auto& t) { return s.SetWildContextText(t); }, "54"},
        {"wild context, bad tile", [](auto& s, auto& t) { return s.SetWildContextText(t); },
            "999;1"},
        {"seat, four pieces", [](auto& s, auto& t) { return s.SetSeatText(t); }, "0;1;;17"},
        {"seat, bad meld", [](auto& s, auto& t) { return s.SetSeatText(t); }, "0;1;junk;17;"},
        {"seat, bad hand tile", [](auto& s, auto& t) { return s.SetSeatText(t); }, "0;1;;17'999;"},
        {"melds, three fields", [](auto& s, auto& t) { return s.SetMeldsText(1, t); },
            "17'18'19.18.2"},
        {"melds, bad claimed tile", [](auto& s, auto& t) { return s.SetMeldsText(1, t); },
            "17'18'19.256.2.1"},
        {"hand, bad tile", [](auto& s, auto& t) { return s.SetHandText(1, t); }, "17'128"},
        {"drawn, bad tile", [](auto& s, auto& t) { return s.SetDrawnTileText(1, t); }, "-1"},
        {"flowers, no list", [](auto& s, auto& t) { return s.SetSeatFlowersText(t); }, "1"},
        {"discards, bad tile", [](auto& s, auto& t) { return s.SetDiscardsText(t); }, "1;300"},
        {"table discards, bad tile", [](auto& s, auto& t) { return s.SetTableDiscardsText(t); },
            "1000"},
    };
    for (const Case& c : cases) {
        MahTableState s;
        Fill(s);
        // Taken after Fill and before the import, from the same state, so any difference comes
        // from the refused text alone.
        const std::string before = Snapshot(s);
        EXPECT_FALSE(c.read(s, c.text)) << c.name;
        EXPECT_EQ(Snapshot(s), before) << c.name;
    }
}

} // namespace
