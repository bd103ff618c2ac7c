// The two factories: record pools by the type a record was made for, first
// in first out, clean hand-outs, recursive give-back, reference counts, and
// the give-back of bound controls.
#include <gtest/gtest.h>

#include "tests/ui/binding/BindingFixture.h"
#include "ui/binding/BinderFactory.h"
#include "ui/binding/CfgGui.h"
#include "ui/binding/ControlLibrary.h"
#include "ui/binding/GuiBinder.h"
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

TEST_F(Factories, ABoundControlGivenBackIsHiddenOpaqueAndDetached) {
  GUI parent;
  ASSERT_EQ(1, parent.Create("parent", 100, 100, nullptr, 0));
  GuiBinder* binder = CreateBinder(kGuiTypeGui);
  GUI* control = binder->GetControl();
  ASSERT_EQ(1, control->Create("c", 10, 10, nullptr, 0));
  ASSERT_EQ(1, parent.AddChild(control, 0, 0));
  EXPECT_EQ(1, DestroyBinder(binder));
  EXPECT_EQ(nullptr, control->GetParent());
  EXPECT_EQ(0, control->IsVisible());
  EXPECT_EQ(0, parent.GetChildCount());
  // Deleted by the parent's queue; one never added waits in the factory's.
  GuiBinder* loose = CreateBinder(kGuiTypeTextCtrl);
  EXPECT_EQ(1, DestroyBinder(loose));
  EXPECT_EQ(1u, GetBinderFactory()->PendingDeletes());
  GuiBinder* next = CreateBinder(kGuiTypeGui);
  EXPECT_EQ(0u, GetBinderFactory()->PendingDeletes());
  EXPECT_EQ(1, DestroyBinder(next));  // the factory's end deletes it
}

}  // namespace
