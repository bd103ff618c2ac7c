// The tile art configuration's loaders and lookups on small files.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/LogCapture.h"
#include "ui/controls/mahjong/MahArtConfig.h"

namespace {

// Puts the body under a single root element. The loaders look for their sections beneath that
// root, so the tests spell out only the groups or faces.
std::string Doc(const std::string& body) { return "<Config>" + body + "</Config>"; }

// Text goes in as a pointer and a length, and the loader's 1 or 0 comes back unchanged. A config
// runs each loader only once, so a test that needs a second real load makes a new config.
int LoadGroups(MahArtConfig& c, const std::string& text) { return c.LoadGroups(text.data(), text.size()); }
int LoadFaces(MahArtConfig& c, const std::string& text) { return c.LoadFaces(text.data(), text.size()); }

// The first gather sets nearly every attribute, so whatever the two sparse gathers show beyond
// their own was either carried over or reset. Points appear in both spellings, as one 'x,y'
// attribute and as separate X and Y attributes, with and without a space after the comma.
const char kTwoGroups[] =
    "<MahGroup GroupID='1' ResCombFrom='g.From'>"
    "  <MahGather GatherID='1' ResMahBlock='g.B' ResMahFace='g.F' ResJoker='g.J' FaceOffset='2, 3' JokerX='7'"
    "   JokerY='8' SetCount='2' PieceCount='44' ResShadowHead='g.H' ResShadowBody='g.Bo' ResShadowTail='g.T'"
    "   MahDisWidth='38' MahDisHeight='5' MahDisOverlap='8' ShadowStartX='3' ShadowStartY='4'"
    "   ShadowEndOffset='5,6' ResSpaceLine='g.S'/>"
    "  <MahGather GatherID='2' MahDisWidth='30'/>"
    "</MahGroup>"
    "<MahGroup GroupID='2'><MahGather GatherID='9' MahDisHeight='7'/></MahGroup>";

TEST(MahArtConfig, AbsentGatherAttributesCarryOverAcrossGathersAndGroups) {
  MahArtConfig c;
  ASSERT_EQ(1, LoadGroups(c, Doc(kTwoGroups)));
  const MahGatherRecord* first = c.FindGather(1, 1);
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(MahPoint({2, 3}), first->faceOffset);
  EXPECT_EQ(MahPoint({7, 8}), first->jokerOffset);
  EXPECT_EQ(MahPoint({3, 4}), first->shadowStart);
  EXPECT_EQ(MahPoint({5, 6}), first->shadowEnd);
  // Nothing in the text sets a raise or holds an 18, so this is what a gather has when the file is
  // silent.
  EXPECT_EQ(MahPoint({0, 18}), first->raise);
  // One gather follows in the same group and the other opens the next group, so carrying over is
  // checked across both boundaries.
  for (const MahGatherRecord* g : {c.FindGather(1, 2), c.FindGather(2, 9)}) {
    ASSERT_NE(nullptr, g);
    EXPECT_EQ("g.B", g->resMahBlock);
    EXPECT_EQ("g.F", g->resMahFace);
    EXPECT_EQ("g.J", g->resJoker);
    EXPECT_EQ(first->faceOffset, g->faceOffset);
    EXPECT_EQ(first->jokerOffset, g->jokerOffset);
    EXPECT_EQ(2, g->setCount);
    EXPECT_EQ(44, g->pieceCount);
    EXPECT_EQ("g.S", g->resSpaceLine);
    // Shadows, spacing and anchors start over for every gather.
    EXPECT_EQ("", g->resShadowHead);
    EXPECT_EQ("", g->resShadowTail);
    EXPECT_EQ(MahPoint{}, g->shadowStart);
    EXPECT_EQ(MahPoint{}, g->shadowEnd);
    EXPECT_EQ(0, g->disOverlap);
  }
  // Width 30 is the gather's own. Its height is 0, not the 5 of the gather before, because spacing
  // is not carried over.
  EXPECT_EQ(30, c.FindGather(1, 2)->disWidth);
  EXPECT_EQ(0, c.FindGather(1, 2)->disHeight);
  EXPECT_EQ(7, c.FindGather(2, 9)->disHeight);
  EXPECT_EQ("g.From", c.FindGroup(1)->resCombFrom);
  EXPECT_EQ("", c.FindGroup(2)->resCombFrom);  // group attributes do not carry over
}

TEST(MahArtConfig, PointsAndBytes) {
  struct Case {
    // Spliced into a gather element as raw text. A lone number sets x and leaves y at 0, spaces
    // after the comma are skipped, and an empty value reads as the zero point.
    const char* attributes;
    MahPoint face;
  } cases[] = {
      {"FaceOffset='12'", {12, 0}},
      {"FaceOffset='12' FaceX='5' FaceY='6'", {12, 0}},  // the point wins
      {"FaceX='5' FaceY='6'", {5, 6}},
      {"FaceOffset='-4,  9'", {-4, 9}},
      {"FaceOffset=''", {0, 0}},
  };
  // Each case needs its own config, since a second load on the same one would do nothing and still
  // return 1.
  for (const Case& k : cases) {
    MahArtConfig c;
    ASSERT_EQ(1, LoadGroups(c, Doc(std::string("<MahGroup GroupID='257'><G GatherID='256' ") + k.attributes +
                                   "/></MahGroup>")));
    // 257 and 256 keep their low 8 bits.
    const MahGatherRecord* g = c.FindGather(1, 0);
    ASSERT_NE(nullptr, g) << k.attributes;
    EXPECT_EQ(k.face, g->faceOffset) << k.attributes;
    // Gather 256 is stored under 0 and group 257 under 1 (257 - 256), so neighbouring ids must
    // find nothing.
    EXPECT_EQ(nullptr, c.FindGather(1, 1));
    EXPECT_EQ(nullptr, c.FindGather(2, 0));
  }
}

TEST(MahArtConfig, OffsetsAreReadWithinTheLayoutRange) {
  // Each offset as a point and as its x and y, the y with the other sign.
  constexpr int32_t kL = 1 << 24;
  // The rows step outwards: the edge itself, one past it, the ends of 32 bits and one past them,
  // then a number too long even for 64 bits. All end at the edge on their own side: x '2147483648'
  // reads as 16777216 and y '-2147483648' as -16777216.
  struct Case {
    const char* x;
    const char* y;
    int32_t value;  // x's; y reads as its negation
  } cases[] = {
      {"16777216", "-16777216", kL},         {"16777217", "-16777217", kL},
      {"2147483647", "-2147483647", kL},     {"2147483648", "-2147483648", kL},
      {"-2147483648", "2147483648", -kL},    {"-2147483649", "2147483649", -kL},
      {"100000000000000000000", "-100000000000000000000", kL},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.x);
    const std::string point = std::string("'") + k.x + "," + k.y + "'";
    const std::string x = std::string("'") + k.x + "'", y = std::string("'") + k.y + "'";
    MahArtConfig c;
    // Group 1 gives every offset as a point and group 2 gives the same offsets as separate x and
    // y, so one expected value serves both spellings.
    ASSERT_EQ(1, LoadGroups(c, Doc("<MahGroup GroupID='1' ShadowShowingMahOffset=" + point + ">"
                                   "<G GatherID='1' FaceOffset=" + point + " JokerOffset=" + point +
                                   " ShadowStartOffset=" + point + " ShadowEndOffset=" + point + "/></MahGroup>"
                                   "<MahGroup GroupID='2' ShadowShowingMahStartX=" + x +
                                   " ShadowShowingMahStartY=" + y + "><G GatherID='1' FaceX=" + x + " FaceY=" + y +
                                   " JokerX=" + x + " JokerY=" + y + " ShadowStartX=" + x + " ShadowStartY=" + y +
                                   " ShadowEndX=" + x + " ShadowEndY=" + y + "/></MahGroup>")));
    const MahPoint want{k.value, -k.value};
    for (int group : {1, 2}) {
      SCOPED_TRACE(group);
      EXPECT_EQ(want, c.FindGroup(group)->shadowShowingMah);
      const MahGatherRecord* g = c.FindGather(group, 1);
      ASSERT_NE(nullptr, g);
      EXPECT_EQ(want, g->faceOffset);
      EXPECT_EQ(want, g->jokerOffset);
      EXPECT_EQ(want, g->shadowStart);
      EXPECT_EQ(want, g->shadowEnd);
    }
  }
}

