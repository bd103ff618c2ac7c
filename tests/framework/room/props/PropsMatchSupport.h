#pragma once
// The props and tournament tests' bed: the framework shell's test framework
// with a room of players the test lists, a recording game GUI, and helpers
// to build reply bodies and to read back what was sent.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/room/RoomPlayerRef.h"
#include "tests/framework/shell/ShellTestSupport.h"

namespace props_test {

using protocol_test::Bytes;
using protocol_test::Cat;
using protocol_test::Short;
using protocol_test::Text;
using protocol_test::U16;
using protocol_test::U32;

inline Bytes U8(uint8_t v) { return {v}; }
inline Bytes U64(uint64_t v) { return Cat({U32(static_cast<uint32_t>(v)), U32(static_cast<uint32_t>(v >> 32))}); }
// A text in the two-byte length form (for texts of 255 bytes and more).
inline Bytes Long(const std::string& s)
{
    return Cat({U8(255), U16(static_cast<uint16_t>(s.size())), Text(s)});
}

// The framework with a room the test fills.
class RoomFramework : public shell_test::TestFramework {
public:
    using TestFramework::TestFramework;

    int FindRoomPlayer(uint32_t nid, uint32_t bid, RoomPlayerRef* out) override
    {
        for (const RoomPlayerRef& player : room)
            if (player.nid == nid && player.bid == bid) {
                *out = player;
                return 1;
            }
        return 0;
    }
    int FindRoomPlayerBySeat(int32_t seat, RoomPlayerRef* out) override
    {
        for (const RoomPlayerRef& player : room)
            if (player.seat == seat) {
                *out = player;
                return 1;
            }
        return 0;
    }
    std::vector<RoomPlayerRef> RoomPlayers() override { return room; }
    void StoreMatchPlayerValues(uint32_t nid, uint32_t, const int32_t (&values)[5]) override
    {
        storedValues.push_back({nid, std::vector<int32_t>(values, values + 5)});
    }

    GUI* MatchUserListControl() override { return matchList != nullptr ? matchList : TestFramework::MatchUserListControl(); }
    int AddMatchMovingText(const std::string& text) override
    {
        Record("banner " + text);
        bannerTexts.push_back(text);
        return TestFramework::AddMatchMovingText(text);
    }
    void PrintSystemLine(uint32_t colour, const std::string& text) override
    {
        Record("chat " + text);
        systemColours.push_back(colour);
        TestFramework::PrintSystemLine(colour, text);
    }

    int ShowControl(const char* keyword, int show, int immediate) override
    {
        Record("show " + std::string(keyword) + " " + std::to_string(show));
        return TestFramework::ShowControl(keyword, show, immediate);
    }
    int ShowEnableControl(const char* keyword, int show, int enable) override
    {
        Record("enable " + std::string(keyword) + " " + std::to_string(enable));
        return TestFramework::ShowEnableControl(keyword, show, enable);
    }
    void Record(const std::string& line)
    {
        if (recordCommands)
            commands.push_back(line);
    }

    bool recordCommands = false;
    std::vector<std::string> commands;
    std::vector<RoomPlayerRef> room;
    std::vector<std::pair<uint32_t, std::vector<int32_t>>> storedValues;
    GUI* matchList = nullptr;
    // The mouse the prop tip is placed by.
    GuiPoint mouse{0, 0};
    void GetFrameworkMouse(int32_t* x, int32_t* y) override
    {
        *x = mouse.x;
        *y = mouse.y;
    }
    std::vector<std::string> bannerTexts;
    std::vector<uint32_t> systemColours;
};

// A game GUI that also records the gift notices and the player updates.
class PropsGame : public shell_test::RecordingGame {
public:
    int FormatGiftText(intptr_t a, intptr_t b, intptr_t c, intptr_t d, intptr_t e, intptr_t f, intptr_t text) override
    {
        gifts.push_back({{a, b, c, d, e, f}, reinterpret_cast<const char*>(text)});
        return 1;
    }
    int OnPlayerEnter(uint32_t nid, uint32_t bid, int32_t) override { return enters.push_back({nid, bid}), 0; }
    uint32_t GetSystemTextColour() override { return 0xFF112233; }

    std::vector<std::pair<std::vector<intptr_t>, std::string>> gifts;
    std::vector<std::pair<uint32_t, uint32_t>> enters;
};

class PropsCallbacks : public BareGameCallbacks {
public:
    GameGuiBase* CreateGameGui(int32_t width, int32_t height, void*) override
    {
        auto* game = new PropsGame();
        game->Create("GameArea", width, height, nullptr, 0);
        made = game;
        return game;
    }
    PropsGame* made = nullptr;
};

// The own id of the launch block below: bid 7, nid 42.
inline constexpr uint32_t kOwnNid = 42;
inline constexpr uint32_t kOwnBid = 7;

class RoomFixture : public shell_test::FrameworkFixture<RoomFramework, PropsCallbacks, PropsGame> {
protected:
    // Starts the framework on this layout (the frame section must hold
    // KW_GAME_VIEW and the game view KW_GAME_AREA) with the own id known.
    bool Start(const std::string& layout)
    {
        UseLayout(layout);
        WriteLaunch("KEY", shell_test::LaunchBlock("127.0.0.1", "1"));
        return FrameworkFixture::Start("vellmora KEY");
    }
    void SeatSelf(int32_t seat = 0, uint64_t ptnumid = 0) { framework->room.push_back({kOwnNid, kOwnBid, ptnumid, seat}); }
};

} // namespace props_test
