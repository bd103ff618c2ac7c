// The framework shell's speed goals:
//  - a UI command broadcast that the fifth of seven modules executes, each
//    module holding a section of 300 bound controls (goal: median <= 2 us);
//  - an idle frame of the whole framework window with nothing dirty
//    (goal: <= 0.2 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/DataFolder.h"
#include "bench/HeadlessWindow.h"
#include "engine/EngineStartup.h"
#include "engine/gui/GuiShell.h"
#include "engine/resources/ResourceManager.h"
#include "framework/GameCallbacks.h"
#include "framework/GameGuiBase.h"
#include "framework/room/FrameworkHost.h"
#include "framework/room/ModuleBus.h"
#include "framework/room/ModuleRecords.h"
#include "framework/uiGameFramework.h"
#include "ui/controls/DataNames.h"

namespace {

// A layout file with one section per module: 300 text controls each, the
// fifth section holding the command's target as its last control.
std::string WriteSections(const std::string& folder)
{
    std::string xml = "<Layout>\n";
    // The section keys run from KW_SECTION_0 and must match those the benchmark builds for
    // LoadSection.
    for (int module = 0; module < kModuleSlotCount; ++module) {
        xml += "<GUI Key=\"KW_SECTION_" + std::to_string(module) + "\" Type=\"Gui\" Caption=\"s\" Size=\"800,600\">\n";
        for (int i = 0; i < 300; ++i) {
            // Module 4 is the fifth, counting from 0, and 299 is its last control. The other
            // controls get unique keywords such as KW_M4_298.
            const std::string keyword = module == 4 && i == 299 ? "KW_TARGET"
                                                                : "KW_M" + std::to_string(module) + "_" + std::to_string(i);
            // A grid of 20 columns, 40 by 30 pixels a cell. Control 299 lands at 760,420, inside
            // the 800 x 600 section.
            xml += "<GUI Type=\"TextCtrl\" Keyword=\"" + keyword + "\" Caption=\"c\" Text=\"t\" Offset=\"" +
                   std::to_string(i % 20 * 40) + "," + std::to_string(i / 20 * 30) + "\"/>\n";
        }
        xml += "</GUI>\n";
    }
    xml += "</Layout>\n";
    const std::string path = folder + "/BenchSections.xml";
    // The unnamed stream closes at the end of this statement, so the text is flushed before the
    // path is returned.
    std::ofstream(path) << xml;
    return path;
}

void BM_BroadcastReachesTheFifthModule(benchmark::State& state)
{
    HeadlessWindow window("bench", 1024, 738);
    GuiShell* shell = window.wnd.GetShell();
    auto* parent = new GUI();
    parent->Create("frame", 1024, 738, nullptr, 0);
    shell->AddChild(parent, 0, 0);
    const std::string file = WriteSections(std::filesystem::temp_directory_path().string());
    FrameworkHost host(nullptr);
    {
        // The inner block ends the bus, which was given a pointer to host, while host still exists
        // and before the layout file is removed.
        ModuleBus bus(&host);
        for (int slot = 0; slot < kModuleSlotCount; ++slot) {
            FrameworkModule* module = nullptr;
            CreateGuiComponent(kFrameworkModuleIid, &module);
            module->Create("m", 800, 600, kModuleChildStyle, parent, "");
            // Zero means the section loaded. A slot is filled only after that, so the timed loop
            // runs only with all the modules in place.
            if (bus.LoadSection(module, file.c_str(), ("KW_SECTION_" + std::to_string(slot)).c_str()) != 0) {
                state.SkipWithError("a section did not load");
                return;
            }
            bus.SetSlot(static_cast<ModuleSlot>(slot), module);
        }
        // Value-initialised, so the fields other than Keyword are zero in the bytes that are
        // broadcast.
        KeywordRecord record{};
        // No section contains KW_NOWHERE, so argument 0 gives a keyword that none of the modules
        // can match.
        CopyField(record.Keyword, state.range(0) ? "KW_TARGET" : "KW_NOWHERE");
        for (auto _ : state) {
            const int answer = bus.Broadcast(kModuleLayout, &record, sizeof record);
            benchmark::DoNotOptimize(answer);
        }
    }
    std::filesystem::remove(file);
}
// Argument 1: the fifth module runs the command; 0: no module has the
// keyword (the lookups alone).
BENCHMARK(BM_BroadcastReachesTheFifthModule)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameOfTheFrameworkWindow(benchmark::State& state)
{
    HeadlessWindow window("bench", 1024, 738);
    const std::string data = BenchDataFolder();
    SetBaseDir(data.c_str());
    // Without the index there is nothing to measure, so the benchmark reports itself skipped
    // instead of timing an empty window.
    if (!GetResourceManager().LoadResourceIndex(ResolvePath(kFrameworkIndex).c_str(), 0, nullptr, 1)) {
        state.SkipWithError("the data set is missing (set VM_DATA_DIR)");
        return;
    }
    // Set before the framework is constructed and started. The last argument, 1, replaces a value
    // already in the environment, and the variable is removed again after the loop.
    setenv("VM_CMDLINE", "vellmora BENCH REPLAYMODE", 1);
    GuiShell* shell = window.wnd.GetShell();
    BareGameCallbacks callbacks;
    auto* framework = new uiGameFramework(&callbacks, std::nullopt);
    framework->Create("游戏客户端主框架", 1024, 738, nullptr, 0);
    if (!shell->AddChild(framework, 0, 0)) {
        state.SkipWithError("the framework did not start");
        return;
    }
    // Five frames run untimed, so the first paint and other start-up work stay out of the result.
    for (int i = 0; i < 5; ++i) {
        shell->TickTree(1.0f / 30);
        shell->Render();
    }
    for (auto _ : state) {
        // A fixed step of a thirtieth of a second is passed in and the loop does not wait for it,
        // so the time is the work of a frame and not its pacing.
        shell->TickTree(1.0f / 30);
        shell->Render();
    }
    unsetenv("VM_CMDLINE");
}
// Reported in microseconds, so the goal of 0.2 ms reads as 200.
BENCHMARK(BM_IdleFrameOfTheFrameworkWindow)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
