// The framework's props services: the buying check of a use, the use on a
// player, the replies written into the store and the library, and the item
// library's start-up from Layout.ini.
#include <string>

#include "framework/protocol/CommandTable.h"
#include "tests/framework/room/props/PropsMatchSupport.h"
#include "ui/controls/uiPropView.h"

namespace props_test {
namespace {

// Five cases of 40 pixels stand 44 apart, so the last ends at 176 + 40 = 216, inside the view's
// 230. The layout has a KW_PROP_CASE_6 but no KW_PROP_CASE_5; the start-up test needs this gap to
// see where the search for cases ends.
std::string PropViewLayout()
{
    std::string cases;
    for (int i = 0; i < 5; ++i)
        cases += "<GUI Type=\"PropCase\" Keyword=\"KW_PROP_CASE_" + std::to_string(i) +
                 "\" Caption=\"case\" Size=\"40,40\" Offset=\"" + std::to_string(44 * i) + ",0\"/>";
    return R"(<Layout>
  <GUI Key="KW_FRAMEWORK" Type="Gui" Caption="frame" Offset="0,0" EndOffset="0,0">
    <GUI Type="Gui" Keyword="KW_GAME_VIEW" Caption="view place" Offset="4,34" EndOffset="-204,-104"/>
    <GUI Type="PropView" Keyword="KW_PROP_VIEW" Caption="items" Size="230,44" Offset="10,650" CaseCnt="5">)" +
           cases + R"(</GUI>
    <GUI Type="Gui" Keyword="KW_PROP_CASE_6" Caption="spare" Size="10,10" Offset="500,650"/>
  </GUI>
  <GUI Key="KW_GAME_VIEW" Type="Gui" Caption="view" Offset="0,0" EndOffset="0,0">
    <GUI Type="Gui" Keyword="KW_GAME_AREA" Caption="area" Offset="0,0" EndOffset="0,0"/>
  </GUI>
</Layout>)";
}

// Each price entry has the id 100 + propsid, which the buying check relies on when it works out
// the expected item id. Only prop 5 has a usable price: 6 costs nothing, 7 has a letter O in place
// of the zero, and 8 is negative and has no definition. Prop 9, used in a test row, is in neither
// list.
const char kPropsXml[] = R"(<root>
  <propses><props id="5" name="five"/><props id="6" name="six"/><props id="7" name="seven"/></propses>
  <propslist>
    <props id="105" propsid="5" price="10"/>
    <props id="106" propsid="6" price="0"/>
    <props id="107" propsid="7" price="1O"/>
    <props id="108" propsid="8" price="-3"/>
  </propslist>
</root>)";

class PropsServices : public RoomFixture {
protected:
    // The icon folder, Layout.ini and the XML must be in place before Start, because the library
    // is loaded while the framework starts. The room stays empty, so a test that needs the own
    // player calls SeatSelf itself.
    void SetUp() override
    {
        RoomFixture::SetUp();
        std::filesystem::create_directories(dir / "Icons");
        dir.Write("Layout.ini", "[PROPS]\nPathRes=Icons\nPathXml=props.xml\n");
        dir.Write("props.xml", kPropsXml);
        ASSERT_TRUE(Start(PropViewLayout())) << log.Text();
    }

    // The own props data: ingots and (id, count) pairs.
    void OwnProps(uint32_t ingots, std::initializer_list<std::pair<uint32_t, uint32_t>> owned)
    {
        // The body has an empty attribute list, the owned pairs and an empty timed list. It goes
        // straight to the packet handler, which throws for more than 99 pairs.
        Bytes body = Cat({U8(0), U32(ingots), U32(0), U32(0), U8(0), U8(static_cast<uint8_t>(owned.size()))});
        for (const auto& [id, count] : owned)
            body = Cat({body, U32(id), U32(count)});
        body = Cat({body, U8(0)});
        framework->OnPacketRespPlayerPropsData(body.data(), body.size());
    }
};

