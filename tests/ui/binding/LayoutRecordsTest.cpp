// Reading sections of layout files into records: selection, common
// attributes, errors, GBK bytes, refused files, pools and text properties.
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/binding/BindingFixture.h"
#include "ui/binding/CfgGui.h"
#include "ui/binding/LayoutDocument.h"
#include "ui/binding/GuiTypeNames.h"
#include "ui/binding/basic/TextCtrlBinding.h"
#include "ui/binding/game/TestExBinding.h"

using namespace binding_test;

namespace {

// Each test starts with one fresh top record and its own temporary directory. SetUp takes the
// factory before creating the record and TearDown gives them back in reverse order, so the final
// release must answer 0. A record or factory reference left over from a test shows up there.
class LayoutRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    AcquireCfgFactory();
    record_ = CreateGUICfg(kGuiTypeGui);
    // A fatal failure in SetUp keeps the test body from running, so the tests use record_ without
    // checking it again.
    ASSERT_NE(nullptr, record_);
  }
  void TearDown() override {
    DestroyGUICfg(record_);
    EXPECT_EQ(0, ReleaseCfgFactory());
  }
  // Returns what LoadXml returns, 1 for a loaded section and 0 for a failure. Each call overwrites
  // the same L.xml and loads into the same record_, so a test can load repeatedly and see that the
  // later section replaces the earlier values.
  int Load(const std::string& sections, const char* key) {
    return record_->LoadXml(dir_.Write("L.xml", Doc(sections)).c_str(), key);
  }

  testing_support::LogCapture log_;
  testing_support::TempDir dir_;
  // Owned by the fixture from SetUp to TearDown. Child pointers taken from it belong to its tree
  // and must not be kept past a reload or ReleaseChildren.
  CfgGui* record_ = nullptr;
};

TEST_F(LayoutRecords, SelectsTheSectionByKeyThenKeyword) {
  const std::string sections =
      "<GUI Caption='none'/>"
      "<GUI Keyword='A' Key='B' Caption='keyed B'/>"
      "<GUI Keyword='A' Caption='first A'/>"
      "<GUI Key='A' Caption='second A'/>";
  // The second section also has Keyword A, but its Key is B, so it is passed over. The third has
  // no Key and matches by Keyword. It stands before the fourth, whose Key is A, so document order
  // decides between the two.
  ASSERT_EQ(1, Load(sections, "A"));
  EXPECT_STREQ("first A", record_->GetCaption());
  ASSERT_EQ(1, Load(sections, "B"));
  EXPECT_STREQ("keyed B", record_->GetCaption());
  EXPECT_EQ(record_, record_->GetRoot());
  EXPECT_EQ(0, Load(sections, "C"));
  // A miss is logged with the full file path and the key asked for. The / joins directory and name
  // before the + operators build the message.
  EXPECT_TRUE(log_.Has("[XML_BINDER_LOG][" + dir_ / "L.xml" + ", C] Can't Find the Key ! "));
}

TEST_F(LayoutRecords, CommonAttributesAndTheirDefaults) {
  ASSERT_EQ(1, Load("<GUI Key='S' Caption='s'>"
                    "<GUI Type='Gui' Caption='plain'/>"
                    "<GUI Type='TextCtrl' ID='7' Keyword='K' Caption='c' Render='0' Capture='否' DragDrop=''"
                    " Filling='1' UnfixPos='x' HorAlign='居中' VerAlign='BB' Offset='3, -4' SyncWndSize='1'"
                    " Size='' EndHorAlign='LEFT' Res='r.x' Ref='R' TipText='t' TipKey='T' FontSize='20'/>"
                    "<GUI Type='Gui' Caption='ends' EndHorAlign='CENTER' EndVerAlign='TOP' EndOffset='5,6'/>"
                    "</GUI>",
                    "S"));
  // The casts and indexes below rely on three children, kept in document order.
  ASSERT_EQ(3u, record_->GetChildren().size());
  const CfgGui* plain = record_->GetChildren()[0];
  EXPECT_EQ(1, plain->GetType());
  EXPECT_EQ(1, plain->GetRender());
  EXPECT_EQ(1, plain->GetCapture());
  // Without a Size attribute the size comes from the end position, and both end alignments default
  // to 6.
  EXPECT_EQ(1, plain->IsSizeByEnd());
  EXPECT_EQ(6, plain->GetEndHorAlign());
  EXPECT_EQ(6, plain->GetEndVerAlign());
  EXPECT_EQ(record_, plain->GetParent());
  EXPECT_EQ(record_, plain->GetRoot());

  const auto* text = static_cast<const CfgTextCtrl*>(record_->GetChildren()[1]);
  EXPECT_EQ(4, text->GetType());
  EXPECT_EQ(7, text->GetID());
  EXPECT_STREQ("K", text->GetKeyword());
  EXPECT_EQ(0, text->GetRender());
  // The word 否 reads as 0, while the empty DragDrop and the x in UnfixPos below both come out as
  // 1.
  EXPECT_EQ(0, text->GetCapture());
  EXPECT_EQ(1, text->GetDragDrop());
  EXPECT_EQ(1, text->GetFilling());
  EXPECT_EQ(1, text->GetUnfixPos());
  EXPECT_EQ(4, text->GetHorAlign());
  EXPECT_EQ(8, text->GetVerAlign());
  EXPECT_EQ((GuiPoint{3, -4}), text->GetOffset());
  EXPECT_EQ(1, text->GetSyncWndSize());
  EXPECT_EQ(0, text->IsSizeByEnd());  // an empty Size is a size of 0, 0
  EXPECT_EQ(6, text->GetEndHorAlign());  // end attributes unread with a Size
  EXPECT_STREQ("r.x", text->GetRes());
  EXPECT_EQ("R", text->Ref());
  EXPECT_EQ("t", text->TipText());
  EXPECT_EQ("T", text->TipKey());
  EXPECT_EQ(20, text->FontSize);
  // LineLimit is absent from the section, so 512 is its default. FontSize above was given.
  EXPECT_EQ(512, text->LineLimit);
  EXPECT_EQ("K,TextCtrl,c,r.x", text->Describe());

  const CfgGui* ends = record_->GetChildren()[2];
  EXPECT_EQ(3, ends->GetEndHorAlign());
  // TOP is 0, which differs from the default of 6, so this proves that the end attributes are read
  // when Size is absent.
  EXPECT_EQ(0, ends->GetEndVerAlign());
  EXPECT_EQ((GuiPoint{5, 6}), ends->GetEndOffset());
}

