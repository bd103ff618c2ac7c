// A chat flood on the program with the web engine: a scripted player writes
// 2 000 chat lines at once. The client takes them all without letting its
// inbound queue fill - the link holds - shows the last one, and a line the
// person types afterwards goes to the server and comes back.
#include <gtest/gtest.h>

#include "tests/e2e/PlayTableTest.h"
#include "tests/e2e/TranscriptFields.h"
#include "tests/framework/shell/ProgramRun.h"

namespace {

using e2e_test::ScreenDump;
using e2e_test::U;

class ChatFloodTest : public e2e_test::PlayTableTest {};

TEST_F(ChatFloodTest, TwoThousandLinesAtOnceKeepTheLink)
{
    // The person does not play; the scripted seats wait for its turn.
    ASSERT_TRUE(StartPlay("FLOODKEY", {"--seed", "5", "--pace", "0.3", "--turn-seconds", "120", "--chat-burst", "2000"},
                          {"VM_WEB_ENGINE=wpe", "VM_LOG_DIR=" + dir.Path()}));
    const std::string last = U(u8"刷屏 2000/2000 这把牌打得好，再来一局");
    const ScreenDump flooded = WaitFor("", [&last](const ScreenDump& s) { return s.ChatHas(last); });
    ASSERT_TRUE(flooded.ChatHas(last)) << "the flood's last line never showed";
    ASSERT_EQ(1u, Events("chat-flood").size());

    // The link still carries the person's line there and back.
    WaitFor("BtnChatPanel", [](const ScreenDump& s) { return s.Shown("BtnChatPanel"); });
    Click("BtnChatPanel");
    WaitFor("ChatBox", [](const ScreenDump& s) { return s.Shown("ChatBox"); });
    Click("ChatBox");
    ASSERT_EQ("ok", channel.AskLast("type " + U(u8"还在")).substr(0, 2));
    Click("KW_CHAT_PANEL_BTN_SEND");
    const std::string echoed = U(u8"me说:还在");
    EXPECT_TRUE(WaitFor("", [&echoed](const ScreenDump& s) { return s.ChatHas(echoed); }).ChatHas(echoed))
        << "the typed line did not come back: the link was lost";
    const std::string log = program_run::RunLog(dir.Path());
    EXPECT_EQ(std::string::npos, log.find("frames wait unhandled")) << "the inbound queue filled";

    EXPECT_EQ("ok", channel.AskLast("close"));
    EXPECT_EQ(0, client->Wait(120));
}

}  // namespace
