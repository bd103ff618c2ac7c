// The module bus: names, broadcast order, lookups, named modules, and the
// module messages' record checks on real modules.
#include <cstring>
#include <filesystem>

#include "engine/graphics/GraphicsApi.h"
#include "engine/resources/ResourceManager.h"

#include "framework/room/FrameworkHost.h"
#include "framework/room/GuiComponent.h"
#include "framework/room/MainView.h"
#include "framework/room/ModuleBus.h"
#include "framework/room/ModuleRecords.h"
#include "tests/framework/shell/ShellTestSupport.h"

namespace shell_test {
namespace {

// A module that records the messages it gets and answers as told.
class RecordingModule : public FrameworkModule {
public:
    RecordingModule(std::string name, std::vector<std::string>* journal, int answer = -1)
        : answer(answer), name_(std::move(name)), journal_(journal)
    {
    }
    int QueryInterface(const InterfaceId&, void**) override { return kNoInterface; }
    int Release() override { return ++releases, 0; }
    int AddRef() override { return 1; }
    void* GetHwnd() override { return this; }
    void* Create(const char*, int32_t, int32_t, uint32_t, GUI*, const char*) override { return this; }
    int Destroy() override { return 1; }
    int Move(int32_t, int32_t, int32_t, int32_t, int) override { return ++moves, 1; }
    int OnMessage(FrameworkHost*, uint32_t code, void* record, int32_t) override
    {
        journal_->push_back(name_ + ":" + std::to_string(code));
        if (code == kModuleFindControl && answer == 0)
            static_cast<FindControlRecord*>(record)->Result = reinterpret_cast<GUI*>(this);
        return answer;
    }
    int answer;
    int releases = 0;
    int moves = 0;

private:
    std::string name_;
    std::vector<std::string>* journal_;
};

class Bus : public ::testing::Test {
protected:
    std::vector<std::string> journal;
    FrameworkHost host{nullptr};
    ModuleBus bus{&host};
};

TEST_F(Bus, BroadcastOrderStopsAtTheFirstZero)
{
    EXPECT_EQ(-1, bus.SendModuleMessage("", 50, nullptr, 0));
    RecordingModule frame("FW", &journal), view("GV", &journal), tip("PT", &journal, 0), picker("EP", &journal, 0);
    bus.SetSlot(kModuleEmotion, &picker);
    bus.SetSlot(kModulePropTip, &tip);
    bus.SetSlot(kModuleGameView, &view);
    bus.SetSlot(kModuleFrame, &frame);
    EXPECT_EQ(0, bus.SendModuleMessage("", 50, nullptr, 0));
    EXPECT_EQ((std::vector<std::string>{"FW:50", "GV:50", "PT:50"}), journal);
    journal.clear();
    // Nobody answering 0: every module hears it.
    tip.answer = -1;
    picker.answer = -1;
    EXPECT_EQ(nullptr, bus.CreateModule("", "f", "s", nullptr, ""));
    EXPECT_EQ(-1, bus.Broadcast(51, nullptr, 0));
    EXPECT_EQ((std::vector<std::string>{"FW:51", "GV:51", "PT:51", "EP:51"}), journal);
    bus.SetSlot(kModuleEmotion, nullptr);
    bus.SetSlot(kModulePropTip, nullptr);
    bus.SetSlot(kModuleGameView, nullptr);
    bus.SetSlot(kModuleFrame, nullptr);
}

TEST_F(Bus, NamesResolve)
{
    RecordingModule frame("FW", &journal, 0);
    bus.SetSlot(kModuleFrame, &frame);
    // "GV" before the game view exists reaches the frame.
    EXPECT_EQ(&frame, bus.ModuleByName("GV"));
    EXPECT_EQ(0, bus.SendModuleMessage("GV", 200, nullptr, 0));
    EXPECT_EQ(std::vector<std::string>{"FW:200"}, journal);
    // An unknown name answers -1 for a message, while a lookup under it
    // searches the fixed modules.
    EXPECT_EQ(-1, bus.SendModuleMessage("XYZ", 200, nullptr, 0));
    EXPECT_EQ(reinterpret_cast<GUI*>(&frame), bus.FindControl("XYZ", "KW_ANY"));
    EXPECT_EQ(nullptr, bus.ModuleByName(""));
    EXPECT_EQ(nullptr, bus.ModuleByName("MN"));
    // Only named modules move; the fixed names are not looked up.
    EXPECT_EQ(0, bus.MoveModule("FW", 0, 0, 10, 10, 1));
    EXPECT_EQ(0, frame.moves);
    bus.SetSlot(kModuleFrame, nullptr);
    EXPECT_EQ(1, frame.releases);
}

TEST_F(Bus, LayoutAnswersOneWhenAModuleRanIt)
{
    RecordingModule frame("FW", &journal, -1), view("GV", &journal, 0);
    bus.SetSlot(kModuleFrame, &frame);
    EXPECT_EQ(0, bus.LayoutControl("", "KW_X", kModuleLayout));
    bus.SetSlot(kModuleGameView, &view);
    EXPECT_EQ(1, bus.LayoutControl("", "KW_X", kModuleForceLayout));
    EXPECT_EQ(0, bus.LayoutControl("FW", "KW_X", kModuleLayout));
    bus.SetSlot(kModuleGameView, nullptr);
    bus.SetSlot(kModuleFrame, nullptr);
}

// Real modules in a running framework.
class RealModules : public ShellFixture {};

TEST_F(RealModules, NamedModulesAndTheirMessages)
{
    ASSERT_TRUE(Start("vellmora KEY REPLAYMODE"));
    const std::string file = ResolvePath("FrameworkConfig.xml");
    void* first = framework->CreateModule("extra", file.c_str(), "KW_FW_MENU");
    ASSERT_NE(nullptr, first);
    void* second = framework->CreateModule("extra", file.c_str(), "KW_FW_MENU");
    ASSERT_NE(nullptr, second);
    EXPECT_NE(first, second);
    EXPECT_EQ(1, framework->MoveModule("extra", 10, 20, 80, 60, 1));
    EXPECT_EQ(0, framework->MoveModule("FW", 0, 0, 10, 10, 1));
    EXPECT_EQ(nullptr, framework->CreateModule("bad", file.c_str(), "KW_NO_SUCH_SECTION"));
    EXPECT_EQ(nullptr, framework->Modules().Named("bad"));
    // An empty module name and an empty keyword find the frame's root view.
    GUI* root = framework->FindControl("", "");
    ASSERT_NE(nullptr, root);
    EXPECT_NE(nullptr, dynamic_cast<MainView*>(root));
    // A command that no module runs answers 0.
    EXPECT_EQ(0, framework->ShowControl("KW_NOWHERE", 0, 1));
}

// A control removed from a loaded section at run time: layout commands for
// its keyword find nothing (they ran it before), and never reach its binder.
TEST_F(RealModules, LayoutOfAControlRemovedAtRunTime)
{
    ASSERT_TRUE(Start("vellmora KEY REPLAYMODE"));
    const ModuleBus& modules = framework->Modules();
    const char* const keyword = "KW_GAME_CENTER_AD";
    EXPECT_EQ(1, modules.LayoutControl("", keyword, kModuleLayout));
    GUI* button = framework->FindControl("", keyword);
    ASSERT_NE(nullptr, button);
    ASSERT_NE(nullptr, button->GetParent());
    button->GetParent()->RemoveChild(button, 1);
    EXPECT_EQ(nullptr, framework->FindControl("", keyword));
    for (uint32_t code : {kModuleLayout, kModuleForceLayout})
        EXPECT_EQ(0, modules.LayoutControl("", keyword, code)) << code;
    // Its neighbour still lays out.
    EXPECT_EQ(1, modules.LayoutControl("", "KW_TITLE_BAR_BACK", kModuleLayout));
}

TEST_F(RealModules, MessagesCheckTheirRecords)
{
    ASSERT_TRUE(Start("vellmora KEY REPLAYMODE"));
    FrameworkModule* frame = framework->Modules().Slot(kModuleFrame);
    FrameworkHost* host = &framework->Host();
    struct SizeCase {
        uint32_t code;
        int32_t size;
        int answer;
    };
    alignas(8) char big[2048] = {};
    const SizeCase cases[] = {
        {kModuleLoadResources, 831, -1}, {kModuleLoadResources, 833, -1},
        {kModuleLoadSection, 319, -1},   {kModuleLoadSection, 321, -1},
        {kModuleFindControl, sizeof(FindControlRecord) - 1, -1},
        {kModuleFindControl, sizeof(FindControlRecord) + 1, -1},
        {kModuleLayout, 63, -1},         {kModuleLayout, 65, -1},
        {kModuleLayout, 64, 0},          {kModuleForceLayout, 64, 0},
    };
    for (const SizeCase& c : cases)
        EXPECT_EQ(c.answer, frame->OnMessage(host, c.code, big, c.size)) << c.code << " size " << c.size;
    // Texts that run to the end of their fields are refused.
    std::memset(big, 'a', sizeof big);
    EXPECT_EQ(-1, frame->OnMessage(host, kModuleLoadSection, big, sizeof(LayoutSectionRecord)));
    EXPECT_EQ(-1, frame->OnMessage(host, kModuleFindControl, big, sizeof(FindControlRecord)));
    EXPECT_EQ(-1, frame->OnMessage(host, kModuleLayout, big, 64));
    EXPECT_EQ(-1, frame->OnMessage(host, kModuleLoadResources, big, sizeof(ResourceSetRecord)));
    EXPECT_EQ(-1, frame->OnMessage(host, kModuleLoadSection, nullptr, sizeof(LayoutSectionRecord)));
    // A pack that cannot be opened still answers 1 with the frame there.
    EXPECT_EQ(1, framework->LoadResources("NoSuch.Dat", "No.xml", "resource/NoSuch.xml", "pw"));
    EXPECT_TRUE(log.Has("Loading resources configuration resource/NoSuch.xml failure!"));
}

// A pack path with no file that names a folder laid out as the pack: the
// index inside it lists the set, which is preloaded; nothing is looked for
// beside the program.
TEST_F(RealModules, AResourceSetFromAPackageFolder)
{
    ASSERT_TRUE(Start("vellmora KEY REPLAYMODE"));
    std::filesystem::create_directories(dir / "Pkg.Dat/resource");
    dir.Write("Pkg.Dat/resource/Pkg.xml",
              "<resources name=\"pkgdir\">\n<texture resname=\"Pic\" filename=\"pic.png\"/>\n</resources>\n");
    const std::vector<uint32_t> pixels(6 * 4, 0xFF336699);
    ASSERT_EQ(1, WritePNGFile((dir / "Pkg.Dat/resource/pic.png").c_str(), pixels.data(), 6, 4, 6 * 4));
    EXPECT_EQ(1, framework->LoadResources("Pkg.Dat", "Pkg.xml", "resource/Pkg.xml", "pw"));
    EXPECT_EQ(1, ResourceExists(kResTexture, "pkgdir.Pic"));
    EXPECT_EQ(0u, GetResourceManager().PendingCount()) << "preloaded";
    EXPECT_EQ(6, GetTextureWidth(GetResourceManager().GetTexture("pkgdir.Pic"), 1));
    EXPECT_FALSE(log.Has("failure!")) << log.Text();
    // A folder without that index is no package: the loose index is tried.
    std::filesystem::create_directories(dir / "Empty.Dat");
    EXPECT_EQ(1, framework->LoadResources("Empty.Dat", "E.xml", "resource/E.xml", "pw"));
    EXPECT_TRUE(log.Has("Loading resources configuration resource/E.xml failure!"));
}

TEST(Component, FactoryAndReferences)
{
    FrameworkModule* module = nullptr;
    EXPECT_EQ(kNoOutPointer, CreateGuiComponent(kFrameworkModuleIid, nullptr));
    EXPECT_EQ(kNoInterface, CreateGuiComponent(kUiEventSinkIid, &module));
    ASSERT_EQ(0, CreateGuiComponent(kFrameworkBaseIid, &module));
    void* out = nullptr;
    EXPECT_EQ(kNoOutPointer, module->QueryInterface(kFrameworkModuleIid, nullptr));
    EXPECT_EQ(kNoInterface, module->QueryInterface(kUiEventSinkIid, &out));
    EXPECT_EQ(0, module->QueryInterface(kFrameworkModuleIid, &out));
    EXPECT_EQ(module, out);
    EXPECT_EQ(3, module->AddRef());
    EXPECT_EQ(nullptr, module->GetHwnd());
    EXPECT_EQ(-1, module->OnMessage(nullptr, kModuleLayout, nullptr, 64));
    EXPECT_EQ(2, module->Release());
    EXPECT_EQ(1, module->Release());
    EXPECT_EQ(0, module->Release());
}

} // namespace
} // namespace shell_test
