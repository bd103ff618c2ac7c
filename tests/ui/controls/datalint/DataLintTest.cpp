// DataLint: every name in ui/controls/DataNames.h is in the data set that
// tools/make_data wrote, as the kind of resource the code takes it for and
// with the frame count the code relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineStartup.h"
#include "engine/SoundModule.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/Bitmap.h"
#include "engine/resources/AnimationData.h"
#include "engine/resources/AnimationFrame.h"
#include "engine/resources/ResourceManager.h"
#include "engine/resources/ResourceName.h"
#include "tests/support/TempDir.h"
#include "ui/controls/DataNames.h"

namespace {

class DataLint : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* folder = std::getenv("VM_DATA_DIR");
        ASSERT_TRUE(folder && *folder);
        dataFolder_ = folder;
        SetBaseDir(folder);
        ASSERT_TRUE(StartGraphics());
        // Effects are decoded by the audio library, on its null device here.
        setenv("VM_AUDIO_DEVICE", "null", 1);
        ASSERT_EQ(1, InitSound(nullptr, 0));
        GetResourceManager().Init();
        const std::string index = ResolvePath(kFrameworkIndex);
        ASSERT_EQ(1, GetResourceManager().LoadResourceIndex(index.c_str(), 0, nullptr, 1)) << index;
    }
    void TearDown() override
    {
        GetResourceManager().ReleaseAll();
        UnloadSound();
    }

    std::string dataFolder_;
};

// A played animation stays on its last frame: the claim and win signs end
// on an empty frame, or they would cover the table's middle until the next
// sign replaced them.
TEST_F(DataLint, ClaimSignsEndOnAnEmptyFrame)
{
    ResourceManager& rm = GetResourceManager();
    // Whether any pixel of the frame's cell is drawn.
    auto drawn = [&rm](AnimationData* data, int index) {
        const AnimationFrame* frame = data->GetFrame(index);
        const Bitmap* art = frame != nullptr ? LookupTexture(rm.GetTexture(frame->GetTexture())) : nullptr;
        if (art == nullptr)
            return true;
        for (int32_t y = 0; y < frame->GetRectHeight(); ++y)
            for (int32_t x = 0; x < frame->GetRectWidth(); ++x)
                if (art->Row(frame->GetRectY() + y)[frame->GetRectX() + x] >> 24)
                    return true;
        return false;
    };
    for (const char* name : {kResAniChow, kResAniPung, kResAniKong, kResAniWait, kResAniWin}) {
        SCOPED_TRACE(name);
        AnimationData* data = rm.GetAnimationResource(name);
        ASSERT_NE(nullptr, data);
        const int count = data->GetFrameCount();
        ASSERT_GE(count, 2);
        EXPECT_FALSE(drawn(data, count - 1));
        EXPECT_TRUE(drawn(data, count - 2));
    }
}

TEST_F(DataLint, EveryNameIsInTheDataSet)
{
    ResourceManager& rm = GetResourceManager();
    for (const DataName& row : kDataNames) {
        SCOPED_TRACE(row.name);
        switch (row.kind) {
        case DataKind::kAnimation: {
            ASSERT_EQ(1, rm.ResourceExists(kResAnimate, row.name));
            AnimationData* data = rm.GetAnimationResource(row.name);
            ASSERT_NE(nullptr, data);
            EXPECT_EQ(row.frames, data->GetFrameCount());
            break;
        }
        case DataKind::kTexture:
            EXPECT_EQ(1, rm.ResourceExists(kResTexture, row.name));
            EXPECT_NE(0u, rm.GetTexture(row.name));
            break;
        case DataKind::kEffect:
            EXPECT_EQ(1, rm.ResourceExists(kResEffect, row.name));
            EXPECT_NE(0u, rm.GetEffect(row.name));  // the sound decodes
            break;
        case DataKind::kStream:
            EXPECT_EQ(1, rm.ResourceExists(kResStream, row.name));
            break;
        case DataKind::kKeyword: {
            ASSERT_NE(nullptr, row.file);
            const std::string text = testing_support::TempDir::Read(dataFolder_ + "/" + row.file);
            EXPECT_NE(std::string::npos, text.find(std::string("\"") + row.name + "\"")) << row.file;
            break;
        }
        }
    }
}

// The table's and the room's controls (with their numbered seats) are
// keywords of the layout file too.
TEST_F(DataLint, EveryTableAndRoomControlIsInTheLayout)
{
    const std::string text = testing_support::TempDir::Read(dataFolder_ + "/" + kLayoutFile);
    auto check = [&text](const auto& controls) {
        for (const KeywordClass& k : controls) {
            std::vector<std::string> names;
            if (k.seats == 0)
                names.push_back(k.keyword);
            for (int v = 0; v < k.seats; ++v)
                names.push_back(k.keyword + std::to_string(v));
            for (const std::string& name : names)
                EXPECT_NE(std::string::npos, text.find("\"" + name + "\"")) << name;
        }
    };
    check(kTableControls);
    check(kRoomControls);
}

} // namespace
