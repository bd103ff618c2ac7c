// The large shown tile of the last discard on the real game view, driven by
// the server's messages at a fast pace: which seats' shown tiles are on
// screen after each message, and after time has passed.
#include "tests/table/client/panels/PanelFixture.h"

#include <atomic>
#include <cctype>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/Clock.h"

namespace {

// A step of a sequence: a server message, or (id 0) `wait` milliseconds
// of frames; then the view seats whose shown tile is on screen.
struct ShownStep {
    uint16_t id;
    std::vector<uint8_t> body;
    uint32_t wait;
    std::set<int> shown;
};

struct ShownSequence {
    const char* name;
    std::vector<ShownStep> steps;
};

void PrintTo(const ShownSequence& sequence, std::ostream* out) { *out << sequence.name; }

ShownStep Send(uint16_t id, std::vector<uint8_t> body, std::set<int> shown) { return {id, std::move(body), 0, shown}; }
ShownStep Wait(uint32_t ms, std::set<int> shown) { return {0, {}, ms, shown}; }

// The own player sits at server seat 2 (view 1); seat 0 (view 3) deals,
// seat 1 is view 0, seat 3 view 2. Every seat but the own is face down.
class ShownTileTest : public PanelFixture {
 protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        platform::InjectTickCount(&tick);
        Own(2);
        ASSERT_EQ(1, Msg(GM_HAND_START, {0}));
        ASSERT_EQ(1, Stage(10));
        ASSERT_EQ(1, Msg(GM_WALL, {0x88, 0x00, 0x87, 0x00, 0x00, 0x01}));
        ASSERT_EQ(1, Msg(GM_SEAT_HAND, {2, 0, 13, 0x29, 0x12, 0x13, 0x21, 0x22, 0x23, 0x31, 0x32, 0x33, 0x41, 0x41,
                                        0x25, 0x11, 0}));
        ASSERT_EQ(1, Msg(GM_SEAT_HAND_HIDDEN, {0, 0, 13, 1}));
        ASSERT_EQ(1, Msg(GM_SEAT_HAND_HIDDEN, {1, 0, 13, 0}));
        ASSERT_EQ(1, Msg(GM_SEAT_HAND_HIDDEN, {3, 0, 13, 0}));
        ASSERT_EQ(1, Msg(GM_DEAL_DONE, {0}));
        Frames(0);
    }
    void TearDown() override
    {
        platform::InjectTickCount(nullptr);
        PanelFixture::TearDown();
    }
    void Frames(uint32_t ms)
    {
        tick += ms;
        host.RunFrames(1);
    }
    std::set<int> ShownTiles()
    {
        std::set<int> views;
        for (int v = 0; v < 4; ++v)
            if (Shown("KW_SHOWING_MAH_" + std::to_string(v)))
                views.insert(v);
        return views;
    }
    void Play(const ShownSequence& sequence)
    {
        SCOPED_TRACE(sequence.name);
        for (size_t i = 0; i < sequence.steps.size(); ++i) {
            const ShownStep& step = sequence.steps[i];
            if (step.id != 0) {
                ASSERT_EQ(1, Msg(step.id, step.body)) << "step " << i;
            }
            Frames(step.wait);
            EXPECT_EQ(step.shown, ShownTiles()) << "step " << i;
        }
    }

    std::atomic<uint32_t> tick{50000};
};

// Seat 0 discards 0x19, which stays shown at view 3.
const ShownStep kDealerDiscards = Send(GM_DISCARD, {0, 0x19}, {3});

