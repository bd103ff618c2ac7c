#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

class GUI;

// The framework services the table client uses, and nothing more. The game
// area adapts the framework to it; tests hand the table client a fake that
// records what was sent. Player lookups answer copies of the values the
// table client reads, never pointers into the framework's player table.

// What the table client reads of one player.
struct TablePlayer {
    uint64_t id = 0;
    int16_t seat = -1;
    int32_t state = 0;       // 5 = not at the table
    int32_t gameState = 0;   // 2 = ready for the next hand
    bool male = true;        // picks the voice
    std::string name;
    int64_t score = 0;       // the room's score (积分)
};
inline constexpr int32_t kPlayerAway = 5;

class TableHost {
 public:
    virtual ~TableHost() = default;

    // Sends one game message; answers the framework's result (0 sent).
    virtual int SendGameData(uint16_t id, std::span<const uint8_t> body) = 0;

    // Offers a UI command record to the modules in order (an empty module
    // name) or to one module; 0 when a module executed it, -1 when none did.
    // Query records are answered in place.
    virtual int SendModuleMessage(const char* module, uint32_t code, void* record, size_t size) = 0;

    // Lays out a control by keyword, in one module ("GV") or all (empty).
    virtual bool LayoutControl(const char* module, const char* keyword) = 0;
    // The control of that keyword, in one module or all; null when there is
    // none. The table client checks its class before it calls it directly.
    virtual GUI* FindControl(const char* module, const char* keyword) = 0;

    virtual uint64_t SelfId() const = 0;
    virtual std::optional<TablePlayer> PlayerById(uint64_t id) const = 0;
    // A seated player at the server seat whose state is not "away".
    virtual std::optional<TablePlayer> PlayerAtSeat(int seat) const = 0;

    virtual void PrintChatLine(const char* text, uint32_t colour) = 0;
    virtual bool PlayEffect(const char* sound, int volume, int pan, float frequency, bool loop) = 0;
};