TEST(MahArtConfig, FirstDuplicateWins) {
  MahArtConfig c;
  // Repeated ids do not fail the load. The later gather and the later group are dropped whole, not
  // merged into the first.
  ASSERT_EQ(1, LoadGroups(c, Doc("<MahGroup GroupID='1' Keyword='a'><G GatherID='1' MahDisWidth='1'/>"
                                 "<G GatherID='1' MahDisWidth='2'/></MahGroup>"
                                 "<MahGroup GroupID='1' Keyword='b'/>")));
  EXPECT_EQ("a", c.FindGroup(1)->keyword);
  EXPECT_EQ(1, c.FindGather(1, 1)->disWidth);
  EXPECT_EQ(1u, c.FindGroup(1)->gathers.size());
}

TEST(MahArtConfig, MissingIdsEndTheLoadKeepingWhatCameBefore) {
  testing_support::LogCapture log;
  MahArtConfig c;
  // The second gather of group 2 has no id, which stops the load there. Group 1 was already
  // complete and stays, group 2 is dropped along with its good first gather, and group 3 is never
  // reached.
  EXPECT_EQ(0, LoadGroups(c, Doc("<MahGroup GroupID='1'><G GatherID='1'/></MahGroup>"
                                 "<MahGroup GroupID='2'><G GatherID='1'/><G Keyword='x'/></MahGroup>"
                                 "<MahGroup GroupID='3'/>")));
  EXPECT_TRUE(log.Has("[MAH_LOG]Load Mah Face Error : No GatherID ! "));
  EXPECT_NE(nullptr, c.FindGroup(1));
  EXPECT_EQ(nullptr, c.FindGroup(2));  // the group being read is lost
  EXPECT_EQ(nullptr, c.FindGroup(3));
  // The loader never runs twice, even after a failure.
  EXPECT_EQ(1, LoadGroups(c, Doc("<MahGroup GroupID='5'/>")));
  EXPECT_EQ(nullptr, c.FindGroup(5));

  // An element of another name after the first group is read as a group.
  MahArtConfig d;
  // The stray element has no GroupID, so it ends the load just as a group without an id would, and
  // group 2 after it is not read.
  EXPECT_EQ(0, LoadGroups(d, Doc("<MahGroup GroupID='1'/><MahFaces/><MahGroup GroupID='2'/>")));
  EXPECT_TRUE(log.Has("[MAH_LOG]Load Mah Face Error : No GroupID ! "));
  EXPECT_NE(nullptr, d.FindGroup(1));
  EXPECT_EQ(nullptr, d.FindGroup(2));
}

