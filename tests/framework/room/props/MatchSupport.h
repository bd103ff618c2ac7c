/*
 * Starts a frame that holds the tournament's controls, lets a test feed it message bodies, and
 * reads the outcome back from the controls. Setup first starts the frame from a layout string,
 * then adds the match list and hands its pointer to the framework. Player and Hint encode their
 * arguments and call the framework's packet handlers directly, with no link in between. Tests call
 * FlushMatchUserList between feeding players and reading rows. The readers look a control up by
 * keyword at each call, while the row readers go through the one shared list pointer.
 */
#pragma once
// The tournament tests' bed: a frame layout with every control of the
// tournament panel, a match list made in code, and helpers that build the
// tournament's bodies and read the controls back.
#include <string>
#include <vector>

#include "engine/gui/uiTextCtrl.h"
#include "tests/framework/room/props/PropsMatchSupport.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/ListItemContainer.h"
#include "ui/controls/uiListView.h"
#include "ui/controls/uiMessageBox.h"
#include "ui/controls/uiMovingText.h"
#include "ui/controls/uiNumber.h"
#include "ui/controls/uiPushButton.h"

namespace props_test {

// Builds the XML in three strings, the plain controls and the texts of the two result panels, and
// joins them into one layout at the end. A keyword missing here makes FindControl fail in the
// tests that use it.
inline std::string MatchLayout()
{
    std::string controls;
    int y = 40;
    // Captures by reference, so each call appends to controls and moves y on. The first control
    // lands at 10,40, the next at 10,52; the step of 12 is the height of the text controls.
    const auto add = [&](const std::string& type, const std::string& keyword, const std::string& extra) {
        controls += "<GUI Type=\"" + type + "\" Keyword=\"" + keyword + "\" Caption=\"c\" Offset=\"10," +
                    std::to_string(y) + "\" " + extra + "/>\n";
        y += 12;
    };
    const std::string text = "Size=\"200,12\" AutoSize=\"0\"";
    const std::string number = std::string("Res=\"") + kResDigits + "\" Size=\"0,0\" Render=\"0\"";
    const std::string button = std::string("Res=\"") + kResButton + "\" Size=\"0,0\" Render=\"0\"";
    add("MovingText", "KW_MATCH_MOVING_TEXT", "Size=\"300,20\"");
    for (const char* keyword : {"KW_MATCH_RANK", "KW_MATCH_PLAYER_COUNT", "KW_MATCH_TURN_COUNT"})
        add("Number", keyword, number);
    for (const char* keyword : {"KW_MATCH_TURN_COUNT_TEXT", "KW_MATCH_TURN_NAME_TEXT", "KW_MATCH_OUT_NAME_TEXT",
                                "KW_MATCH_OUT_RULE_TEXT", "KW_MATCH_INFO1", "KW_MATCH_INFO2", "KW_MATCH_PROM_COUNT",
                                "KW_MATCH_SCORE_COUNT"})
        add("TextCtrl", keyword, text + " Render=\"0\"");
    add("Gui", "KW_MATCH_INFO", "Size=\"10,10\" Render=\"0\"");
    // Radio makes the three round buttons one group, so checking one unchecks the others and
    // CheckedRoundButton can expect a single name.
    for (const char* keyword : {"KW_MATCH_TURN_BTN_HAIXUAN", "KW_MATCH_TURN_BTN_FUSAI", "KW_MATCH_TURN_BTN_JUESAI"})
        add("PushButton", keyword, button + " Radio=\"1\"");
    for (const char* keyword :
         {"KW_BTN_MATCH_SIGN_UP", "KW_MATCH_BTN_JI_XU", "KW_MATCH_BTN_BU_CHONG", "KW_MATCH_BTN_LI_KAI",
          "KW_BTN_START_GAME", "KW_BTN_CHANGE_SEAT"})
        add("Button", keyword, button);
    add("TextClock", "KW_MATCH_TIME", text);
    // As the data set's: the rest counts down, hidden until it starts.
    add("TextClock", "KW_MATCH_REST_TIME", text + " Asc=\"0\" Render=\"0\"");
    std::string diploma, failure;
    for (const char* keyword :
         {"KW_MATCH_DIPLOMA_NICKNAME", "KW_MATCH_DIPLOMA_MATCHNAME", "KW_MATCH_DIPLOMA_RANK", "KW_MATCH_DIPLOMA_PRIZE_0",
          "KW_MATCH_DIPLOMA_PRIZE_1", "KW_MATCH_DIPLOMA_PRIZE_2", "KW_MATCH_DIPLOMA_YEAR", "KW_MATCH_DIPLOMA_MONTH",
          "KW_MATCH_DIPLOMA_DAY"})
        diploma += std::string("<GUI Type=\"TextCtrl\" Keyword=\"") + keyword + "\" Caption=\"c\" " + text + "/>";
    for (const char* keyword :
         {"KW_MATCH_FAILURE_RANK", "KW_MATCH_FAILURE_PRIZE_0", "KW_MATCH_FAILURE_PRIZE_1", "KW_MATCH_FAILURE_PRIZE_2"})
        failure += std::string("<GUI Type=\"TextCtrl\" Keyword=\"") + keyword + "\" Caption=\"c\" " + text + "/>";
    // The plain controls, the message box and both result panels are siblings under KW_FRAMEWORK.
    // Keep them so: the tests for what is in front compare child positions under one parent, and a
    // control of another parent never counts as in front.
    return R"(<Layout>
  <GUI Key="KW_FRAMEWORK" Type="Gui" Caption="frame" Offset="0,0" EndOffset="0,0">
    <GUI Type="Gui" Keyword="KW_GAME_VIEW" Caption="view place" Offset="600,34" EndOffset="-4,-4"/>
)" + controls +
           R"(    <GUI Type="MessageBox" Keyword="KW_MATCH_NORMAL" Caption="box" Size="200,60" Offset="300,400" Render="0">
      <GUI Type="TextCtrl" Keyword="KW_MATCH_NORMAL_TEXT" Caption="c" Size="180,12" AutoSize="0"/>
    </GUI>
    <GUI Type="Gui" Keyword="KW_MATCH_DIPLOMA" Caption="diploma" Size="200,200" Offset="300,500" Render="0">)" +
           diploma + R"(</GUI>
    <GUI Type="Gui" Keyword="KW_MATCH_FAILURE" Caption="failure" Size="200,200" Offset="300,500" Render="0">)" +
           failure + R"(</GUI>
  </GUI>
  <GUI Key="KW_GAME_VIEW" Type="Gui" Caption="view" Offset="0,0" EndOffset="0,0">
    <GUI Type="Gui" Keyword="KW_GAME_AREA" Caption="area" Offset="0,0" EndOffset="0,0"/>
  </GUI>