TEST_F(PropsServices, StartUpLoadsTheLibraryAndGivesTheCasesTheHandCursor)
{
    EXPECT_EQ(3u, framework->Items().DefinitionCount());
    const CursorHandle hand = platform::LoadSystemCursor(platform::kCursorHand);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(hand, framework->FindControl("", ("KW_PROP_CASE_" + std::to_string(i)).c_str())->GetCursor()) << i;
    // The search stops at the first missing index.
    EXPECT_NE(hand, framework->FindControl("", "KW_PROP_CASE_6")->GetCursor());
    auto* view = dynamic_cast<uiPropView*>(framework->FindControl("", "KW_PROP_VIEW"));
    ASSERT_NE(nullptr, view);
    // The view gets one item per definition, so three here, although it has five cases.
    EXPECT_EQ(3u, view->GetItems().size());

    // Without the icon folder nothing below it happens.
    dir.Write("Layout.ini", "[PROPS]\nPathRes=Missing\nPathXml=props.xml\n");
    // Cleared so that the message found below can only come from this second initialisation.
    log.Clear();
    EXPECT_EQ(0, framework->InitItemLibrary());
    EXPECT_TRUE(log.Has("Can't init item library!"));
}

TEST_F(PropsServices, UsePropsBuyingCheck)
{
    // sentOwned is the owned count the request must carry; the wanted number is not sent. A null
    // line means that no chat line may appear.
    struct Case {
        const char* name;
        uint32_t propId, owned, wanted, ingots;
        int answer;
        uint32_t sentOwned;
        const char* line;
    };
    // Prop 5 costs 10. With 2 owned and 5 wanted, three are to be bought: 30 ingots cover them, 29
    // cover two, and 9 cover none, yet the request still goes because of the 2 owned. With none
    // owned, 9 ingots stop it. The last row shows that a price is needed even when the 5 owned
    // would cover the 1 wanted.
    const Case cases[] = {
        {"wanted not above owned", 5, 3, 3, 0, 1, 3, nullptr},
        {"partly affordable", 5, 0, 3, 25, 1, 0, "您已经用光了你所有的元宝了！"},
        {"exactly affordable", 5, 0, 3, 30, 1, 0, nullptr},
        {"nothing affordable", 5, 0, 3, 9, 0, 0, "您已经没有足够的元宝购买这个道具了！"},
        // What is owned counts towards the wanted number: only the rest is bought.
        {"owned plus exactly affordable", 5, 2, 5, 30, 1, 2, nullptr},
        {"owned plus partly affordable", 5, 2, 5, 29, 1, 2, "您已经用光了你所有的元宝了！"},
        {"owned and none affordable", 5, 2, 5, 9, 1, 2, "您已经用光了你所有的元宝了！"},
        {"wanted 0", 5, 0, 0, 100, 0, 0, nullptr},
        {"price 0", 6, 0, 1, 100, 0, 0, nullptr},
        {"price not a number", 7, 0, 1, 100, 0, 0, nullptr},
        {"negative price", 8, 0, 1, 100, 0, 0, nullptr},
        {"no price entry", 9, 5, 1, 100, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The own player is not seated, so these counts reach the library but not the store; the
        // check has to work from the library.
        OwnProps(c.ingots, {{c.propId, c.owned}});
        link->sent.clear();
        framework->chatLines.clear();
        // With an empty target text the request names the player by the two numbers given here, as
        // "areaid=3;numid=4;".
        EXPECT_EQ(c.answer, framework->UseProps(c.propId, c.wanted, 3, 4, ""));
        const auto sent = Sent(CMDT_REQUSEPROPS);
        ASSERT_EQ(c.answer == 1 ? 1u : 0u, sent.size());
        if (c.answer == 1) {
            const uint32_t itemId = 100 + c.propId;
            EXPECT_EQ(Cat({U32(c.propId), U32(c.sentOwned), Short("areaid=3;numid=4;"), U32(itemId)}), sent[0]);
        }
        EXPECT_EQ(c.line != nullptr ? 1u : 0u, framework->chatLines.size());
        if (c.line != nullptr && !framework->chatLines.empty()) {
            EXPECT_EQ(c.line, framework->chatLines[0]);
        }
    }
    EXPECT_TRUE(log.Has("props 6 has no usable price"));
    // A given target text goes as it is; one that does not fit the request
    // is not sent.
    OwnProps(0, {{5, 9}});
    link->sent.clear();
    EXPECT_EQ(1, framework->UseProps(5, 1, 0, 0, "to=me"));
    EXPECT_EQ(Cat({U32(5), U32(9), Short("to=me"), U32(105)}), Sent(CMDT_REQUSEPROPS).at(0));
    link->sent.clear();
    // 501 bytes is the longest target UseProps accepts, two fewer than WriteUsePropsRequest itself
    // allows. The body is then 4 + 4 + 3 + 501 + 4 = 516 bytes.
    EXPECT_EQ(1, framework->UseProps(5, 1, 0, 0, std::string(501, 'x').c_str()));
    EXPECT_EQ(516u, Sent(CMDT_REQUSEPROPS).at(0).size());
    EXPECT_EQ(0, framework->UseProps(5, 1, 0, 0, std::string(502, 'x').c_str()));
    // The sent list was not cleared after the 501-byte request, so a count of one means that the
    // 502-byte one added nothing.
    EXPECT_EQ(1u, Sent(CMDT_REQUSEPROPS).size());
    EXPECT_TRUE(log.Has("the target text of 502 bytes does not fit"));
    EXPECT_TRUE(log.Has("UseProps[Name:, PropID:5, PropCount:9]!"));
}

TEST_F(PropsServices, UsePropsOnPlayerModesByType)
{
    framework->room.push_back({11, 12, 0xABCDEF0012345678ull, 2});
    OwnProps(0, {{5, 2}});
    struct Case {
        uint32_t wanted, type;
        int answer;
        uint8_t mode;
    };
    // Type 0 gives mode 0 and type 2 gives mode 2. Type 1 depends on the 2 owned: wanting 2 is
    // covered and gives mode 1, wanting 3 is not and gives mode 2. Type 3 is refused.
    const Case cases[] = {{1, 0, 1, 0}, {2, 1, 1, 1}, {3, 1, 1, 2}, {1, 2, 1, 2}, {1, 3, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " wanted " << c.wanted);
        link->sent.clear();
        EXPECT_EQ(c.answer, framework->UsePropsOnPlayer(11, 12, 5, c.wanted, c.type));
        const auto sent = Sent(CMDT_GAME_REQPLAYERPROPS);
        ASSERT_EQ(c.answer == 1 ? 1u : 0u, sent.size());
        if (c.answer == 1) {
            // The first field is 0, never a window address.
            EXPECT_EQ(Cat({U32(0), U32(0), U32(5), U32(12), U32(11), U64(0xABCDEF0012345678ull), U32(2), U8(c.mode),
                           U8(0)}),
                      sent[0]);
        }
    }
    // An unknown target sends nothing.
    EXPECT_EQ(0, framework->UsePropsOnPlayer(99, 12, 5, 1, 0));
}

TEST_F(PropsServices, RepliesFillTheStoreOnlyOnceTheOwnPlayerIsKnown)
{
    // Own player unknown: the library gets the data, the store does not.
    OwnProps(50, {{5, 2}});
    EXPECT_EQ(2u, framework->Items().GetOwnedCount(5));
    EXPECT_EQ(nullptr, framework->Props().Find(kOwnNid, kOwnBid));
    EXPECT_EQ(0, framework->RefreshOwnProps());

    SeatSelf();
    // Prop 5 appears twice, with 2 and 4 pieces. GetOwnedCount answers with the first entry, 2,
    // and not with the sum of 6.
    OwnProps(50, {{5, 2}, {6, 1}, {5, 4}});
    ASSERT_NE(nullptr, framework->Props().Find(kOwnNid, kOwnBid));
    // A failed use changes nothing and prints nothing.
    const Bytes failed = Cat({U8(1), U32(5), U32(1), U32(10), Short("no")});
    framework->OnPacketRespUseProps(failed.data(), failed.size());
    EXPECT_TRUE(framework->chatLines.empty());
    EXPECT_EQ(2u, framework->Items().GetOwnedCount(5));
    // A use of a doubled id lowers both entries and the balance.
    const Bytes used = Cat({U8(0), U32(5), U32(1), U32(10), Short("")});
    framework->OnPacketRespUseProps(used.data(), used.size());
    ASSERT_EQ(1u, framework->chatLines.size());
    EXPECT_EQ("成功使用道具:five", framework->chatLines[0]);
    const PropsStoreEntry* entry = framework->Props().Find(kOwnNid, kOwnBid);
    EXPECT_EQ(1u, entry->ownedCounts[0]);
    EXPECT_EQ(3u, entry->ownedCounts[2]);
    EXPECT_EQ(40u, framework->Items().GetOwnProps().ingots);
    EXPECT_EQ(1u, framework->Items().GetOwnedCount(5));
    // A prop without definition prints an empty name.
    const Bytes unknown = Cat({U8(0), U32(77), U32(1), U32(0), Short("")});
    framework->OnPacketRespUseProps(unknown.data(), unknown.size());
    EXPECT_EQ("成功使用道具:", framework->chatLines.back());

    // A list over its room is refused before anything changes; the next
    // valid packet applies.
    Bytes tooMany = Cat({U8(0), U32(1), U32(0), U32(0), U8(0), U8(100)});
    for (int i = 0; i < 100; ++i)
        tooMany = Cat({tooMany, U32(5), U32(9)});
    tooMany = Cat({tooMany, U8(0)});
    EXPECT_THROW(framework->OnPacketRespPlayerPropsData(tooMany.data(), tooMany.size()), agproexception);
    EXPECT_EQ(40u, framework->Props().Find(kOwnNid, kOwnBid)->ingots);
    EXPECT_EQ(1u, framework->Items().GetOwnedCount(5));
    OwnProps(60, {{5, 8}});
    EXPECT_EQ(8u, framework->Items().GetOwnedCount(5));
    EXPECT_EQ(60u, framework->Props().Find(kOwnNid, kOwnBid)->ingots);

    // The use notice goes to the game with its six values and text.
    const Bytes hint = Cat({U32(1), U32(2), U32(3), U32(4), U32(5), U32(6), Short("gift")});
    // PropsGame copies the text during the call, so it can still be compared once the handler has
    // returned.
    framework->OnPacketHintUseProps(hint.data(), hint.size());
    ASSERT_EQ(1u, game->gifts.size());
    EXPECT_EQ((std::vector<intptr_t>{1, 2, 3, 4, 5, 6}), game->gifts[0].first);
    EXPECT_EQ("gift", game->gifts[0].second);
}

TEST_F(PropsServices, RequestsForDataAndTheBugle)
{
    EXPECT_GT(framework->RequestPropsData(), 0);
    EXPECT_EQ(U32(0), Sent(CMDT_REQPLAYERPROPSDATA).at(0));
    // Without the own player in the room there is no one to use the bugle on, and the call answers
    // 0.
    EXPECT_EQ(0, framework->UseBugle());
    SeatSelf(1, 5);
    EXPECT_EQ(1, framework->UseBugle());
    const Bytes body = Sent(CMDT_GAME_REQPLAYERPROPS).at(0);
    // The bugle is sent as prop 301 with mode 2 on the own player. The field after the 64-bit id,
    // where UsePropsOnPlayer puts the target's seat, is 0 here; seating the player at 1 makes that
    // difference visible.
    EXPECT_EQ(Cat({U32(0), U32(0), U32(301), U32(kOwnBid), U32(kOwnNid), U64(5), U32(0), U8(2), U8(0)}), body);
}

} // namespace
} // namespace props_test
