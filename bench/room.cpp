// The room's speed goals:
//  - framework message 4 for a player already in the room, including its
//    user-list row of ten columns (goal: <= 50 us);
//  - framework message 3 rebuilding the user list of 200 players
//    (goal: <= 20 ms);
//  - converting a 255-byte chat line with emotion codes (goal: <= 5 us).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/DataFolder.h"
#include "bench/HeadlessWindow.h"
#include "engine/EngineStartup.h"
#include "engine/gui/GuiShell.h"
#include "engine/resources/ResourceManager.h"
#include "framework/GameCallbacks.h"
#include "framework/room/EmotionCodes.h"
#include "framework/uiGameFramework.h"
#include "ui/controls/DataNames.h"

namespace {

using Bytes = std::vector<uint8_t>;

void Put(Bytes& b, const void* p, size_t n)
{
    const auto* bytes = static_cast<const uint8_t*>(p);
    b.insert(b.end(), bytes, bytes + n);
}
template <class T>
void Put(Bytes& b, T v)
{
    Put(b, &v, sizeof v);
}
void PutText(Bytes& b, const std::string& text)
{
    b.push_back(static_cast<uint8_t>(text.size()));
    Put(b, text.data(), text.size());
}

// Framework message 4 for (bid 7, nid), with its optional tail.
Bytes PlayerRecord(uint32_t nid, int16_t seat, int64_t score)
{
    Bytes b;
    Put<uint32_t>(b, 7);
    Put<uint32_t>(b, nid);
    PutText(b, "player" + std::to_string(nid));
    PutText(b, std::to_string(700 + nid));
    b.push_back('1');
    Put<int32_t>(b, 1);
    Put<int64_t>(b, 1000);
    for (int i = 0; i < 5; ++i)
        Put<int32_t>(b, i);
    Put<int16_t>(b, 0);
    Put<int32_t>(b, 3);
    Put<int64_t>(b, 0);
    Put<int64_t>(b, 5000);
    Put<int64_t>(b, score);
    Put<int64_t>(b, 0);
    for (int i = 0; i < 5; ++i)
        Put<int32_t>(b, 10 + i);
    Put<int16_t>(b, 1);
    Put<int16_t>(b, seat);
    Put<int32_t>(b, 1);
    Put<int32_t>(b, 0x7F000001);
    PutText(b, "127.0.0.1");
    Put<int16_t>(b, 10);
    for (int i = 0; i < 4; ++i)
        Put<int32_t>(b, 0);
    b.push_back(0);
    return b;
}

// Framework message 3: the count, then codes and widths as texts of bytes.
Bytes Columns(const std::vector<uint8_t>& codes)
{
    Bytes b{static_cast<uint8_t>(codes.size())};
    PutText(b, std::string(codes.begin(), codes.end()));
    PutText(b, std::string(codes.size(), static_cast<char>(40)));
    return b;
}

// The framework of a running client (own id 7/42) inside a headless window
// over the data set; null when the data set or the launch block is missing.
struct RoomBench {
    HeadlessWindow window{"bench", 1024, 738};
    BareGameCallbacks callbacks;
    uiGameFramework* framework = nullptr;
    std::string runtime;