TEST_F(LayoutRecords, ChildTypeErrorsFailTheLoadAndGiveEverythingBack) {
  struct Case {
    const char* child;
    const char* message;
  };
  // Messages are matched as substrings. In the first, [S,,s,] describes the top record as keyword,
  // type, caption and resource, with the type and resource empty. Lower-case gui fails where Gui
  // loads, so type names are case-sensitive. The last case puts the error one level further down,
  // and the message names the record deep instead of S.
  const Case cases[] = {
      {"<GUI Caption='no type'/>", "[S,,s,] Child Node With Error Type ! Error Type = \"\" !"},
      {"<GUI Type='gui' Caption='c'/>", "Error Type = \"gui\" !"},
      {"<GUI Type='testex' Caption='c'/>", "Error Type = \"testex\" !"},
      {"<GUI Type='Unbuilt' Caption='c'/>", "Child Node CreateGUICfg Failed ! Error Type = \"Unbuilt\" ! "},
      {"<GUI Type='Gui' Caption='deep'><GUI Caption='x'/></GUI>", "[,Gui,deep,] Load Child Node Failed ! "},
  };
  // A name the game's hook knows while no binding of it is registered.
  SetGameTypeHooks([](const char* name) { return name && std::string(name) == "Unbuilt" ? 1002 : TestExTypeNameToId(name); },
                   [](int32_t id) { return id == 1002 ? "Unbuilt" : TestExTypeIdToName(id); });
  // A good child stands before the faulty one, so each load fails when a child record has already
  // been taken from the pool.
  for (const Case& c : cases) {
    log_.Clear();
    EXPECT_EQ(0, Load(std::string("<GUI Key='S' Caption='s'><GUI Type='Gui' Caption='ok'/>") + c.child + "</GUI>",
                      "S"))
        << c.child;
    EXPECT_TRUE(log_.Has(c.message)) << c.child << "\n" << log_.Text();
    // The count is taken only after this release, so the test does not require the failed load to
    // have emptied the child list itself.
    record_->ReleaseChildren();
    EXPECT_EQ(1u, PoolCounts(kGuiTypeGui).second) << "only the top record stays in use: " << c.child;
  }
  // The hooks are set through a free function and outlive the fixture, so later tests need the
  // usual ones back. The loop uses EXPECT, not ASSERT, so a failed check still reaches this line.
  SetGameTypeHooks(TestExTypeNameToId, TestExTypeIdToName);
}

TEST_F(LayoutRecords, GbkBytesPassUnchangedWhateverTheDeclaration) {
  // Values ending in bytes that a UTF-8 reader would take as the start of a
  // longer sequence (F1, E5) and swallow the closing quote with.
  const std::string value = "\xC5\xC6\xB0\xF1 \xC4\xE5";
  // As UTF-8, the F1 closing TipText would announce four bytes and take the quote, the slash and
  // the bracket after it.
  const std::string body = "<Layout><GUI Key='S' Caption=\"" + value + "\" TipText=\"\xB0\xF1\"/></Layout>";
  const std::string prefixes[] = {"", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "\xEF\xBB\xBF",
                                  "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"GB2312\"?>"};
  for (const std::string& prefix : prefixes) {
    ASSERT_EQ(1, record_->LoadXml(dir_.Write("G.xml", prefix + body).c_str(), "S")) << prefix;
    EXPECT_EQ(value, record_->GetCaption()) << prefix;
    EXPECT_EQ("\xB0\xF1", record_->TipText()) << prefix;
  }
}

