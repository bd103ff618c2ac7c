// The prop window and the prop tip on the data set's own layout and props:
// creation, placement under the prop bar, the tip's texts and place, the
// item cases' notifications, and a picture of both.
#include <cstdlib>
#include <string>

#include "framework/protocol/CommandTable.h"
#include "framework/room/GuiComponent.h"
#include "tests/framework/room/props/MatchSupport.h"
#include "ui/controls/PropCaseEx.h"
#include "ui/controls/uiForm.h"
#include "ui/controls/uiPropPanel.h"
#include "ui/controls/uiPropView.h"
#include "ui/controls/uiPushButton.h"

namespace props_test {
namespace {

// The framework on the data set itself (its layout, Layout.ini, props XML
// and icons), with the mouse where the test puts it.
class PropWindow : public RoomFixture {
protected:
    void SetUp() override
    {
        RoomFixture::SetUp();
        const char* data = std::getenv("VM_DATA_DIR");
        ASSERT_NE(nullptr, data);
        std::filesystem::create_directories(dir / "vellmora");
        dir.Write("vellmora/KEY", shell_test::LaunchBlock("127.0.0.1", "1"));
        setenv("VM_CMDLINE", "vellmora KEY", 1);
        SetBaseDir(data);
        framework = new RoomFramework(&callbacks, &link);
        framework->Create("游戏客户端主框架", 1024, 738, nullptr, 0);
        ASSERT_TRUE(host.Root()->AddChild(framework, 0, 0)) << log.Text();
        game = callbacks.made;
        SeatSelf();
        // Five owned props of the six the data set defines.
        Bytes body = Cat({U8(0), U32(100), U32(0), U32(0), U8(0), U8(5)});
        for (uint32_t id = 1; id <= 5; ++id)
            body = Cat({body, U32(id), U32(id * 2)});
        body = Cat({body, U8(0)});
        framework->OnPacketRespPlayerPropsData(body.data(), body.size());
    }
    ModuleWnd& Window(ModuleSlot slot) { return dynamic_cast<GuiComponent*>(framework->Modules().Slot(slot))->Window(); }
    std::string TipText(const char* keyword)
    {
        auto* control = dynamic_cast<uiTextCtrl*>(framework->FindControl("PT", keyword));
        return control != nullptr ? control->GetText() : "<none>";
    }
};

TEST_F(PropWindow, DropsDownRightAlignedUnderTheBarWithEveryProp)
{
    auto* view = dynamic_cast<uiPropView*>(framework->FindControl("", "KW_PROP_VIEW"));
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(6u, view->GetItems().size());
    EXPECT_EQ(1, view->GetItems()[0].itemId);
    EXPECT_EQ(2u, view->GetItems()[0].count);
    EXPECT_EQ(0u, view->GetItems()[5].count);

    ASSERT_EQ(1, framework->ShowPropWindow(1));
    EXPECT_TRUE(Window(kModuleProps).IsVisible());
    auto* button = dynamic_cast<uiPushButton*>(framework->FindControl("PR", "KW_PROP_PUSH_BUTTON"));
    ASSERT_NE(nullptr, button);
    EXPECT_EQ(1, button->GetChecked());
    auto* panel = dynamic_cast<uiPropPanel*>(framework->FindControl("PR", "KW_PROP_PANEL"));
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(6u, panel->GetItems().size());
    GUI* bar = framework->FindControl("", "KW_PROP_BAR");
    GUI* root = Window(kModuleProps).Root();
    EXPECT_EQ(bar->GetWindowX() + bar->GetWidth(), root->GetWindowX() + root->GetWidth());
    EXPECT_EQ(bar->GetWindowY() + bar->GetHeight(), root->GetWindowY());

    // Hidden, a resize moves it without showing it.
    framework->ShowPropWindow(0);
    EXPECT_FALSE(Window(kModuleProps).IsVisible());
    EXPECT_EQ(1, framework->PlacePropWindow());
    EXPECT_FALSE(Window(kModuleProps).IsVisible());
}

TEST_F(PropWindow, TipTextsByDefinitionAndPrice)
{
    framework->mouse = {100, 100};
    struct Case {
        int32_t id;
        int answer;
        const char* name;
        const char* hint;
        const char* award;
        const char* price;
        const char* vip;
    };
    // 1 owned with two prices; 3 with a one-part config (the award is set,
    // the prices keep what they had); 6 without a price entry.
    const Case cases[] = {
        {1, 1, "红宝石", "(点击图标使用)", "赠送10点经验", "10", "8"},
        {3, 0, "翡翠", "(点击图标使用)", "赠送50点经验", "10", "8"},
        {6, 1, "青玉", "(点击图标购买)", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(1, framework->ShowPropTip(1));
        EXPECT_EQ(c.answer, framework->FillPropTip(c.id));
        EXPECT_EQ(c.name, TipText("KW_PROP_TIP_NAME"));
        EXPECT_EQ(c.hint, TipText("KW_PROP_TIP_HINT"));
        EXPECT_EQ(c.award, TipText("KW_PROP_TIP_AWARD"));
        EXPECT_EQ(c.price, TipText("KW_PROP_TIP_PRICE"));
        EXPECT_EQ(c.vip, TipText("KW_PROP_TIP_VIP_PRICE"));
    }
    // A prop without definition keeps the three texts.
    EXPECT_EQ(1, framework->FillPropTip(77));
    EXPECT_EQ("青玉", TipText("KW_PROP_TIP_NAME"));
}

TEST_F(PropWindow, PricePartsInTheOtherOrderSetNeither)
{
    const std::string xml = R"(<props><propses><props id="9" name="n"/></propses>
      <propslist><props propsid="9" price="1" config="vipprice=3;price=4"/>
      <props propsid="10" price="1" config="price;vipprice"/></propslist></props>)";
    ASSERT_EQ(1, framework->Items().LoadPropsText(xml.data(), xml.size()));
    framework->ShowPropTip(1);
    framework->FillPropTip(1);
    EXPECT_EQ(1, framework->FillPropTip(9));
    EXPECT_EQ("10", TipText("KW_PROP_TIP_PRICE"));
    EXPECT_EQ("8", TipText("KW_PROP_TIP_VIP_PRICE"));
    // Parts without "=" have no value: the texts stay.
    EXPECT_EQ(1, framework->FillPropTip(10));
    EXPECT_EQ("10", TipText("KW_PROP_TIP_PRICE"));
}

TEST_F(PropWindow, TipStaysInsideTheRightEdge)
{
    struct Case {
        int32_t mouseX;
        int32_t left;
    };
    // The tip is 220 wide in a framework 1024 wide.
    const Case cases[] = {{100, 110}, {794, 804}, {795, 804}, {1000, 804}};
    for (const Case& c : cases) {
        framework->mouse = {c.mouseX, 50};
        framework->ShowPropTip(1);
        GUI* root = Window(kModulePropTip).Root();
        EXPECT_EQ(c.left, root->GetX()) << c.mouseX;
        EXPECT_EQ(86, root->GetY());
        EXPECT_EQ(220, root->GetWidth());
    }
}

TEST_F(PropWindow, CaseNotifications)
{
    ASSERT_EQ(1, framework->ShowPropWindow(1));
    framework->mouse = {300, 300};
    EXPECT_EQ(1, framework->OnPropWindowMessage(static_cast<int32_t>(kItemHover), 2));
    EXPECT_TRUE(Window(kModulePropTip).IsVisible());
    EXPECT_EQ("蓝宝石", TipText("KW_PROP_TIP_NAME"));
    EXPECT_EQ(1, framework->OnPropWindowMessage(static_cast<int32_t>(kItemLeave), 2));
    EXPECT_FALSE(Window(kModulePropTip).IsVisible());
    EXPECT_EQ(1, framework->OnPropWindowMessage(static_cast<int32_t>(kItemEnter), 2));
    EXPECT_EQ(1, framework->OnPropWindowMessage(1234, 2));

    // A click resets the cases, hides the tip and uses the prop on oneself.
    auto* form = dynamic_cast<uiForm*>(framework->FindControl("PR", "KW_FORM_VIEW_FORM"));
    ASSERT_NE(nullptr, form);
    ASSERT_GT(form->GetItemCount(), 0u);
    auto* first = dynamic_cast<PropCaseEx*>(form->GetItem(0));
    ASSERT_NE(nullptr, first);
    first->SetStateFrame(2);
    framework->ShowPropTip(1);
    link->sent.clear();
    EXPECT_EQ(1, framework->OnPropWindowMessage(static_cast<int32_t>(kItemClick), 2));
    EXPECT_EQ(0, first->GetBack()->GetCurrentFrameIndex());
    EXPECT_FALSE(Window(kModulePropTip).IsVisible());
    const auto sent = Sent(CMDT_GAME_REQPLAYERPROPS);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(Cat({U32(0), U32(0), U32(2), U32(kOwnBid), U32(kOwnNid), U64(0), U32(4), U8(0), U8(0)}), sent[0]);
}

TEST_F(PropWindow, PictureOfTheWindowAndTheTip)
{
    ASSERT_EQ(1, framework->ShowPropWindow(1));
    framework->mouse = {560, 200};
    framework->ShowPropTipFor(1);
    host.RunFrames(4);
    const std::string shot = std::filesystem::current_path().string() + "/props_match_window.png";
    ASSERT_TRUE(host.SavePng(shot));
    // The first case of the window shows the red icon of prop 1.
    auto* form = dynamic_cast<uiForm*>(framework->FindControl("PR", "KW_FORM_VIEW_FORM"));
    GUI* first = form->GetItem(0);
    const uint32_t icon = host.PixelAt(first->GetWindowX() + 12, first->GetWindowY() + 22);
    EXPECT_GT((icon >> 16) & 0xFF, 0x90u) << std::hex << icon;
    EXPECT_LT((icon >> 8) & 0xFF, 0x80u) << std::hex << icon;
    // The tip's price line holds red text.
    GUI* price = framework->FindControl("PT", "KW_PROP_TIP_PRICE");
    int red = 0;
    for (int32_t y = 0; y < price->GetHeight(); ++y)
        for (int32_t x = 0; x < price->GetWidth(); ++x) {
            const uint32_t p = host.PixelAt(price->GetWindowX() + x, price->GetWindowY() + y);
            red += ((p >> 16) & 0xFF) > 0x90 && ((p >> 8) & 0xFF) < 0x70 ? 1 : 0;
        }
    EXPECT_GT(red, 4);
}

} // namespace
} // namespace props_test
