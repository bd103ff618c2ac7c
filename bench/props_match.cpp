// The props and tournament speed goals:
//  - a batch of 1,000 CMDT_MATCHPLAYERINFO records applied and shown in the
//    match list (goal: <= 100 ms);
//  - ItemLibrary::RefreshViews with 200 definitions, filling the prop bar's
//    view and the prop window's panel (goal: <= 2 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/DataFolder.h"
#include "bench/HeadlessWindow.h"
#include "engine/EngineStartup.h"
#include "engine/gui/GuiShell.h"
#include "engine/resources/ResourceManager.h"
#include "framework/GameCallbacks.h"
#include "framework/uiGameFramework.h"
#include "tests/support/TempDir.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/uiListView.h"

namespace {

// A list view whose row clicks do nothing, since the benchmark only fills and shows rows.
class BenchList : public uiListView {
public:
    void OnRowClick(const char*) override {}
    void OnRowRightClick(const char*) override {}
};

// The framework with its match list made in code.
class BenchFramework : public uiGameFramework {
public:
    using uiGameFramework::uiGameFramework;
    // Null until the match benchmark stores its list here; the prop benchmark never sets it.
    GUI* MatchUserListControl() override { return list; }
    GUI* list = nullptr;
};

// Builds one player record by hand, in wire order: integers go low byte first and strings follow a
// one-byte length. The order of the calls below is the layout, so moving or resizing one shifts
// every later field.
std::vector<uint8_t> PlayerBody(uint32_t nid, int32_t rank)
{
    std::vector<uint8_t> body;
    const auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            body.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    const auto u16 = [&](uint16_t v) {
        body.push_back(static_cast<uint8_t>(v));
        body.push_back(static_cast<uint8_t>(v >> 8));
    };
    // The length byte holds at most 255; the longest name made here, "player1000", needs 10.
    const auto text = [&](const std::string& s) {
        body.push_back(static_cast<uint8_t>(s.size()));
        body.insert(body.end(), s.begin(), s.end());
    };
    u32(0);
    u32(nid);
    text("player" + std::to_string(nid));
    text("");
    body.push_back('1');
    u32(1);
    u32(2);
    u32(3);
    for (int i = 0; i < 4; ++i)
        u16(static_cast<uint16_t>(i));
    body.push_back(0);
    u32(0);
    u32(static_cast<uint32_t>(rank));
    u32(0);
    u32(0);
    u16(1);
    u16(0);
    return body;
}

// The setup both benchmarks share. Each makes its own and must call Start before using framework,
// which is null until then.
struct FrameworkBed {
    HeadlessWindow window{"bench", 1024, 738};
    BareGameCallbacks callbacks;
    BenchFramework* framework = nullptr;

