#pragma once
// A TableHost on the real screen: the data set's game view section loaded
// through the game's control library under a headless window. Every UI
// command the table client sends is recorded (as FakeHost does) and then
// executed by the control library; controls are found in the section;
// effects are recorded by name and played through the engine on the
// WAV-file audio device, so a test can measure what was heard. The player
// table, the game messages sent and the decoding of the records are
// FakeHost's, so the table scenario files run on it unchanged.
//
//   LayoutTableHost host;
//   ASSERT_TRUE(host.Open(dir / "mix.wav")) << host.Error();
//   client.Init(&host);  ...
//   host.RunFrames(3);  host.Dump();  host.SavePng("table.png");
//   host.Close();        // before the client's controls go away

#include <memory>
#include <string>

#include "tests/table/client/table/FakeHost.h"
#include "tools/ui_gallery/SceneHost.h"

class ControlLibrary;

class LayoutTableHost : public FakeHost {
 public:
    static constexpr int32_t kWidth = 1024, kHeight = 738;   // the size the game view is laid out for

    LayoutTableHost();
    ~LayoutTableHost() override;

    // Opens the window (sounds mixed into wavPath when given, else the null
    // device) and loads KW_GAME_VIEW. False with Error() telling why.
    bool Open(const std::string& wavPath = "");
    void Close();
    const std::string& Error() const { return error_; }

    int SendModuleMessage(const char* module, uint32_t code, void* record, size_t size) override;
    bool LayoutControl(const char* module, const char* keyword) override;
    GUI* FindControl(const char* module, const char* keyword) override;
    bool PlayEffect(const char* sound, int volume, int pan, float frequency, bool loop) override;
    // The section's player areas.
    using FakeHost::Area;
    PlayerMahUI* Area(const std::string& keyword) override;
    bool HasArea(int view) const override;

    // Runs a command record on the control library without recording it.
    int Execute(uint32_t code, void* record, size_t size);
    // Off: commands, layouts and effects are carried out but not recorded
    // (the benchmarks time the screen, not the test's bookkeeping).
    bool recording = true;

    // A control of the section by keyword, null when none.
    GUI* Control(const std::string& keyword) const;
    bool IsShown(const std::string& keyword) const;
    // The section's control-state dump (one line per control).
    std::string Dump() const;
    // The dump's line of one keyword, empty when none.
    std::string DumpLine(const std::string& keyword) const;
    void RunFrames(int count) { scene_.RunFrames(count); }
    bool SavePng(const std::string& path);
    uint32_t PixelAt(int32_t x, int32_t y) const { return scene_.PixelAt(x, y); }
    // Mixes the given time on the WAV-file device.
    void AdvanceAudio(uint32_t milliseconds);
    SceneHost& Scene() { return scene_; }

 private:
    SceneHost scene_;
    std::unique_ptr<ControlLibrary> library_;
    std::string error_;
};
