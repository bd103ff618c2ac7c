#pragma once
// A TableHost for tests: records every game message and UI command the table
// client sends, decodes the commands into (code, keyword, fields) and keeps a
// small player table. The player areas (KW_PLAYER_MAH_n) are real PlayerMahUI
// widgets, made on first use under `areaParent` when one is set (a test
// window, so that their tiles carry the real art) or else under a plain
// parent of the host's own. DropAreas (or the destructor) deletes them and
// empties the process-wide tile and meld pools, whose idle widgets hold
// images of the window's resources: it must come before such a window
// closes.

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/GUI.h"
#include "table/client/TableHost.h"
#include "ui/binding/UiCommandRecords.h"
#include "ui/controls/mahjong/CombMahUI.h"
#include "ui/controls/mahjong/MahTileUI.h"
#include "ui/controls/mahjong/PlayerMahUI.h"

struct SentGameData {
    uint16_t id;
    std::vector<uint8_t> body;
};

struct SentUiCommand {
    uint32_t code;
    std::string keyword;
    std::vector<uint8_t> bytes;   // the whole record
    std::string fields;           // the fields after the keyword, as text

    int32_t Int(size_t offset) const
    {
        int32_t v = 0;
        if (offset + 4 <= bytes.size())
            std::memcpy(&v, bytes.data() + offset, 4);
        return v;
    }
};

class FakeHost : public TableHost {
 public:
    FakeHost() { ownParent_.Create("table", 640, 480, nullptr, 0); }
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;
    ~FakeHost() override { DropAreas(); }

    int SendGameData(uint16_t id, std::span<const uint8_t> body) override
    {
        sent.push_back({id, {body.begin(), body.end()}});
        return 0;
    }

    int SendModuleMessage(const char* module, uint32_t code, void* record, size_t size) override
    {
        (void)module;
        const auto* p = static_cast<const uint8_t*>(record);
        SentUiCommand c{code, std::string(static_cast<const char*>(record), strnlen(static_cast<const char*>(record), 64)),
                        {p, p + size}, Fields(code, p, size)};
        bool known = UiCommandRecordSize(code) == size && !missing.count(c.keyword);
        commands.push_back(std::move(c));
        if (!known)
            return -1;
        if (code == kUiGetPlayerTiles)
            static_cast<UiPlayerTilesQuery*>(record)->answered = 1;
        return 0;
    }

    bool LayoutControl(const char*, const char* keyword) override
    {
        layouts.push_back(keyword);
        return true;
    }
    GUI* FindControl(const char*, const char* keyword) override
    {
        if (missing.count(keyword))
            return nullptr;
        if (std::string_view(keyword).starts_with(kAreaStem) && !plain.count(keyword))
            return Area(keyword);
        return &other_;
    }

    // The player area of that keyword, made on first use; null when it
    // cannot be created. A host on a real screen answers its own.
    virtual PlayerMahUI* Area(const std::string& keyword)
    {
        auto it = areas_.find(keyword);
        if (it != areas_.end())
            return it->second;
        auto* area = new PlayerMahUI;
        if (area->Create(keyword.c_str(), 1, 1, nullptr, 0) != 1 ||
            (areaParent ? areaParent : &ownParent_)->AddChild(area, 0, 0) != 1) {
            delete area;
            return nullptr;
        }
        areas_[keyword] = area;
        return area;
    }
    PlayerMahUI* Area(int view) { return Area(kAreaStem + std::to_string(view)); }
    virtual bool HasArea(int view) const { return areas_.count(kAreaStem + std::to_string(view)) != 0; }
    void DropAreas()
    {
        for (auto& [keyword, area] : areas_)
            delete area;
        areas_.clear();
        DrainCombMahPool();
        DrainMahTilePool();
    }

