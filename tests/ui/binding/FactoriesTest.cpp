// The two factories: record pools by the type a record was made for, first
// in first out, clean hand-outs, recursive give-back, reference counts, and
// the pools of bound controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/ui/binding/BindingFixture.h"
#include "ui/binding/BinderFactory.h"
#include "ui/binding/CfgGui.h"
#include "ui/binding/ControlLibrary.h"
#include "ui/binding/GuiBinder.h"
#include "platform/headless/HeadlessPresent.h"
#include "ui/binding/basic/PlainGuiBinding.h"
#include "ui/binding/basic/TextCtrlBinding.h"

using namespace binding_test;

namespace {

class Factories : public ::testing::Test {
 protected:
  void SetUp() override {
    static const bool registered = (RegisterTestExBinding(Bindings()), true);
    (void)registered;
    AcquireCfgFactory();
    AcquireBinderFactory();
  }
  void TearDown() override {
    ReleaseBinderFactory();
    ReleaseCfgFactory();
  }
};

TEST_F(Factories, RecordsComeBackFirstInFirstOut) {
  CfgGui* a = CreateGUICfg(kGuiTypeTextCtrl);
  CfgGui* b = CreateGUICfg(kGuiTypeTextCtrl);
  CfgGui* c = CreateGUICfg(kGuiTypeTextCtrl);
  for (CfgGui* r : {a, b, c}) EXPECT_EQ(1, DestroyGUICfg(r));
  EXPECT_EQ(a, CreateGUICfg(kGuiTypeTextCtrl));
  EXPECT_EQ(b, CreateGUICfg(kGuiTypeTextCtrl));
  EXPECT_EQ(c, CreateGUICfg(kGuiTypeTextCtrl));
  CfgGui* fresh = CreateGUICfg(kGuiTypeTextCtrl);
  EXPECT_NE(nullptr, fresh);
  EXPECT_EQ((std::make_pair(size_t{0}, size_t{4})), PoolCounts(kGuiTypeTextCtrl));
}

TEST_F(Factories, UnknownTypesAndNullAreRefused) {
  for (int32_t type : {0, 44, 999, 1002, -1}) {
    EXPECT_EQ(nullptr, CreateGUICfg(type)) << type;
    EXPECT_EQ(nullptr, CreateBinder(type)) << type;
  }
  EXPECT_NE(nullptr, dynamic_cast<CfgTestEx*>(CreateGUICfg(kGuiTypeTestEx)));
  GuiBinder* b = CreateBinder(kGuiTypeTestEx);
  EXPECT_NE(nullptr, dynamic_cast<TestExBinder*>(b));
  EXPECT_EQ(1, DestroyBinder(b));
  EXPECT_EQ(0, DestroyGUICfg(nullptr));
  EXPECT_EQ(0, DestroyBinder(nullptr));
}

TEST_F(Factories, ARecordGoesBackToThePoolItWasMadeForOnce) {
  testing_support::TempDir dir;
  CfgGui* top = CreateGUICfg(kGuiTypeGui);
  // The section element names another type; the record is still a plain one.
  ASSERT_EQ(1, top->LoadXml(dir.Write("x.xml", Doc("<GUI Key='S' Type='Button' Caption='c'>"
                                                    "<GUI Type='TextCtrl' Caption='t' Text='old'>"
                                                    "<GUI Type='Gui' Caption='g'/></GUI></GUI>"))
                                .c_str(),
                            "S"));
  EXPECT_EQ(kGuiTypeButton, top->GetType());
  EXPECT_EQ(1, DestroyGUICfg(top));
  EXPECT_EQ(0, DestroyGUICfg(top));  // a second give-back is refused
  EXPECT_EQ((std::make_pair(size_t{2}, size_t{0})), PoolCounts(kGuiTypeGui));
  EXPECT_EQ((std::make_pair(size_t{1}, size_t{0})), PoolCounts(kGuiTypeTextCtrl));
  EXPECT_EQ((std::make_pair(size_t{0}, size_t{0})), PoolCounts(kGuiTypeButton));

  // Handed out again: the defaults, no children.
  auto* text = static_cast<CfgTextCtrl*>(CreateGUICfg(kGuiTypeTextCtrl));
  EXPECT_EQ("", text->Text);
  EXPECT_STREQ("", text->GetCaption());
  EXPECT_EQ(512, text->LineLimit);
  EXPECT_TRUE(text->GetChildren().empty());
  // Children went back before their parent: the grandchild comes first.
  EXPECT_NE(top, CreateGUICfg(kGuiTypeGui));
  CfgGui* again = CreateGUICfg(kGuiTypeGui);
  EXPECT_EQ(top, again);
  EXPECT_EQ(0, again->GetType());
  EXPECT_TRUE(again->GetChildren().empty());
}

TEST_F(Factories, ReferenceCountsDecideTheFactoriesLife) {
  CfgGui* inUse = CreateGUICfg(kGuiTypeGui);
  (void)inUse;  // deleted with the factory
  AcquireCfgFactory();
  EXPECT_EQ(1, ReleaseCfgFactory());
  EXPECT_NE(nullptr, GetCfgFactory());
  EXPECT_EQ(0, ReleaseCfgFactory());
  EXPECT_EQ(nullptr, GetCfgFactory());
  EXPECT_EQ(0, ReleaseCfgFactory());
  EXPECT_EQ(nullptr, CreateGUICfg(kGuiTypeGui));
  AcquireCfgFactory();  // TearDown's release
}

// A bound plain GUI that counts its deletions (the factory's end).
struct CountedBinder : PlainGuiBinder {
  static inline int live = 0;
  CountedBinder() { ++live; }
  ~CountedBinder() override { --live; }
};
constexpr int32_t kCountedType = 777;

// The binder pools, one script per row: "m A T" makes A of type T (a type
// without a pool must give null), "g A N" gives A back and expects answer N
// ("-" stands for null), "s A B" expects A to be the object B was, "f A"
// expects A to be none of the objects seen before it, "n T N" expects N
// pooled controls of type T, "r N" releases the factory expecting N left,
// "a" acquires it again.
struct PoolRow {
  const char* name;
  const char* script;
};

const PoolRow kPoolRows[] = {
    {"one given back: the next create hands it out, the one after makes a new one",
     "m A 2; g A 1; m B 2; s B A; m C 2; f C"},
    {"three given back come out first in, first out", "m A 4; m B 4; m C 4; g A 1; g B 1; g C 1; m D 4; m E 4; m F 4; "
                                                      "s D A; s E B; s F C; m G 4; f G"},
    {"each type has its own pool", "m A 2; g A 1; m B 4; f B; m C 2; s C A"},
    {"the game's type is pooled like the others", "m A 1001; g A 1; m B 1001; s B A"},
    {"ids without a pool give null", "m - 0; m - 44; m - 999; m - -1; m - 1002"},
    {"null and a second give-back are refused", "g - 0; m A 3; g A 1; g A 0; m B 3; s B A; m C 3; f C"},
    {"acquire, acquire, release keeps the factory and its pool; the last release ends it",
     "m A 2; g A 1; a; r 1; n 2 1; m B 2; s B A; g B 1; r 0; r 0; m - 2; a; n 2 0"},
};

TEST_F(Factories, BinderPools) {
  static const bool counted = (Bindings().Add<CfgPlainGui, CountedBinder>(kCountedType, "Counted"), true);
  (void)counted;
  for (const PoolRow& row : kPoolRows) {
    SCOPED_TRACE(row.name);
    std::map<char, GuiBinder*> named;
    std::map<char, bool> fresh;   // none of the objects seen before it was made
    std::vector<GuiBinder*> seen;
    std::vector<GuiBinder*> out;  // handed out and not given back: freed at the end
    std::istringstream ops(row.script);
    std::string op;
    while (std::getline(ops, op, ';')) {
      std::istringstream words(op);
      std::string verb, a;
      words >> verb >> a;
      if (verb == "m") {
        int32_t type = 0;
        words >> type;
        GuiBinder* made = CreateBinder(type);
        if (a == "-") {
          EXPECT_EQ(nullptr, made) << op;
          continue;
        }
        ASSERT_NE(nullptr, made) << op;
        EXPECT_EQ(nullptr, made->GetControl()->GetParent()) << op;
        EXPECT_EQ(0, made->GetControl()->IsCreated()) << op;  // ready to be created from a record
        named[a[0]] = made;
        fresh[a[0]] = std::find(seen.begin(), seen.end(), made) == seen.end();
        seen.push_back(made);
        out.push_back(made);
      } else if (verb == "g") {
        int answer = -1;
        words >> answer;
        GuiBinder* b = a == "-" ? nullptr : named[a[0]];
        EXPECT_EQ(answer, DestroyBinder(b)) << op;
        if (answer == 1) std::erase(out, b);
      } else if (verb == "s") {
        std::string b;
        words >> b;
        EXPECT_EQ(named[b[0]], named[a[0]]) << op;
      } else if (verb == "f") {
        EXPECT_TRUE(fresh[a[0]]) << op;
      } else if (verb == "n") {
        size_t count = 0;
        words >> count;
        EXPECT_EQ(count, GetBinderFactory()->FreeCount(std::stoi(a))) << op;
      } else if (verb == "r") {
        EXPECT_EQ(std::stoi(a), ReleaseBinderFactory()) << op;
        EXPECT_EQ(a == "0", GetBinderFactory() == nullptr) << op;
      } else if (verb == "a") {
        AcquireBinderFactory();
      }
    }
    for (GuiBinder* b : out) delete b->GetControl();
  }

  // The factory's end deletes what its pools hold, and only that.
  const int before = CountedBinder::live;
  GuiBinder* kept = CreateBinder(kCountedType);
  for (int i = 0; i < 3; ++i) {
    GuiBinder* pooled[2] = {CreateBinder(kCountedType), CreateBinder(kCountedType)};
    for (GuiBinder* b : pooled) EXPECT_EQ(1, DestroyBinder(b));
  }
  EXPECT_EQ(2u, GetBinderFactory()->FreeCount(kCountedType));
  EXPECT_EQ(0, ReleaseBinderFactory());
  EXPECT_EQ(before + 1, CountedBinder::live);
  delete kept->GetControl();
  AcquireBinderFactory();  // TearDown's release
}

// A section built, given back and built again: the same bound controls come
// back created from the new records, shown in the new parent and drawn fully
// opaque, whatever their last use left them.
class PooledSections : public WindowedBinding {};

TEST_F(PooledSections, AReusedControlIsBuiltFromItsNewRecord) {
  ASSERT_TRUE(AddSolidImage("pool_red", 20, 20, 0xFFFF0000u));
  ASSERT_TRUE(AddSolidImage("pool_blue", 30, 10, 0xFF0000FFu));
  const std::string file = Layout(
      "<GUI Key='A' Caption='a'><GUI Type='Gui' Keyword='KW_PIC' Caption='first' Res='pool_red' Size='20,20' Offset='10,10'/></GUI>"
      "<GUI Key='B' Caption='b'><GUI Type='Gui' Keyword='KW_PIC2' Caption='second' Res='pool_blue' "
      "Size='30,10' Offset='100,50'/></GUI>");
  ControlLibrary lib;
  ASSERT_EQ(1, lib.Load(file.c_str(), "A", host_));
  GUI* first = lib.FindControl("KW_PIC");
  ASSERT_NE(nullptr, first);
  GUI* firstRoot = lib.GetRootBinder()->GetControl();
  first->SetAnimationAlpha(40, 0, -1);  // a fade its last use left half done
  ASSERT_EQ(1, lib.Unload());
  // Given back: whole, hidden, out of the tree.
  EXPECT_EQ(0, first->IsVisible());
  EXPECT_EQ(nullptr, first->GetParent());
  EXPECT_EQ(0, host_->GetChildCount());
  EXPECT_EQ(255, first->GetAnimationFrame(0)->alpha);
  EXPECT_EQ(2u, GetBinderFactory()->FreeCount(kGuiTypeGui));

  ASSERT_EQ(1, lib.Load(file.c_str(), "B", host_));
  GUI* second = lib.FindControl("KW_PIC2");
  // The picture went back before its root, so the new root is the old
  // picture and the new picture the old root.
  EXPECT_EQ(first, lib.GetRootBinder()->GetControl());
  EXPECT_EQ(firstRoot, second);
  EXPECT_EQ(first, host_->GetChildAt(0));
  EXPECT_STREQ("second", second->GetCaption());
  EXPECT_EQ(1, second->IsVisible());
  EXPECT_EQ(host_->GetChildAt(0), second->GetParent());
  EXPECT_EQ(30, second->GetWidth());
  EXPECT_EQ(10, second->GetHeight());
  Frame();
  auto pixelAt = [&](int32_t x, int32_t y) {
    uint32_t pixel = 0;
    return platform::headless::ReadPixel(wnd_.GetHwnd(), x, y, pixel) ? pixel : 0u;
  };
  EXPECT_EQ(0xFF0000FFu, pixelAt(115, 55));  // not blended with what lies below
  EXPECT_NE(0xFFFF0000u, pixelAt(15, 15));   // nothing of the first use
}

}  // namespace
