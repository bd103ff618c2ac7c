#pragma once

#include <cstdint>

// What the game stream asks of the game's main GUI. The game answers
// non-zero where it handled a call itself, so the framework skips its own
// handling; without a game GUI the framework acts as if it answered 0.
class GameStreamGui {
public:
    virtual ~GameStreamGui() = default;

    // A game message (sub-id 256 and above), handed on unread.
    virtual int OnGameStream(uint16_t subId, const uint8_t* data, uint16_t size) = 0;
    // A whole text command, offered before the framework's key table.
    virtual int OnTextCommand(const char* /*text*/) { return 0; }
    // Framework message 1, offered before the framework prints it.
    virtual int OnRoomChatLine(uint32_t /*nid*/, uint32_t /*bid*/, const char* /*name*/, const char* /*message*/,
                               uint32_t /*colour*/, uint8_t /*flags*/)
    {
        return 0;
    }
    // The colour of the server's system lines (text command CO).
    virtual uint32_t GetSystemTextColour() { return 0; }
    virtual void GetClientVersion(uint32_t& /*version*/) {}
    // Framework messages 12 and 13: the six values in the order fourth,
    // third, second, first, fifth, sixth.
    virtual void OnFrameworkMessage12(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
    virtual void OnFrameworkMessage13(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
    // Framework message 17, offered before the framework shows its buttons.
    virtual int OnEnterButtons(uint8_t /*flags*/) { return 0; }
    // Asks the game to fetch the centre advertisement into the file.
    virtual void OnCenterAd(const char* /*url*/, const char* /*path*/) {}
};
