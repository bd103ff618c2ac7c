// Random view messages (518 and 1026-1039 bodies) into a ready game area on
// the real game view, with frame ticks and the show-hand answers between
// them. Each record is [type][length][body]; the type byte picks the
// message, and a few values tick or answer instead.

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>

#include "table/game/GameAreaGui.h"
#include "tests/support/TempDir.h"
#include "tests/table/game/GameAreaTestHost.h"

extern "C" const char* __asan_default_options() { return "quarantine_size_mb=64"; }

namespace {

constexpr uint16_t kTypes[] = {518, 1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034, 1035, 1036, 1037, 1038, 1039};

struct Ready {
    GameAreaTestHost host;
    GameAreaGui* area = nullptr;
    testing_support::TempDir dir;

    Ready()
    {
        if (!host.Open())
            std::abort();
        host.SeatFour(2);
        host.desktop = dir.Path();
        area = new GameAreaGui(&host, &host);
        GUI* place = host.Control("KW_GAME_AREA");
        if (place == nullptr || !area->Create("GameArea", 0, 0, nullptr, 0) || !place->AddChild(area, 0, 0))
            std::abort();
        area->SetSize(place->GetWidth(), place->GetHeight());
        area->UseSettingsFiles({}, dir / "Config.ini");
        area->OnFrameworkCreated();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Ready* ready = new Ready;
    GameAreaGui& area = *ready->area;
    size_t at = 0;
    while (at + 2 <= size) {
        const uint8_t kind = data[at];
        const size_t length = std::min<size_t>(data[at + 1] * 4u + (kind >> 4), size - at - 2);
        const uint8_t* body = data + at + 2;
        at += 2 + length;
        switch (kind & 0x1F) {
        case 0x1C: area.OnTick(0.033f); break;
        case 0x1D: area.OnControlEvent(544, 0, 0, "Button", 0, (kind & 0x20) ? "MG_AG" : "MG_RJ"); break;
        case 0x1E: area.OnCountdown(18u, 0u); break;
        case 0x1F: area.OnGameStream(kTypes[kind % 15], body, static_cast<uint16_t>(length)); break;
        default: area.OnViewMessage(kTypes[(kind & 0x1F) % 15], body, length); break;
        }
    }
    ready->host.Clear();
    return 0;
}