</Layout>)";
}

// The columns of the match list.
inline constexpr const char kMatchColumns[] =
    "PM'名次'30,NC'昵称'60,SX'性别'30,JY'经验'30,JF'积分'30,SR'收入'30,WN'胜'30,LS'负'30,PC'平'30,ES'逃'30,"
    "CT'终端'40";

// Empty row callbacks: a click on a row does nothing in these tests.
class MatchList : public uiListView {
public:
    void OnRowClick(const char*) override {}
    void OnRowRightClick(const char*) override {}
};

class MatchFixture : public RoomFixture {
protected:
    void SetUp() override
    {
        // The base setup must come first and the list last, because AttachList adds to the frame
        // that Start brings up. A failed start ends SetUp here, with the log as its message, and
        // list stays null.
        RoomFixture::SetUp();
        ASSERT_TRUE(Start(MatchLayout())) << log.Text();
        AttachList();
    }
    // The match list, made in code and placed in the frame.
    void AttachList()
    {
        ListViewStyle style;
        style.ResLeft = style.ResMiddle = style.ResRight = kResListHead;
        style.ResHor = kResScrollBarH;
        style.ResVer = kResScrollBarV;
        style.HeadCols = kMatchColumns;
        list = new MatchList;
        // The style is set before Create. A failed assertion leaves only this helper, not the
        // test, so the framework gets the list pointer only after every step has succeeded.
        ASSERT_EQ(1, list->SetStyle(&style));
        ASSERT_EQ(1, list->Create("match list", 400, 300, nullptr, 0));
        ASSERT_TRUE(framework->AddChild(list, 600, 400));
        framework->matchList = list;
    }

