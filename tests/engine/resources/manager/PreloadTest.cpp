/*
 * Checks PreloadResources, which loads what the indexes listed and reports to a window by posted
 * messages. Those wait in the queue until Drain runs, so the tests preload first, then drain, then
 * compare. Messages already waiting are dispatched while the preload runs, which means that
 * foreign handlers can execute in the middle of it; the last test covers a handler that calls back
 * into the manager.
 */
#include "platform/WindowMessages.h"
#include "tests/engine/resources/manager/ProgressWindow.h"
#include "tests/engine/resources/manager/ResourceFixture.h"

namespace {

class PreloadTest : public ResourceFixture {
 protected:
  ProgressWindow window;
  // Leaves three items to preload; a test can pass a file name that doesn't exist to make the
  // middle one fail.
  void ListThree(const char* second = "b.tex") {
    Write("a.tex", "TEX 1 1");
    Write("b.tex", "TEX 2 2");
    Write("c.tex", "TEX 3 3");
    WriteIndex("i.xml", "",
               Entry("texture", "a", "a.tex") + Entry("texture", "b", second) + Entry("animate", "c", "c.xml"));
    Write("c.xml", Script({"c"}));
    Write("j.xml", "<resources>" + Entry("texture", "c", "c.tex") + "</resources>");
    // The last argument of 1 keeps texture c from being left for the preload: the messages below
    // count 3 items, not 4. The animation c uses that texture and may share its name, as the types
    // differ.
    ASSERT_EQ(rm.LoadResourceIndex("j.xml", 0, nullptr, 1), 1);
    ASSERT_EQ(rm.LoadResourceIndex("i.xml", 0, nullptr, 0), 1);
  }
};

TEST_F(PreloadTest, PostsStartOneProgressPerItemAndDone) {
  ListThree();
  ASSERT_EQ(rm.PreloadResources(window.handle, kProgress), 1);
  window.Drain();
  // Each pair is a state and a value: 0 starts, 1 reports an item, 2 ends. For an item the low 16
  // bits hold the total and the high bits its index, so the third item of three is 3 + 2 * 65536 =
  // 131075.
  EXPECT_EQ(window.progress, (Progress{{0, 0}, {1, 3}, {1, 3 | 1 << 16}, {1, 3 | 2 << 16}, {2, 0}}));
  EXPECT_EQ(fake_textures::Width(Texture("b")), 2);
}

TEST_F(PreloadTest, AWaitingMessageIsDispatchedInPlaceOfOneProgressMessage) {
  ListThree();
  platform::PostMessage(window.handle, platform::WM_USER + 5, 0, 0);
  ASSERT_EQ(rm.PreloadResources(window.handle, kProgress), 1);
  // Checked before Drain, so the message must have been dispatched by the preload itself. It took
  // the turn of the first item, whose {1, 3} is absent below.
  EXPECT_EQ(window.others, std::vector<uint32_t>{platform::WM_USER + 5});
  window.Drain();
  EXPECT_EQ(window.progress, (Progress{{0, 0}, {1, 3 | 1 << 16}, {1, 3 | 2 << 16}, {2, 0}}));
}

TEST_F(PreloadTest, AFailedItemIsSkippedAndTheLastMessageReportsIt) {
  ListThree("missing.tex");
  EXPECT_EQ(rm.PreloadResources(window.handle, kProgress), 0);
  window.Drain();
  // The failed item still gets its progress message, and the items after it are loaded; only the
  // end differs, {3, 1} in place of {2, 0}.
  EXPECT_EQ(window.progress, (Progress{{0, 0}, {1, 3}, {1, 3 | 1 << 16}, {1, 3 | 2 << 16}, {3, 1}}));
  EXPECT_TRUE(log.Has("RM => RESTYPE: \"texture\", RESNAME: \"_GLOBAL.b\", FILENAME: \"missing.tex\"."));
  EXPECT_NE(Texture("a"), 0u);
  EXPECT_NE(rm.GetAnimationResource("c"), nullptr);
  EXPECT_EQ(rm.ResourceExists(kResTexture, "b"), 0);
  // A failed item isn't kept for another try.
  EXPECT_EQ(rm.PendingCount(), 0u);
}

TEST_F(PreloadTest, NoMessagesWithoutAWindowOrWithASystemMessage) {
  ListThree();
  // WM_USER itself isn't accepted as a progress message, but the loading goes ahead and succeeds
  // without one.
  ASSERT_EQ(rm.PreloadResources(window.handle, platform::WM_USER), 1);
  window.Drain();
  EXPECT_TRUE(window.progress.empty());
  EXPECT_TRUE(window.others.empty());
}

TEST_F(PreloadTest, HandlersDispatchedByAPreloadCannotStartAnother) {
  ListThree();
  // Starting at -1 shows that the handler ran: a 0 afterwards can only be the answer of a refused
  // call.
  int nested = -1, nestedIndex = -1;
  window.onOther = [&] {
    nested = rm.PreloadResources(nullptr, 0);
    nestedIndex = rm.LoadResourceIndex("i.xml", 0, nullptr, 0);
  };
  platform::PostMessage(window.handle, platform::WM_USER + 5, 0, 0);
  ASSERT_EQ(rm.PreloadResources(window.handle, kProgress), 1);
  EXPECT_EQ(nested, 0);
  EXPECT_EQ(nestedIndex, 0);
  EXPECT_TRUE(log.Has("RM => Can't preload resources while resources are loading."));
  window.Drain();
  EXPECT_EQ(rm.LoadResourceIndex("j.xml", 0, nullptr, 0), 1);  // allowed again afterwards
}

}  // namespace