TEST(MahArtConfig, CommentsAmongFacesGroupsAndGathersAreSkipped) {
  MahArtConfig c;
  ASSERT_EQ(1, LoadFaces(c, Doc("<MahFaces><MahFace ID='0' Key='A' Val='17' Name='n'/><!-- c -->"
                                "<MahFace ID='1' Key='B' Val='18' Name='m'/></MahFaces>")));
  EXPECT_EQ(2u, c.Faces().size());
  // Loading the faces does not use up the groups' single run; each loader keeps its own.
  ASSERT_EQ(1, LoadGroups(c, Doc("<MahGroup GroupID='1'><!-- c --><G GatherID='1'/><!-- c --><G GatherID='2'/>"
                                 "</MahGroup><!-- c --><MahGroup GroupID='2'/>")));
  EXPECT_EQ(2u, c.FindGroup(1)->gathers.size());
  EXPECT_NE(nullptr, c.FindGroup(2));
}

TEST(MahArtConfig, FacesAndTheirLookups) {
  testing_support::LogCapture log;
  MahArtConfig c;
  // The fourth face has no Key and ends the load, so the three before it are kept and the one
  // after it is not read.
  EXPECT_EQ(0, LoadFaces(c, Doc("<MahFaces><MahFace ID='3' Key='MV_FACE' Val='113' Name='u'/>"
                                "<MahFace ID='4' Key='X' Val='17' Name='first'/>"
                                "<MahFace ID='5' Key='Y' Val='17' Name='second'/>"
                                "<MahFace ID='6' Val='18' Name='no key'/>"
                                "<MahFace ID='7' Key='Z' Val='19' Name='after'/></MahFaces>")));
  EXPECT_TRUE(log.Has("[MAH_LOG]Load Mah Face Error : No Key ! "));
  EXPECT_EQ(3u, c.Faces().size());
  EXPECT_EQ(4, c.GetFaceId(17));  // the first face of a code
  EXPECT_STREQ("first", c.GetFaceName(17));
  // Code 18 belongs to the face that failed, so it is unknown: the id lookup gives -1 and the name
  // lookup a fixed text rather than null.
  EXPECT_EQ(-1, c.GetFaceId(18));
  EXPECT_STREQ("错误", c.GetFaceName(18));
  EXPECT_EQ(113, c.GetFaceVal("MV_FACE"));
  // Keys match exactly; a trailing space is enough to miss, and a miss gives 0.
  EXPECT_EQ(0, c.GetFaceVal("MV_FACE "));
  EXPECT_EQ(0, c.BackCode());  // no "MV_BACK": code 0 means face down
  EXPECT_EQ(113, c.FaceCode());

  MahArtConfig none;
  // Text that does not parse still counts as the one run, so the good text two lines down is
  // ignored and the faces stay empty.
  EXPECT_EQ(0, LoadFaces(none, "not xml <"));
  EXPECT_TRUE(log.Has("[MAH_LOG]MahjongConfig.xml is not well-formed"));
  EXPECT_EQ(1, LoadFaces(none, "<Config><MahFaces><MahFace ID='0'/></MahFaces></Config>"));  // not run again
  EXPECT_TRUE(none.Faces().empty());
}

TEST(MahArtConfig, FilesWithoutSectionsOrRoots) {
  // Empty text has no root and fails both loaders. With a root, a missing face section fails the
  // faces, while having no groups at all is a success. A face section holding only an unrelated
  // element loads as empty.
  struct Case {
    const char* text;
    int faces, groups;
  } cases[] = {
      {"", 0, 0},
      {"<Config/>", 0, 1},
      {"<Config><MahFaces/></Config>", 1, 1},
      {"<Config><MahFaces><Other/></MahFaces></Config>", 1, 1},
  };
  for (const Case& k : cases) {
    MahArtConfig c;
    EXPECT_EQ(k.faces, LoadFaces(c, k.text)) << k.text;
    EXPECT_EQ(k.groups, LoadGroups(c, k.text)) << k.text;
    EXPECT_TRUE(c.Faces().empty());
    EXPECT_TRUE(c.Groups().empty());
  }
}

}  // namespace