    // Returns false if the resource index does not load, leaving framework null, or if the shell
    // does not accept the framework as a child.
    bool Start()
    {
        const std::string data = BenchDataFolder();
        SetBaseDir(data.c_str());
        if (!GetResourceManager().LoadResourceIndex(ResolvePath(kFrameworkIndex).c_str(), 0, nullptr, 1))
            return false;
        // Set before the framework is constructed and kept until it has joined the shell, then
        // removed so that it does not stay in the process environment.
        setenv("VM_CMDLINE", "vellmora BENCH REPLAYMODE", 1);
        framework = new BenchFramework(&callbacks, std::nullopt);
        framework->Create("游戏客户端主框架", 1024, 738, nullptr, 0);
        const bool joined = window.wnd.GetShell()->AddChild(framework, 0, 0) != 0;
        unsetenv("VM_CMDLINE");
        return joined;
    }
};

void BM_MatchPlayerInfoBatchOf1000(benchmark::State& state)
{
    FrameworkBed bed;
    if (!bed.Start()) {
        state.SkipWithError("the framework did not start (set VM_DATA_DIR)");
        return;
    }
    ListViewStyle style;
    style.ResLeft = style.ResMiddle = style.ResRight = kResListHead;
    style.ResHor = kResScrollBarH;
    style.ResVer = kResScrollBarV;
    style.HeadCols = "PM'a'30,NC'b'60,SX'c'30,JY'd'30,JF'e'30,SR'f'30,WN'g'30,LS'h'30,PC'i'30,ES'j'30,CT'k'40";
    auto* list = new BenchList;
    list->SetStyle(&style);
    list->Create("match list", 400, 300, nullptr, 0);
    bed.framework->AddChild(list, 600, 100);
    // From here on MatchUserListControl returns this list, so it has to be set before the first
    // record is applied.
    bed.framework->list = list;
    std::vector<std::vector<uint8_t>> bodies;
    // 7919 shares no factor with 1000, so the ranks are 0 to 999, each once, in scattered order:
    // 0, 919, 838, 757 and so on. The bodies are built ahead of the loop to keep their cost out of
    // the timing.
    for (uint32_t i = 0; i < 1000; ++i)
        bodies.push_back(PlayerBody(i + 1, static_cast<int32_t>((i * 7919) % 1000)));
    // 11604 is 0x2D54, so its four bytes, low byte first, are 54 2D 00 00 after the phase byte.
    const uint8_t start[] = {0, 0x54, 0x2D, 0, 0};  // phase 0, command 11604
    for (auto _ : state) {
        bed.framework->OnBatchProtocol(start, sizeof start);
        for (const auto& body : bodies)
            bed.framework->OnPacketMatchPlayerInfo(body.data(), body.size());
        // The next frame shows what arrived.
        bed.framework->FlushMatchUserList();
    }
    state.counters["rows"] = static_cast<double>(list->GetList() != nullptr ? 1000 : 0);
}
BENCHMARK(BM_MatchPlayerInfoBatchOf1000)->Unit(benchmark::kMillisecond);

void BM_RefreshViewsWith200Definitions(benchmark::State& state)
{
    FrameworkBed bed;
    // The prop window is opened only if Start succeeded, as framework may be null otherwise.
    if (!bed.Start() || !bed.framework->ShowPropWindow(1)) {
        state.SkipWithError("the framework or its prop window did not start (set VM_DATA_DIR)");
        return;
    }
    std::string xml = "<props><propses>";
    // The ids run from 1001 to 1200; the icon files and the owned props below use the same range.
    for (int id = 1; id <= 200; ++id)
        xml += "<props id=\"" + std::to_string(1000 + id) + "\" name=\"p\"/>";
    xml += "</propses></props>";
    ItemLibrary& library = bed.framework->Items();
    library.LoadPropsText(xml.data(), xml.size());
    // Every prop has its icon, as in a real data set; the folder is a fresh
    // one, removed with everything in it when the benchmark ends.
    const testing_support::TempDir iconDir;
    const std::string& icons = iconDir.Path();
    // Each id gets a copy of one picture under its own name, 1001.png to 1200.png. This copy_file
    // overload throws if a copy fails.
    for (int id = 1; id <= 200; ++id)
        std::filesystem::copy_file(ResolvePath(std::string(kItemIconFolderName) + "/4.png"),
                                   icons + "/" + std::to_string(1000 + id) + ".png",
                                   std::filesystem::copy_options::overwrite_existing);
    library.SetIconFolder(icons.c_str());
    PropsDataRecord own{};
    own.ownedCount = 20;
    // Owned ids are every tenth definition: i = 0 gives 1010 with count 1, i = 19 gives 1200 with
    // count 20. All of them are defined above.
    for (uint32_t i = 0; i < 20; ++i) {
        own.ownedIds[i] = 1000 + 10 * (i + 1);
        own.ownedCounts[i] = i + 1;
    }
    library.SetOwnProps(own);
    for (auto _ : state)
        library.RefreshViews();
}
BENCHMARK(BM_RefreshViewsWith200Definitions)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