    uint64_t SelfId() const override { return selfId; }
    std::optional<TablePlayer> PlayerById(uint64_t id) const override
    {
        for (auto& [seat, p] : players)
            if (p.id == id)
                return p;
        return std::nullopt;
    }
    std::optional<TablePlayer> PlayerAtSeat(int seat) const override
    {
        auto it = players.find(seat);
        if (it == players.end() || it->second.state == kPlayerAway)
            return std::nullopt;
        return it->second;
    }

    void PrintChatLine(const char* text, uint32_t colour) override
    {
        char buf[16];
        std::snprintf(buf, sizeof buf, " %08X", colour);
        chat.push_back(std::string(text) + buf);
    }
    bool PlayEffect(const char* sound, int, int, float, bool) override
    {
        effects.push_back(sound);
        return true;
    }

    // Seats four players, ids 100 + seat; the own one is at `ownSeat`.
    void SeatFour(int ownSeat, bool male = true)
    {
        for (int s = 0; s < 4; ++s)
            players[s] = TablePlayer{uint64_t(100 + s), int16_t(s), 0, 0, male, "p" + std::to_string(s)};
        selfId = uint64_t(100 + ownSeat);
    }

    // Commands of one code, in order.
    std::vector<SentUiCommand> Commands(uint32_t code) const
    {
        std::vector<SentUiCommand> out;
        for (auto& c : commands)
            if (c.code == code)
                out.push_back(c);
        return out;
    }
    void Clear()
    {
        sent.clear();
        commands.clear();
        layouts.clear();
        chat.clear();
        effects.clear();
    }

    std::vector<SentGameData> sent;
    std::vector<SentUiCommand> commands;
    std::vector<std::string> layouts;
    std::vector<std::string> chat;
    std::vector<std::string> effects;
    std::set<std::string> missing;   // keywords no module knows
    std::set<std::string> plain;     // player-area keywords held by a control of another class
    std::map<int, TablePlayer> players;
    uint64_t selfId = 0;
    GUI* areaParent = nullptr;

 private:
    static constexpr const char* kAreaStem = "KW_PLAYER_MAH_";

    std::map<std::string, PlayerMahUI*> areas_;
    GUI other_;       // what every other control found by keyword answers
    GUI ownParent_;   // the areas' parent when no window is given

    static std::string Fields(uint32_t code, const uint8_t* p, size_t size)
    {
        auto i32 = [&](size_t off) {
            int32_t v = 0;
            if (off + 4 <= size)
                std::memcpy(&v, p + off, 4);
            return std::to_string(v);
        };
        auto tiles = [&](size_t countAt, size_t cap) {
            std::string s;
            if (countAt >= size)
                return s;
            size_t n = std::min<size_t>(p[countAt], cap);
            char buf[8];
            for (size_t i = 0; i < n && countAt + 1 + 4 * i + 4 <= size; ++i) {
                std::snprintf(buf, sizeof buf, "%s%02x", i ? " " : "", p[countAt + 1 + 4 * i]);
                s += buf;
            }
            return s;
        };
        switch (code) {
        case kUiShowControl: return i32(64) + " " + std::to_string(size > 68 ? p[68] : 0);
        case kUiSetControlText:
        case kUiAddMovingText: return std::string(reinterpret_cast<const char*>(p + 64), strnlen(reinterpret_cast<const char*>(p + 64), 1024));
        case kUiPlayAnimation: return std::string(reinterpret_cast<const char*>(p + 64), strnlen(reinterpret_cast<const char*>(p + 64), 256)) + " " + i32(320);
        case kUiSetOutTiles:
        case kUiSetWallTiles: return tiles(64, kUiAreaTiles);
        case kUiSetHandTiles: return tiles(64, kUiRowTiles);
        case kUiAddMeldChoice: return std::to_string(p[132]) + " " + tiles(134, kUiRowTiles);
        case kUiStopMahClock:
        case kUiClearMeldChoices:
        case kUiGetPlayerTiles: return "";
        case kUiPlayControlAnimation: return i32(64) + " " + i32(68) + " " + i32(72);
        default: return i32(64);
        }
    }
};
