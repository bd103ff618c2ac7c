#pragma once
// The framework shell's test bed: a headless window with the data set
// (SceneHost), a folder of its own as the base folder (its
// FrameworkConfig.xml, its launch blocks), a recording game GUI and a
// framework whose window services and not-yet-built room services record
// what they were asked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineStartup.h"
#include "engine/graphics/ImageCodecs.h"
#include "framework/GameCallbacks.h"
#include "framework/GameGuiBase.h"
#include "framework/uiGameFramework.h"
#include "tests/framework/protocol/ProtocolTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tools/ui_gallery/SceneHost.h"
#include "ui/binding/UiEvents.h"

namespace shell_test {

// A small frame layout: a title bar strip, the game view's place and a
// game view holding the game area.
inline const char* const kPlainLayout = R"(<Layout>
  <GUI Key="KW_FRAMEWORK" Type="Gui" Caption="frame" Offset="0,0" EndOffset="0,0">
    <GUI Type="TextCtrl" Keyword="KW_TITLE_BAR_BACK" Caption="title" AutoSize="0" BackColor="0xFF7A2E1E" Offset="0,0" EndVerAlign="TOP" EndOffset="0,30"/>
    <GUI Type="Gui" Keyword="KW_GAME_VIEW" Caption="view place" Offset="4,34" EndOffset="-204,-4"/>
    <GUI Type="Gui" Keyword="KW_GAME_CENTER_AD" Caption="ad" Size="100,50" Offset="300,300"/>
  </GUI>
  <GUI Key="KW_GAME_VIEW" Type="Gui" Caption="view" Offset="0,0" EndOffset="0,0">
    <GUI Type="Gui" Keyword="KW_GAME_AREA" Caption="area" Offset="0,0" EndOffset="0,0"/>
  </GUI>
  <GUI Key="KW_FW_MENU" Type="Gui" Caption="menu" Size="80,60"/>
</Layout>)";

// A game GUI whose answers the test sets and whose calls it records.
class RecordingGame : public GameGuiBase {
public:
    int OnControlEvent(uint32_t code, int32_t a, int32_t, const char*, int32_t, const char* keyword) override
    {
        events.push_back({code, a, keyword});
        return takeEvents;
    }
    int ToServerSeat(int32_t view) override { return view + serverSeatShift; }
    int ToViewSeat(int32_t server) override { return server; }
    int OnCountdown(uint32_t id, uint32_t seconds) override
    {
        countdowns.push_back({id, seconds});
        return stopCountdown;
    }
    int OnChatSend(uint32_t* colour, const char* text) override
    {
        chatSends.emplace_back(text);
        *colour = 0xFF00FF00;
        return takeChat;
    }
    int GetAreaSize(int32_t* width, int32_t* height) override
    {
        *width = areaWidth;
        *height = areaHeight;
        return 1;
    }
    int OnBeforeResize() override { return ++resizes, 0; }
    int OnStop() override { return ++stops, 0; }
    int OnCloseCountdown(int32_t seconds) override { return closeCountdowns.push_back(seconds), 0; }
    int OnWindowMessage(uint32_t message, uintptr_t, intptr_t) override { return messages.push_back(message), 0; }
    using GameGuiBase::OnWindowMessage;
    int OnAfterResize() override { return 7; }
    // Player and room calls, recorded as short texts; offered ones answer
    // takeRoom.
    int OnPlayerEnter(uint32_t nid, uint32_t bid, int32_t) override { return Note("enter", nid, bid), 0; }
    int OnPlayerLeave(uint32_t nid, uint32_t bid, const std::string&) override { return Note("leave", nid, bid), 0; }
    int OnPlayerFlag(uint32_t nid, uint32_t bid, uint8_t) override { return Note("flag", nid, bid), 0; }
    int OnChatMessage(uint32_t nid, uint32_t bid, int32_t, uint32_t, const std::string&) override
    {
        return Note("chat", nid, bid), takeRoom;
    }
    int OnRespFriendOp(const void*, size_t) override { return roomCalls.push_back("friend"), takeRoom; }
    int OnRespQueryFollowState(const void*, size_t) override { return roomCalls.push_back("follow"), takeRoom; }
    int OnRespRelationForce(const void*, size_t) override { return roomCalls.push_back("relation"), takeRoom; }
    int OnRespPlayerFaceFrame(uint32_t nid, uint32_t bid, int32_t, const std::string&) override
    {
        return Note("face", nid, bid), takeRoom;
    }
    int OnFaceFrameDone() override { return roomCalls.push_back("faceDone"), 0; }
    // Fetches the centre advertisement: a picture of adWidth x adHeight
    // (none when 0) written to the path it is given.
    void OnCenterAd(const char* url, const char* path) override
    {
        centerAds.push_back({url, path});
        if (adWidth > 0) {
            const std::vector<uint32_t> pixels(static_cast<size_t>(adWidth) * adHeight, 0xFF20C040);
            WritePNGFile(path, pixels.data(), adWidth, adHeight, adWidth * 4);
        }
    }
    std::vector<std::pair<std::string, std::string>> centerAds;
    int32_t adWidth = 0, adHeight = 0;
    void Note(const char* what, uint32_t nid, uint32_t bid)
    {
        roomCalls.push_back(std::string(what) + " " + std::to_string(nid) + "/" + std::to_string(bid));
    }
    std::vector<std::string> roomCalls;
    int takeRoom = 0;

