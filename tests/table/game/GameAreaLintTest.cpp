// DataLint of the game area: the built data set's game view holds every
// control the game area needs to start, every spoken phrase of
// SpeakList.xml is a sound, and the game area's art has the frames the code
// relies on. The same lint fails on fixtures that miss a control, a sound
// or a frame.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/EngineStartup.h"
#include "engine/SoundModule.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/resources/AnimationData.h"
#include "engine/resources/ResourceManager.h"
#include "engine/resources/ResourceName.h"
#include "table/game/GameAreaGui.h"
#include "tests/support/TempDir.h"
#include "ui/controls/DataNames.h"

namespace {

using testing_support::TempDir;

// The questions the lint asks about sounds and pictures. They are passed in as functions so that
// LintGameArea itself never touches the resource manager; the fixture's SetUp fills both, and an
// empty function would throw when called.
struct Resources {
    std::function<int32_t(const char*)> frames;   // -1 when missing
    std::function<bool(const char*)> effect;
};

// Walks the nested GUI elements depth first. The key of e itself is not added, so the caller
// inserts it.
void CollectKeys(const TiXmlElement* e, std::set<std::string>& keys)
{
    for (const TiXmlElement* c = e->FirstChildElement("GUI"); c != nullptr; c = c->NextSiblingElement("GUI")) {
        if (const char* key = c->Attribute("Key"))
            keys.insert(key);
        // Outside the key check: an element without a Key can still hold children that have one.
        CollectKeys(c, keys);
    }
}

// Returns one line per problem, empty when all is well. The order is fixed (controls, then
// phrases, then art in its given order), and the tests compare whole lists, so reordering the
// checks breaks them.
std::vector<std::string> LintGameArea(const std::string& layout, const std::string& speakList,
                                      const std::vector<DataName>& art, const Resources& res)
{
    std::vector<std::string> problems;
    TiXmlDocument doc;
    // The legacy encoding makes TinyXML take the text byte by byte, whatever encoding the XML
    // declares.
    doc.Parse(layout.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    std::set<std::string> keys;
    // Only a top-level KW_GAME_VIEW and what lies under it count; a control elsewhere in the
    // layout is still missing. Without a root element the set stays empty and every required key
    // is reported.
    if (const TiXmlElement* root = doc.RootElement())
        for (const TiXmlElement* s = root->FirstChildElement("GUI"); s != nullptr; s = s->NextSiblingElement("GUI"))
            if (const char* key = s->Attribute("Key"); key != nullptr && std::string(key) == "KW_GAME_VIEW") {
                keys.insert(key);
                CollectKeys(s, keys);
            }
    for (const char* k : kGameAreaRequiredControls)
        if (!keys.count(k))
            problems.push_back(std::string(k) + " is missing");
    for (const char* k : kGameAreaFrameworkControls)
        if (!keys.count(k))
            problems.push_back(std::string(k) + " is missing");
    TiXmlDocument phrases;
    phrases.Parse(speakList.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    if (phrases.RootElement() == nullptr)
        problems.push_back("SpeakList.xml does not read");
    else
        for (const TiXmlElement* m = phrases.RootElement()->FirstChildElement("movie"); m != nullptr;
             m = m->NextSiblingElement("movie"))
            for (const char* voice : {"speakm", "speakw"})
                if (const char* sound = m->Attribute(voice); sound != nullptr && *sound && !res.effect(sound))
                    problems.push_back(std::string("sound ") + sound + " is missing");
    // An animation must have exactly the listed number of frames, and a missing one reads as "has
    // -1 frames". For a sound the frame count is ignored.
    for (const DataName& n : art) {
        if (n.kind == DataKind::kEffect && !res.effect(n.name))
            problems.push_back(std::string("sound ") + n.name + " is missing");
        if (n.kind == DataKind::kAnimation && res.frames(n.name) != n.frames)
            problems.push_back(std::string(n.name) + " has " + std::to_string(res.frames(n.name)) + " frames");
    }
    return problems;
}

class GameAreaLint : public ::testing::Test {
 protected:
    void SetUp() override
    {
        const char* folder = std::getenv("VM_DATA_DIR");
        ASSERT_TRUE(folder && *folder);
        data_ = folder;
        SetBaseDir(folder);
        ASSERT_TRUE(StartGraphics());
        // Set before InitSound runs; the 1 replaces a value already in the environment.
        setenv("VM_AUDIO_DEVICE", "null", 1);
        ASSERT_EQ(1, InitSound(nullptr, 0));
        GetResourceManager().Init();
        ASSERT_EQ(1, GetResourceManager().LoadResourceIndex(ResolvePath(kFrameworkIndex).c_str(), 0, nullptr, 1));
        // Gives -1 both for a name the index lacks and for an animation that does not load.
        res_.frames = [](const char* name) {
            AnimationData* a = GetResourceManager().ResourceExists(kResAnimate, name)
                                   ? GetResourceManager().GetAnimationResource(name)
                                   : nullptr;
            return a != nullptr ? a->GetFrameCount() : -1;
        };
        res_.effect = [](const char* name) {
            return GetResourceManager().ResourceExists(kResEffect, name) && GetResourceManager().GetEffect(name) != 0;
        };
    }
    // GoogleTest runs this even when an assertion stopped SetUp halfway, so both calls can come
    // without their matching start.
    void TearDown() override
    {
        GetResourceManager().ReleaseAll();
        UnloadSound();
    }

    std::string Layout() const { return TempDir::Read(data_ + "/" + kLayoutFile); }
    std::string SpeakList() const { return TempDir::Read(data_ + "/" + kSpeakListFile); }

    std::string data_;
    Resources res_;
    const std::vector<DataName> art_ = {
        {kResEndPanelBack, DataKind::kAnimation, 1, nullptr},
        {kResEndButtonOk, DataKind::kAnimation, 4, nullptr},
        {kResMenuHintSelect, DataKind::kAnimation, 9, nullptr},
        {kResChatScrollBarMaxV, DataKind::kAnimation, 13, nullptr},
        {kSndFlashlight, DataKind::kEffect, 0, nullptr},
    };
};

TEST_F(GameAreaLint, TheDataSetHoldsWhatTheGameAreaNeeds)
{
    EXPECT_EQ(std::vector<std::string>{}, LintGameArea(Layout(), SpeakList(), art_, res_));
    // A list with a root but no phrases would pass the lint, so this makes sure that real phrases
    // were read.
    EXPECT_NE(std::string::npos, SpeakList().find("game.snd_W_Phrase7"));
}

TEST_F(GameAreaLint, FixturesMissingAControlASoundOrAFrameFail)
{
    std::string layout = Layout();
    const size_t at = layout.find("Key=\"BtnDrop\"");
    ASSERT_NE(std::string::npos, at);
    // 13 is the length of Key="BtnDrop" with its quotes. The XML stays well formed and one key
    // changes, so exactly one problem is expected.
    layout.replace(at, 13, "Key=\"BtnDrap\"");
    EXPECT_EQ(std::vector<std::string>{"BtnDrop is missing"}, LintGameArea(layout, SpeakList(), {}, res_));

    // The male voice exists and the female one does not, which shows that each voice is checked on
    // its own.
    const std::string phrases = "<SpeakList><movie speakm=\"game.snd_M_Phrase0\" speakw=\"game.snd_nobody\"/></SpeakList>";
    EXPECT_EQ(std::vector<std::string>{"sound game.snd_nobody is missing"},
              LintGameArea(Layout(), phrases, {}, res_));

    // The button has 4 frames, as art_ says, so asking for 5 must fail, and the message gives the
    // count found, not the one wanted.
    const std::vector<DataName> wrong = {{kResEndButtonOk, DataKind::kAnimation, 5, nullptr},
                                         {"game.snd_none", DataKind::kEffect, 0, nullptr}};
    EXPECT_EQ((std::vector<std::string>{"game.EndButtonOK has 4 frames", "sound game.snd_none is missing"}),
              LintGameArea(Layout(), SpeakList(), wrong, res_));
}

}  // namespace