    // The order and width of the fields are the wire format, so an added or moved field shifts all
    // that follow. The fixed numbers differ so that a swapped column shows: a row of rank 5 reads
    // 11, 12, 13, -1, 2, 3, 4, where -1 is the 0xFFFF read as a signed 16-bit value. A present of
    // 0 removes the user instead of adding it.
    static Bytes PlayerBody(uint32_t bid, uint32_t nid, const std::string& name, int32_t rank, uint16_t present = 1,
                            uint8_t clientType = 0)
    {
        return Cat({U32(bid), U32(nid), Short(name), Short("second"), U8('1'), U32(11), U32(12), U32(13), U16(0xFFFF),
                    U16(2), U16(3), U16(4), U8(clientType), U32(0), U32(static_cast<uint32_t>(rank)), U32(0), U32(0),
                    U16(present), U16(0)});
    }
    void Player(uint32_t bid, uint32_t nid, const std::string& name, int32_t rank, uint16_t present = 1,
                uint8_t clientType = 0)
    {
        const Bytes body = PlayerBody(bid, nid, name, rank, present, clientType);
        framework->OnPacketMatchPlayerInfo(body.data(), body.size());
    }
    // The text goes last, after six 32-bit fields; the first two are zero in these tests.
    void Hint(uint32_t type, uint32_t subCode, uint32_t autoClose, uint32_t seconds, const std::string& text)
    {
        const Bytes body = Cat({U32(0), U32(0), U32(type), U32(subCode), U32(autoClose), U32(seconds), Short(text)});
        framework->OnPacketMatchHint(body.data(), body.size());
    }

    // Keys come in display order, so this checks sorting too. A key is the 64-bit id in decimal,
    // bid in the high half and nid in the low: bid 1 with nid 0x80000001 gives 6442450945.
    std::vector<std::string> RowKeys()
    {
        std::vector<std::string> keys;
        ListItemContainer* rows = list->GetList();
        for (int32_t i = 0; i < rows->GetRowCount(); ++i)
            keys.emplace_back(list->GetRowKey(rows->GetRowAt(i)));
        return keys;
    }
    // Row and column count from 0 and must exist, as the cell is dereferenced directly. Column 10
    // is the last of the eleven, CT.
    std::string Cell(size_t row, int32_t column)
    {
        ListItemContainer* rows = list->GetList();
        return rows->GetCell(rows->GetRowAt(static_cast<int32_t>(row)), column)->text;
    }
    std::string RowText(size_t row)
    {
        std::string line;
        for (int32_t c = 0; c < list->GetList()->GetColumnCount(); ++c)
            line += (c != 0 ? "|" : "") + Cell(row, c);
        return line;
    }
    // The digits a number control shows.
    std::string NumberText(const char* keyword)
    {
        auto* number = dynamic_cast<uiNumber*>(framework->FindControl("", keyword));
        std::string digits;
        // A missing control skips the loop and gives an empty string, the same as a number with no
        // visible digit.
        for (int i = 0; number != nullptr && i < uiNumber::kSpriteCount; ++i) {
            GUI* sprite = number->GetSprite(i);
            // The remainder drops the style and leaves the digit: the fourth frame of any style
            // gives 3.
            if (sprite != nullptr && sprite->IsVisible())
                digits += static_cast<char>('0' + sprite->GetCurrentFrameIndex() % uiNumber::kFramesPerStyle);
        }
        return digits;
    }
    std::string Text(const char* keyword)
    {
        auto* control = dynamic_cast<uiTextCtrl*>(framework->FindControl("", keyword));
        // A missing control or one of another type gives a marker, so it can't pass for an empty
        // text.
        return control != nullptr ? control->GetText() : "<none>";
    }
    uiMessageBox* MessageBox() { return dynamic_cast<uiMessageBox*>(framework->FindControl("", "KW_MATCH_NORMAL")); }
    uiPushButton* RoundButton(const char* name)
    {
        return dynamic_cast<uiPushButton*>(framework->FindControl("", (std::string("KW_MATCH_TURN_BTN_") + name).c_str()));
    }
    // Names are joined, so two checked buttons would give a string that matches no single name;
    // none checked gives an empty one. All three buttons must be in the layout.
    std::string CheckedRoundButton()
    {
        std::string checked;
        for (const char* name : {"HAIXUAN", "FUSAI", "JUESAI"})
            if (RoundButton(name)->GetChecked())
                checked += name;
        return checked;
    }

    // Null until AttachList runs; the same object as the framework's matchList.
    MatchList* list = nullptr;
};

} // namespace props_test