    struct Event {
        uint32_t code;
        int32_t a;
        std::string keyword;
    };
    std::vector<Event> events;
    std::vector<std::pair<uint32_t, uint32_t>> countdowns;
    std::vector<std::string> chatSends;
    int takeEvents = 0;
    int stopCountdown = 0;
    int takeChat = 0;
    int serverSeatShift = 0;
    int32_t areaWidth = 0, areaHeight = 0;
    int resizes = 0;
    int stops = 0;
    std::vector<int32_t> closeCountdowns;
    std::vector<uint32_t> messages;
};

class TestCallbacks : public BareGameCallbacks {
public:
    GameGuiBase* CreateGameGui(int32_t width, int32_t height, void*) override
    {
        if (!makeGame)
            return nullptr;
        auto* game = new RecordingGame();
        game->Create("GameArea", width, height, nullptr, 0);
        made = game;
        return game;
    }
    bool makeGame = true;
    RecordingGame* made = nullptr;
};

// The framework with its window and room services recorded.
class TestFramework : public uiGameFramework {
public:
    TestFramework(GameCallbacks* callbacks, protocol_test::ScriptedLink** link)
        : uiGameFramework(callbacks, protocol_test::TestCipherSettings(), Options(link))
    {
    }
    // On the platform's own network link (loopback tests).
    TestFramework(GameCallbacks* callbacks, ProtocolClientOptions options)
        : uiGameFramework(callbacks, protocol_test::TestCipherSettings(), std::move(options))
    {
    }

    static ProtocolClientOptions Options(protocol_test::ScriptedLink** link)
    {
        ProtocolClientOptions options;
        options.createLink = [link](platform::NetLinkSink* sink) {
            auto* made = new protocol_test::ScriptedLink();
            made->SetSink(sink);
            *link = made;
            return made;
        };
        return options;
    }

    void AppendChatLine(const std::string& text, uint32_t colour) override
    {
        chatLines.push_back(text);
        uiGameFramework::AppendChatLine(text, colour);
    }
    void DestroyFrameworkWindow() override { ++destroys; }
    void PostFrameworkClose() override { ++closePosts; }
    void MinimizeFrameworkWindow() override { ++minimizes; }
    platform::WindowRect WorkArea() const override { return work; }
    void MoveFrameworkWindow(int32_t x, int32_t y, int32_t w, int32_t h) override { moves.push_back({x, y, w, h}); }
    int StartTimer(uintptr_t id) override { return timers.push_back(id), 1; }
    void KillTimer(uintptr_t) override {}
    int GetPlayerIdBySeat(int32_t seat, uint32_t* nid, uint32_t* bid) override
    {
        seatsAsked.push_back(seat);
        if (seat != seatedAt)
            return 0;
        *nid = 1;
        *bid = 2;
        return 1;
    }
    int FriendOpMsg(uint32_t nid, uint32_t bid, const char* name, int32_t operation) override
    {
        friendOps.push_back({operation, static_cast<uint64_t>(bid) << 32 | nid});
        return uiGameFramework::FriendOpMsg(nid, bid, name, operation);
    }
    int OpenPlayerMenu(uint32_t nid, uint32_t bid) override { return menus.push_back({nid, bid}), 1; }
    int ShowEmotionPicker(int on) override
    {
        emotionPicker.push_back(on);
        return openEmotionPicker ? uiGameFramework::ShowEmotionPicker(on) : 1;
    }
    std::string GetChatInput() override { return chatInput; }
    void SetChatInput(const char* text) override { chatInput = text; }
    int BtnToRoom(const char* keyword) override { return roomButtons.emplace_back(keyword), 1; }

