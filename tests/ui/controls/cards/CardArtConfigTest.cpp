// The card art loader on small files: which elements become groups, how
// GroupID is keyed, and what a bad file leaves behind.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/LogCapture.h"
#include "ui/controls/mahjong/CardArtConfig.h"

namespace {

// Feeds small XML texts from memory to the card art loader and looks up the groups it keeps. The
// first Load on an object, good or bad, settles its table and later ones change nothing, so tests
// that compare several texts make a new object for each. A failed Load answers 0, yet the groups
// read before the failure stay and can be found.
int Load(CardArtConfig& c, const std::string& text) { return c.Load(text.data(), text.size()); }

TEST(CardArtConfig, ReadsGroupsFromTheFirstCardGroupOnSkippingComments) {
  CardArtConfig c;
  ASSERT_EQ(1, Load(c, "<Cards><Other GroupID='7'/><!-- before -->"
                       "<CardGroup GroupID='1' ResShadows='c.Sh' ResSurface='c.Su' ResChecked='c.C'"
                       " ResOverlay='c.O' ResGlowBox='c.G'/>"
                       "<!-- between -->text<Style GroupID='2' ResSurface='c.Two'/></Cards>"));
  EXPECT_EQ(2u, c.Groups().size());
  EXPECT_EQ(nullptr, c.Find(7));  // before the first CardGroup: not a group
  const CardGroupRecord* g = c.Find(1);
  ASSERT_NE(nullptr, g);
  EXPECT_EQ("c.Sh", g->resShadows);
  EXPECT_EQ("c.Su", g->resSurface);
  EXPECT_EQ("c.C", g->resChecked);
  EXPECT_EQ("c.O", g->resOverlay);
  EXPECT_EQ("c.G", g->resGlowBox);
  // Any element after it is a group; a missing Res attribute is empty.
  ASSERT_NE(nullptr, c.Find(2));
  EXPECT_EQ("c.Two", c.Find(2)->resSurface);
  EXPECT_EQ("", c.Find(2)->resShadows);
}

TEST(CardArtConfig, GroupIdIsKeyedByItsLowByte) {
  // The number is read up to the first character that does not fit, so x gives 0, and is then cut
  // to 8 bits: 257 is 0x101 and becomes 1, and -1 becomes 255.
  struct Row {
    const char* id;
    int key;
  } rows[] = {{"0", 0}, {"255", 255}, {"256", 0}, {"257", 1}, {"-1", 255}, {"12abc", 12}, {" 3", 3}, {"x", 0}};
  for (const Row& r : rows) {
    CardArtConfig c;
    ASSERT_EQ(1, Load(c, std::string("<C><CardGroup GroupID='") + r.id + "' ResSurface='s'/></C>")) << r.id;
    ASSERT_EQ(1u, c.Groups().size()) << r.id;
    EXPECT_NE(nullptr, c.Find(r.key)) << r.id;
  }
}

TEST(CardArtConfig, TheFirstGroupOfAKeyWins) {
  CardArtConfig c;
  // 260 is 256 + 4, so all three elements share key 4 and one group is kept.
  ASSERT_EQ(1, Load(c, "<C><CardGroup GroupID='4' ResSurface='first'/><CardGroup GroupID='260' ResSurface='second'/>"
                       "<CardGroup GroupID='4' ResSurface='third'/></C>"));
  EXPECT_EQ(1u, c.Groups().size());
  EXPECT_EQ("first", c.Find(4)->resSurface);
}

TEST(CardArtConfig, AGroupWithoutGroupIdLogsAndKeepsTheGroupsBeforeIt) {
  // An empty GroupID counts as missing, unlike the x above, which reads as 0. Loading stops there,
  // so group 2 is not reached.
  for (const char* bad : {"<CardGroup ResSurface='b'/>", "<CardGroup GroupID='' ResSurface='b'/>"}) {
    testing_support::LogCapture log;
    CardArtConfig c;
    EXPECT_EQ(0, Load(c, std::string("<C><CardGroup GroupID='1' ResSurface='a'/>") + bad +
                             "<CardGroup GroupID='2' ResSurface='c'/></C>"));
    EXPECT_NE(nullptr, c.Find(1)) << bad;
    EXPECT_EQ(nullptr, c.Find(2)) << bad;
    EXPECT_TRUE(log.Has("[CARD_LOG]Load Card Prop Error : No GroupID ! ")) << bad;
  }
}

TEST(CardArtConfig, AFailedLoadIsNotTriedAgain) {
  const std::string good = "<C><CardGroup GroupID='1' ResSurface='a'/></C>";
  for (const char* bad : {static_cast<const char*>(nullptr), "<C><CardGroup GroupID='1'", "", "just text"}) {
    CardArtConfig c;
    // The null case goes to the loader directly, because building the helper's std::string from a
    // null pointer is undefined.
    EXPECT_EQ(0, bad ? Load(c, bad) : c.Load(nullptr, 0));
    EXPECT_TRUE(c.Tried());
    // After a failure a 1 says only that a load was tried before; whether there are groups shows
    // in the table.
    EXPECT_EQ(1, Load(c, good));  // answers 1 and changes nothing
    EXPECT_TRUE(c.Groups().empty());
  }
  // A good load is kept as well.
  CardArtConfig c;
  ASSERT_EQ(1, Load(c, good));
  EXPECT_EQ(1, Load(c, "<C><CardGroup GroupID='2' ResSurface='b'/></C>"));
  EXPECT_NE(nullptr, c.Find(1));
  EXPECT_EQ(nullptr, c.Find(2));
}

TEST(CardArtConfig, ARootWithoutCardGroupsGivesAnEmptyTable) {
  CardArtConfig c;
  // Finding no CardGroup is not a failure, unlike a text with no root element, which answers 0.
  EXPECT_EQ(1, Load(c, "<C><Other GroupID='1'/></C>"));
  EXPECT_TRUE(c.Groups().empty());
}

}  // namespace
