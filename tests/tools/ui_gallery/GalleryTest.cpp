// The gallery's scenes build on the data set and dump what they show.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tools/ui_gallery/GalleryScenes.h"
#include "tools/ui_gallery/SceneDump.h"
#include "tools/ui_gallery/SceneHost.h"

namespace {

// Scenes are built on a SceneHost, run for a frame or two and then checked through the host's
// control tree or its text dump. A host must be opened before a scene is built on it.
TEST(Gallery, EverySceneBuildsAndRuns)
{
    int count = 0;
    const GalleryScene* scenes = GalleryScenes(&count);
    ASSERT_GT(count, 0);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(scenes[i].name);
        // Comparing addresses also catches a duplicate name, since a lookup can answer only one of
        // the two scenes.
        EXPECT_EQ(&scenes[i], FindGalleryScene(scenes[i].name));
        SceneHost host;
        ASSERT_TRUE(host.Open(scenes[i].width, scenes[i].height)) << host.Error();
        ASSERT_TRUE(scenes[i].build(host));
        host.RunFrames(2);
        EXPECT_GT(host.Root()->GetChildCount(), 0);
    }
    EXPECT_EQ(nullptr, FindGalleryScene("no such scene"));
}

TEST(Gallery, DumpHasOneLinePerControlWithFrame)
{
    SceneHost host;
    ASSERT_TRUE(host.Open(480, 360)) << host.Error();
    ASSERT_TRUE(BuildArtScene(host));
    host.RunFrame();
    std::istringstream dump(DumpControls(*host.Root()));
    std::string line;
    ASSERT_TRUE(std::getline(dump, line));
    EXPECT_EQ("GUI\tSceneRoot\t0,0,480,360\t1\t0", line);
    int buttonFrames = 0;
    while (std::getline(dump, line)) {
        if (line.rfind("GUI\tFramework.Button\t", 0) == 0) {
            // The last tab-separated field is the frame, so the buttons must appear in the order
            // 0, 1, 2, 3.
            EXPECT_EQ(std::to_string(buttonFrames++), line.substr(line.rfind('\t') + 1));
        }
    }
    EXPECT_EQ(4, buttonFrames);
}

} // namespace