const ShownSequence kShownSequences[] = {
    // The next seat's draw lets the discard stay a second: shown at 999 ms,
    // gone at 1000.
    {"draw, then the delay runs out",
     {kDealerDiscards, Send(GM_DRAW, {1, 0x72}, {3}), Wait(999, {3}), Wait(1, {})}},
    // At a fast pace the drawing seat discards before that second is over:
    // its tile shows beside the one before, which still goes on its own
    // second; the latest stays until play moves on from it, then goes too.
    {"draw and discard within the delay",
     {kDealerDiscards, Send(GM_DRAW, {1, 0x72}, {3}), Wait(300, {3}), Send(GM_DISCARD, {1, 0x29}, {0, 3}),
      Send(GM_DRAW, {2, 0x15}, {0, 3}), Wait(300, {0, 3}), Send(GM_DISCARD, {2, 0x15}, {0, 1, 3}),
      Wait(399, {0, 1, 3}), Wait(1, {0, 1}), Wait(300, {1}), Wait(5000, {1}), Send(GM_DRAW, {3, 0x72}, {1}),
      Wait(1000, {})}},
    // A claim takes the discard into the meld; its large copy goes a second
    // after the meld, beside the claimer's own discard.
    {"pung claimed",
     {kDealerDiscards, Send(GM_MELD, {3, 2, 0, 3, 0x19, 0x19, 0x19, 1, 0x19}, {3}),
      Send(GM_DISCARD, {3, 0x21}, {2, 3}), Wait(999, {2, 3}), Wait(1, {2})}},
    {"chow claimed by the next seat",
     {kDealerDiscards, Send(GM_MELD, {1, 1, 0, 3, 0x17, 0x18, 0x19, 1, 0x19}, {3}), Wait(999, {3}),
      Wait(1, {})}},
    {"exposed kong claimed, then its replacement drawn",
     {kDealerDiscards, Send(GM_MELD, {3, 3, 0, 4, 0x19, 0x19, 0x19, 0x19, 1, 0x19}, {3}), Wait(500, {3}),
      Send(GM_DRAW, {3, 0x72}, {3}), Wait(999, {3}), Wait(1, {})}},
    // A meld that takes no discard (a concealed kong after a draw) gives the
    // lingering tile its second from the meld on.
    {"concealed kong after a draw",
     {kDealerDiscards, Send(GM_DRAW, {1, 0x72}, {3}), Wait(500, {3}),
      Send(GM_MELD, {1, 4, 0xff, 4, 0x35, 0x35, 0x35, 0x35, 0}, {3}), Wait(999, {3}), Wait(1, {})}},
    // The winning discard stays shown with the hand's end; a new hand
    // clears the table.
    {"win on the discard, then a new hand",
     {kDealerDiscards, Send(GM_WIN, {3}, {3}), Wait(5000, {3}), Send(GM_HAND_FINISH, {0}, {3}),
      Send(GM_HAND_START, {0}, {})}},
    // A new hand hides the last discard at once; one still lingering goes
    // when its second is over.
    {"a new hand while the last discard shows",
     {kDealerDiscards, Send(GM_DRAW, {1, 0x72}, {3}), Send(GM_DISCARD, {1, 0x29}, {0, 3}),
      Send(GM_HAND_START, {0}, {3}), Wait(1000, {})}},
};

// A claim the table refuses (the own seat's pung of a tile it holds once)
// moves no tile: the discard lingers its second from the meld on.
TEST_F(ShownTileTest, ARefusedClaimLeavesTheDiscardItsSecond)
{
    Play({"refused claim",
          {kDealerDiscards, Send(GM_MELD, {2, 2, 0, 3, 0x29, 0x29, 0x29, 1, 0x29}, {3}), Wait(999, {3}),
           Wait(1, {})}});
    std::string melds;
    State().GetMeldsText(2, melds, 0);
    EXPECT_EQ("", melds);
}

class ShownTileSequence : public ShownTileTest, public ::testing::WithParamInterface<ShownSequence> {};

TEST_P(ShownTileSequence, EachShownTileGoesASecondAfterPlayMovesOn) { Play(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Sequences, ShownTileSequence, ::testing::ValuesIn(kShownSequences),
                         [](const ::testing::TestParamInfo<ShownSequence>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

}  // namespace