    bool Start(benchmark::State& state)
    {
        const std::string data = BenchDataFolder();
        SetBaseDir(data.c_str());
        if (!GetResourceManager().LoadResourceIndex(ResolvePath(kFrameworkIndex).c_str(), 0, nullptr, 1)) {
            state.SkipWithError("the data set is missing (set VM_DATA_DIR)");
            return false;
        }
        // A launch block naming a closed local port: the connect fails
        // later, the own id is known at once.
        runtime = (std::filesystem::temp_directory_path() / "vm_room_bench").string();
        std::filesystem::create_directories(runtime + "/vellmora");
        std::string block(660, '\0');
        block.replace(8, 9, "127.0.0.1");
        block.replace(40, 1, "1");
        block[76] = 7;
        block[80] = 42;
        std::ofstream(runtime + "/vellmora/BENCH", std::ios::binary) << block;
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        setenv("VM_CMDLINE", "vellmora BENCH", 1);
        framework = new uiGameFramework(&callbacks, PacketCipherSettings{});
        framework->Create("游戏客户端主框架", 1024, 738, nullptr, 0);
        if (!window.wnd.GetShell()->AddChild(framework, 0, 0)) {
            state.SkipWithError("the framework did not start");
            return false;
        }
        if (framework->Panels().GetUserList() == nullptr) {
            state.SkipWithError("the layout has no user list");
            return false;
        }
        Message(3, Columns({2, 4, 15, 33, 36, 37, 38, 17, 18, 19}));
        for (uint32_t nid = 42; nid < 48; ++nid)
            Message(4, PlayerRecord(nid, static_cast<int16_t>(nid - 42), 100));
        return true;
    }
    ~RoomBench()
    {
        unsetenv("VM_CMDLINE");
        std::filesystem::remove_all(runtime);
    }
    void Message(uint16_t subId, const Bytes& data)
    {
        framework->PacketFromServer(subId, data.data(), static_cast<uint16_t>(data.size()));
    }
};

void BM_PlayerRecordWithItsRow(benchmark::State& state)
{
    RoomBench room;
    if (!room.Start(state))
        return;
    const Bytes records[2] = {PlayerRecord(43, 1, 3000000000LL), PlayerRecord(43, 1, 12)};
    int i = 0;
    for (auto _ : state)
        room.Message(4, records[i++ & 1]);
}
BENCHMARK(BM_PlayerRecordWithItsRow)->Unit(benchmark::kMicrosecond);

// Framework message 7: (bid 7, nid) left the room.
Bytes PlayerLeft(uint32_t nid)
{
    Bytes b;
    Put<uint32_t>(b, 7);
    Put<uint32_t>(b, nid);
    PutText(b, "");
    return b;
}

// One player joins a room of state.range(0) players (record and row) and
// leaves again: a join must cost the same however full the list is.
void BM_JoinAtListSize(benchmark::State& state)
{
    RoomBench room;
    if (!room.Start(state))
        return;
    const auto present = static_cast<uint32_t>(state.range(0));
    for (uint32_t nid = 1000; nid < 1000 + present; ++nid)
        room.Message(4, PlayerRecord(nid, -1, nid));
    const Bytes join = PlayerRecord(900, -1, 5);
    const Bytes leave = PlayerLeft(900);
    for (auto _ : state) {
        room.Message(4, join);
        room.Message(7, leave);
    }
}
BENCHMARK(BM_JoinAtListSize)->Arg(10)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

void BM_ColumnsRebuildTheList(benchmark::State& state)
{
    RoomBench room;
    if (!room.Start(state))
        return;
    for (uint32_t nid = 100; nid < 294; ++nid)
        room.Message(4, PlayerRecord(nid, 5, nid));
    const Bytes columns[2] = {Columns({2, 4, 15, 33, 36, 37, 38, 17, 18, 19}), Columns({2, 15, 33, 35, 36})};
    int i = 0;
    for (auto _ : state)
        room.Message(3, columns[i++ & 1]);
    state.counters["players"] = static_cast<double>(room.framework->Players().Size());
}
BENCHMARK(BM_ColumnsRebuildTheList)->Unit(benchmark::kMillisecond);

void BM_ConvertAChatLine(benchmark::State& state)
{
    // 255 bytes: text, GBK characters and emotion codes mixed.
    std::string line;
    while (line.size() + 12 <= 255)
        line += "ab\xC4\xE3\xBA\xC3/12e xy";
    line.resize(255, 'z');
    const std::string folder = "/opt/vellmora/Emotion";
    std::string out;
    for (auto _ : state) {
        out.clear();
        ConvertEmotionCodes(out, line.c_str(), folder);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ConvertAChatLine)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