TEST_F(LayoutRecords, RefusesFilesTooDeepOrTooLargeBeforeParsing) {
  // The root counts as level one, so nested(64) writes Layout and 63 nested sections. All carry
  // Key S, so the outermost can be selected.
  auto nested = [](int levels) {
    std::string text = "<Layout>";
    for (int i = 1; i < levels; ++i) text += "<GUI Key='S' Caption='c' Type='Gui'>";
    for (int i = 1; i < levels; ++i) text += "</GUI>";
    return text + "</Layout>";
  };
  // The root and 63 levels below it: 64 levels in all.
  EXPECT_EQ(1, record_->LoadXml(dir_.Write("d64.xml", nested(64)).c_str(), "S"));
  log_.Clear();
  EXPECT_EQ(0, record_->LoadXml(dir_.Write("d65.xml", nested(65)).c_str(), "S"));
  EXPECT_TRUE(log_.Has("deeper than 64 levels"));
  EXPECT_TRUE(log_.Has("d65.xml] Load XML Failed ! "));
  // A reader that recursed once for each element could run out of stack at this depth.
  EXPECT_EQ(0, record_->LoadXml(dir_.Write("d100k.xml", nested(100000)).c_str(), "S"));

  std::string big = Doc("<GUI Key='S' Caption='c'/>");
  // Spaces after the root element are legal XML, so only the size changes. The file is exactly
  // kMaxFileSize bytes and must load, and one more space must be refused.
  big += std::string(LayoutDocument::kMaxFileSize - big.size(), ' ');
  EXPECT_EQ(1, record_->LoadXml(dir_.Write("8m.xml", big).c_str(), "S"));
  log_.Clear();
  EXPECT_EQ(0, record_->LoadXml(dir_.Write("8m1.xml", big + " ").c_str(), "S"));
  EXPECT_TRUE(log_.Has("over the limit"));
  EXPECT_EQ(0, record_->LoadXml((dir_ / "missing.xml").c_str(), "S"));
  EXPECT_TRUE(log_.Has("missing.xml] Load XML Failed ! "));
}

TEST(ElementDepthScan, FollowsTheTagStructure) {
  // Quoted text, comments, processing instructions and CDATA add no level, and neither does a
  // self-closing tag: the b in the first case is skipped and c makes the depth 2. A quoted "/>"
  // does not close its tag. Unmatched end tags do not push the depth below zero, and an unfinished
  // start tag still counts.
  const std::pair<const char*, int> cases[] = {
      {"<a><b/><c></c></a>", 2},
      {"<a x='<b><c>'><d/></a>", 1},
      {"<a><!-- <b><c> --><?pi <x> ?><![CDATA[<q><r>]]></a>", 1},
      {"<a><!DOCTYPE x><b x=\"/>\"></b></a>", 2},
      {"<a><b><c>", 3},
      {"</a></b><a>", 1},
      {"<a", 1},
  };
  for (auto [text, depth] : cases) EXPECT_EQ(depth, ScanElementDepth(text, std::strlen(text), 64)) << text;
  // With a limit of 2 the answer for five open tags is 3, since the scan stops at the first level
  // past the limit.
  EXPECT_EQ(3, ScanElementDepth("<a><b><c><d><e>", 15, 2));
}

TEST_F(LayoutRecords, SetPropertyAndFind) {
  ASSERT_EQ(1, Load("<GUI Key='S' Caption='s'><GUI Type='TextCtrl' Caption='t'/>"
                    "<GUI Type='Gui' Keyword='N' Caption='n'/></GUI>",
                    "S"));
  CfgGui* text = record_->GetChildren()[0];
  EXPECT_EQ(text, record_->FindCfg(""));  // the first record with an empty keyword
  EXPECT_EQ(1, text->SetProperty("Render", "false"));
  // The word false does not switch the flag off, but the digit 0 does.
  EXPECT_EQ(1, text->GetRender());
  EXPECT_EQ(1, text->SetProperty("Render", "0"));
  EXPECT_EQ(0, text->GetRender());
  EXPECT_EQ(1, text->SetProperty("HorAlign", "center"));  // refused word: kept
  EXPECT_EQ(0, text->GetHorAlign());
  EXPECT_EQ(1, text->SetProperty("Size", "4,5"));
  EXPECT_EQ(1, text->IsSizeByEnd());  // Size by text leaves the flag alone
  // Answer 0 is no failure here, because the value is stored, as the next check shows. Common
  // properties above answer 1, even for a refused word.
  EXPECT_EQ(0, text->SetProperty("LineLimit", "99"));
  EXPECT_EQ(99, static_cast<CfgTextCtrl*>(text)->LineLimit);
  EXPECT_EQ(1, text->SetTypeProperty("NoSuch", "1"));
  // Setting Key changes the keyword that FindCfg searches by.
  EXPECT_EQ(1, text->SetProperty("Key", "KW_T"));
  EXPECT_EQ(text, record_->FindCfg("KW_T"));
  // The search starts at the root, so a record can find its sibling.
  EXPECT_EQ(record_->GetChildren()[1], text->FindCfgFromRoot("N"));
  // Keywords compare case-sensitively, and the caption n is not searched.
  EXPECT_EQ(nullptr, record_->FindCfg("n"));
}

}  // namespace