    struct Rect {
        int32_t x, y, w, h;
        bool operator==(const Rect&) const = default;
    };
    std::vector<std::string> chatLines;
    int destroys = 0;
    int closePosts = 0;
    int minimizes = 0;
    platform::WindowRect work{0, 0, 1280, 1024};
    std::vector<Rect> moves;
    std::vector<uintptr_t> timers;
    std::vector<int32_t> seatsAsked;
    int32_t seatedAt = 2;
    std::vector<std::pair<int32_t, uint64_t>> friendOps;
    std::vector<std::pair<uint32_t, uint32_t>> menus;
    std::vector<int> emotionPicker;
    bool openEmotionPicker = false;  // the real picker too, not only the record
    std::string chatInput;
    std::vector<std::string> roomButtons;
};

// A launch block as the launcher writes it.
inline std::string LaunchBlock(const std::string& host, const std::string& port, size_t size = 660)
{
    std::string block(size, '\0');
    if (size >= 120) {
        block.replace(8, host.size(), host);
        block.replace(40, port.size(), port);
        block[76] = 7;   // bid
        block[80] = 42;  // nid
    }
    return block;
}

// The test bed's frame: the scene host, a base folder of its own with its
// launch blocks, and a framework of the given kind, made by Start, whose game
// GUI comes from the callbacks and whose link is scripted.
template <class Framework, class Callbacks, class Game>
class FrameworkFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Open(1024, 738)) << host.Error();
        setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
        SetBaseDir(dir.Path().c_str());
    }
    void TearDown() override
    {
        if (framework != nullptr)
            delete framework->Detach(0);
        host.Close();
        unsetenv("VM_CMDLINE");
    }

    void UseLayout(const std::string& xml) { dir.Write("FrameworkConfig.xml", xml); }
    void WriteLaunch(const std::string& key, const std::string& block)
    {
        // Private, as the launcher leaves it, whatever the umask.
        std::filesystem::create_directories(dir / "vellmora");
        std::filesystem::permissions(dir / "vellmora", std::filesystem::perms::owner_all);
        const std::string path = dir.Write("vellmora/" + key, block);
        std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }

    // Creates the framework under the scene root with the command line;
    // answers whether it joined.
    bool Start(const std::string& commandLine)
    {
        setenv("VM_CMDLINE", commandLine.c_str(), 1);
        framework = new Framework(&callbacks, &link);
        framework->Create("游戏客户端主框架", 1024, 738, nullptr, 0);
        if (!host.Root()->AddChild(framework, 0, 0)) {
            delete framework;
            framework = nullptr;
            return false;
        }
        game = callbacks.made;
        return true;
    }

    // A control event from the module (the sender), as the control's binder
    // reports it to the framework's event sink.
    int NotifyFrom(intptr_t sender, const char* keyword, int32_t code = 544, int32_t a = 0, int32_t b = 0)
    {
        UiChildNotify event{};
        CopyEventKeyword(event.Keyword, keyword);
        event.code = code;
        event.wparam = a;
        event.lparam = b;
        return framework->Host().OnEvent(sender, kUiEventChildNotify, &event, sizeof event);
    }
    // The same from the module in the slot.
    int Notify(ModuleSlot slot, const char* keyword, int32_t code = 544, int32_t a = 0, int32_t b = 0)
    {
        return NotifyFrom(reinterpret_cast<intptr_t>(framework->Modules().Slot(slot)), keyword, code, a, b);
    }

    // The deciphered bodies of what was sent with that command.
    std::vector<protocol_test::Bytes> Sent(uint16_t command)
    {
        std::vector<protocol_test::Bytes> bodies;
        protocol_test::ServerCipher cipher;
        for (const auto& frame : link->sent)
            if (frame.command == command)
                bodies.push_back(cipher.Open(frame.body));
        return bodies;
    }

    SceneHost host;
    testing_support::TempDir dir;
    testing_support::LogCapture log;
    Callbacks callbacks;
    Framework* framework = nullptr;
    Game* game = nullptr;
    protocol_test::ScriptedLink* link = nullptr;
};

// The shell's own bed: the recording framework and game on the small layout.
class ShellFixture : public FrameworkFixture<TestFramework, TestCallbacks, RecordingGame> {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        UseLayout(kPlainLayout);
    }
};

} // namespace shell_test
