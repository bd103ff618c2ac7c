#include <cstdlib>

#include "engine/SoundModule.h"
#include "engine/resources/AnimationData.h"
#include "tests/engine/resources/manager/ResourceFixture.h"
#include "tests/support/WavBuilder.h"

namespace {

TEST(ResourceName, FullNamesAndRefusals) {
  struct Case { const char* name; const char* full; };
  // A name without a dot goes into the _GLOBAL space, and one with a single dot is kept as it is.
  // A second dot, an empty space name, a slash, a colon, bytes outside ASCII and an empty name are
  // refused. The percent sign in "Items.Icons_%d" is legal.
  const Case cases[] = {{"Btn", "_GLOBAL.Btn"}, {"game.snd_M_Kong", "game.snd_M_Kong"}, {"Items.Icons_%d", "Items.Icons_%d"},
                        {"a.b.c", nullptr},     {".x", nullptr},                   {"bad/name", nullptr},
                        {"", nullptr},          {"x\xB0\xA1", nullptr},            {"a:b", nullptr}};
  for (const Case& c : cases) {
    std::string full;
    EXPECT_EQ(MakeFullName(c.name, &full), c.full != nullptr) << c.name;
    if (c.full) {
      EXPECT_EQ(full, c.full);
    }
  }
  std::string full;
  EXPECT_TRUE(MakeFullName(std::string(251, 'n').c_str(), &full));  // "_GLOBAL." + 251 = 259
  // One more character makes 260, which is past the limit, so the length that counts is that of
  // the full name and not of the name passed in.
  EXPECT_FALSE(MakeFullName(std::string(252, 'n').c_str(), &full));
  EXPECT_STREQ(ResTypeName(2), "animate");
  EXPECT_STREQ(ResTypeName(5), "invalid");
}

using ResourceManagerTest = ResourceFixture;

TEST_F(ResourceManagerTest, IndexFilesByNamespaceAndWaitsForThePreload) {
  Write("img/bg.tex", "TEX 32 16");
  Write("img/btn.tex", "TEX 8 8");
  Write("ani/btn.xml", Script({"ui.btn"}));
  Write("data/raw.bin", "raw bytes");
  // The second "bg" repeats a name already listed in this index with another file. The first entry
  // has to win, which the width of 32 shows further down, since btn.tex is 8 wide.
  WriteIndex("Game.xml", "ui",
             Entry("texture", "bg", "img/bg.tex") + Entry("texture", "btn", "img/btn.tex") +
                 Entry("animate", "btnani", "ani/btn.xml") + Entry("resource", "raw", "data/raw.bin") +
                 Entry("texture", "bg", "img/btn.tex"));
  // The closing 0 leaves textures and animations waiting for PreloadResources; the tests that pass
  // 1 can use them straight away.
  ASSERT_EQ(rm.LoadResourceIndex("Game.xml", 0, nullptr, 0), 1);
  EXPECT_TRUE(log.Has("RM => 资源管理器中存在同名资源."));
  EXPECT_TRUE(log.Has("RM => RESTYPE: \"texture\", RESNAME: \"ui.bg\", FILENAME: \"img/btn.tex\"."));
  // Five entries were listed: the repeated bg is dropped and the raw resource does not wait, which
  // leaves bg, btn and btnani.
  EXPECT_EQ(rm.PendingCount(), 3u);
  EXPECT_EQ(Texture("ui.bg"), 0u);  // waits for the preload
  EXPECT_EQ(rm.ResourceExists(kResTexture, "ui.bg"), 0);
  EXPECT_EQ(rm.PreloadResources(nullptr, 1124), 1);
  EXPECT_EQ(fake_textures::Width(Texture("ui.bg")), 32);
  AnimationData* ani = rm.GetAnimationResource("ui.btnani");
  ASSERT_NE(ani, nullptr);
  EXPECT_EQ(ani->GetFrameCount(), 1);
  auto* raw = static_cast<const char*>(rm.GetResourceObject(kResRaw, "ui.raw"));
  ASSERT_NE(raw, nullptr);
  // Comparing as a C string needs a zero byte after the raw data, so this also checks that the
  // loaded block is terminated.
  EXPECT_STREQ(raw, "raw bytes");
}

TEST_F(ResourceManagerTest, LastLookupComparesWithCase) {
  Write("a.tex", "TEX 1 1");
  WriteIndex("i.xml", "", Entry("texture", "a", "a.tex"));
  ASSERT_EQ(rm.LoadResourceIndex("i.xml", 0, nullptr, 1), 1);
  // The order of the three lookups matters. The first makes "_GLOBAL.a" the remembered one, so
  // asking for "_GLOBAL.A" next would hit it if the comparison ignored case.
  EXPECT_NE(rm.GetResourceObject(kResTexture, "_GLOBAL.a"), nullptr);
  EXPECT_EQ(rm.GetResourceObject(kResTexture, "_GLOBAL.A"), nullptr);
  EXPECT_NE(rm.GetResourceObject(kResTexture, "a"), nullptr);
}

TEST_F(ResourceManagerTest, FailedBuildKeepsTheFileNameForALaterTry) {
  Write("ani.xml", "<animation></animation>");
  WriteIndex("i.xml", "", Entry("animate", "spin", "ani.xml"));
  ASSERT_EQ(rm.LoadResourceIndex("i.xml", 0, nullptr, 1), 1);
  EXPECT_EQ(rm.GetAnimationResource("spin"), nullptr);
  EXPECT_TRUE(log.Has("RM => 获取动画帧数据失败."));
  // The file is replaced on disk while the index stays as it was. The second request succeeds only
  // if the failed one left the entry and its file name in place and the file is read again.
  Write("ani.xml", Script({"x"}));
  EXPECT_NE(rm.GetAnimationResource("spin"), nullptr);
}

TEST_F(ResourceManagerTest, BadEntriesAreSkippedAlone) {
  Write("a.tex", "TEX 1 1");
  // Each refused entry breaks one rule: an empty name, an absolute path, a step above the base
  // folder with slashes or backslashes, or a drive letter. The path x\..\..\a.tex goes down one
  // folder and up two, so it ends outside. The good entry comes after them to show that reading
  // went on.
  WriteIndex("i.xml", "",
             Entry("texture", "", "a.tex") + Entry("texture", "abs", "/etc/passwd") +
                 Entry("texture", "up", "../a.tex") + Entry("texture", "up2", "x\\..\\..\\a.tex") +
                 Entry("texture", "drive", "C:a.tex") + Entry("texture", "ok", "a.tex") +
                 "<package filename=\"../other.dat\"/>");
  ASSERT_EQ(rm.LoadResourceIndex("i.xml", 0, nullptr, 1), 1);
  EXPECT_TRUE(log.Has("RM => 加载资源信息失败, 无效的文件名或无效的资源名."));
  EXPECT_NE(Texture("ok"), 0u);
  for (const char* refused : {"abs", "up", "up2", "drive"}) EXPECT_EQ(rm.ResourceExists(kResTexture, refused), 0);
}

TEST_F(ResourceManagerTest, IllegalNamesEndTheIndexKeepingWhatWasFiled) {
  Write("a.tex", "TEX 1 1");
  // An illegal character is treated more harshly than a bad file name: it ends the reading and the
  // call returns 0. Since "first" precedes "b*d" it stays listed, while "late" is never reached.
  Write("i.xml", "<resources><texture resname=\"first\" filename=\"a.tex\"/><texture resname=\"b*d\" "
                 "filename=\"a.tex\"/><texture resname=\"late\" filename=\"a.tex\"/></resources>");
  EXPECT_EQ(rm.LoadResourceIndex("i.xml", 0, nullptr, 1), 0);
  EXPECT_TRUE(log.Has("RM => Resources in the name contains illegal characters."));
  EXPECT_EQ(rm.ResourceExists(kResTexture, "first"), 1);
  EXPECT_EQ(rm.ResourceExists(kResTexture, "late"), 0);

  // An illegal character in the name of the space fails the whole index too, and the log quotes
  // that space.
  WriteIndex("j.xml", "u/i", Entry("texture", "x", "a.tex"));
  EXPECT_EQ(rm.LoadResourceIndex("j.xml", 0, nullptr, 1), 0);
  EXPECT_TRUE(log.Has("Resource Name Space = \"u/i\"."));
  Write("k.xml", "<other/>");
  EXPECT_EQ(rm.LoadResourceIndex("k.xml", 0, nullptr, 1), 0);
  EXPECT_TRUE(log.Has("RM => XML Loading document parser failure. [resources note error]"));
  EXPECT_EQ(rm.LoadResourceIndex("missing.xml", 0, nullptr, 1), 0);
  EXPECT_TRUE(log.Has("RM => RESINDEX: \"missing.xml\"."));
}

TEST_F(ResourceManagerTest, IndexFromMemoryListsFilesAgainstTheBaseFolder) {
  Write("m.tex", "TEX 3 3");
  std::string index = "<resources name=\"mem\">" + Entry("texture", "m", "m.tex") + "</resources>";
  // A size other than 0 makes the first argument the index text itself; with 0 it is a file name.
  // AddResInfo, LoadEffect and LoadStream use the same convention.
  ASSERT_EQ(rm.LoadResourceIndex(index.c_str(), static_cast<uint32_t>(index.size()), nullptr, 1), 1);
  EXPECT_NE(Texture("mem.m"), 0u);
}

TEST_F(ResourceManagerTest, AddResInfoLoadsAtOnceAndRefusesDuplicates) {
  const std::string tex = "TEX 5 6";
  EXPECT_EQ(rm.AddResInfo(kResTexture, "mem", tex.data(), static_cast<uint32_t>(tex.size())), 1);
  EXPECT_EQ(fake_textures::Height(Texture("mem")), 6);
  EXPECT_EQ(rm.AddResInfo(kResTexture, "mem", tex.data(), static_cast<uint32_t>(tex.size())), 0);
  EXPECT_TRUE(log.Has("RM => 添加资源信息失败, 资源管理器存在同名资源."));
  EXPECT_TRUE(log.Has("RM => RESTYPE: \"texture\", RESNAME: \"_GLOBAL.mem\", FILENAME: \"[MEMORYRESOURCE]\"."));
  EXPECT_EQ(fake_textures::Live().size(), 1u);  // the refused copy was freed
  // These three are refused for different reasons: raw data cannot be added from memory, 7 is not
  // a known type, and the name has two dots.
  EXPECT_EQ(rm.AddResInfo(kResRaw, "rawmem", tex.data(), static_cast<uint32_t>(tex.size())), 0);
  EXPECT_EQ(rm.AddResInfo(7, "x", "f", 0), 0);
  EXPECT_EQ(rm.AddResInfo(kResTexture, "a.b.c", "f", 0), 0);
  Write("s.xml", Script({"mem"}));
  EXPECT_EQ(rm.AddResInfo(kResAnimate, "spin", "s.xml", 0), 1);
  EXPECT_NE(rm.GetAnimationResource("spin"), nullptr);
}

TEST_F(ResourceManagerTest, RemoveResInfoUnlistsAndDestroys) {
  const std::string tex = "TEX 5 6";
  ASSERT_EQ(rm.AddResInfo(kResTexture, "shot", tex.data(), static_cast<uint32_t>(tex.size())), 1);
  ASSERT_NE(Texture("shot"), 0u);  // now the last lookup
  EXPECT_EQ(rm.RemoveResInfo(kResTexture, "shot"), 1);
  EXPECT_TRUE(fake_textures::Live().empty());
  EXPECT_EQ(rm.ResourceExists(kResTexture, "shot"), 0);
  EXPECT_EQ(Texture("shot"), 0u);  // the cached lookup went with it
  EXPECT_EQ(rm.RemoveResInfo(kResTexture, "shot"), 0);
  // The name can be listed again, and a waiting (not yet preloaded) entry
  // is unlisted too.
  EXPECT_EQ(rm.AddResInfo(kResTexture, "shot", tex.data(), static_cast<uint32_t>(tex.size())), 1);
  Write("t.txt", "TEX 1 1");
  WriteIndex("idx.xml", "late", Entry("texture", "t", "t.txt"));
  ASSERT_EQ(rm.LoadResourceIndex("idx.xml", 0, nullptr, 0), 1);
  // The entry was never loaded, so removal has to take it off the waiting list as well, or a later
  // preload would still find it.
  EXPECT_EQ(rm.RemoveResInfo(kResTexture, "late.t"), 1);
  EXPECT_EQ(rm.PendingCount(), 0u);
  EXPECT_EQ(rm.RemoveResInfo(kResAnimate, "shot"), 0);  // another type
  EXPECT_EQ(rm.RemoveResInfo(9, "shot"), 0);
  EXPECT_EQ(rm.RemoveResInfo(kResTexture, nullptr), 0);
}

TEST_F(ResourceManagerTest, EffectsAndStreamsLoadOnDemandAndAreFreed) {
  ::setenv("VM_AUDIO_DEVICE", "null", 1);
  // The device is chosen from the environment during InitSound, so the variable has to be set
  // before this call.
  ASSERT_EQ(InitSound(VM_AUDIO_LIBRARY, 44100), 1);
  auto wav = testwav::Constant16(1, 22050, 100, 100);
  Write("snd/click.wav", std::string(wav.begin(), wav.end()));
  WriteIndex("Sound.xml", "game",
             Entry("effect", "snd_click", "snd/click.wav") + Entry("stream", "music", "snd/click.wav"));
  ASSERT_EQ(rm.LoadResourceIndex("Sound.xml", 0, nullptr, 0), 1);
  EXPECT_EQ(rm.PendingCount(), 0u);  // only textures and animations wait
  EXPECT_NE(rm.GetEffect("game.snd_click"), 0u);
  EXPECT_NE(rm.GetStream("game.music"), 0u);
  // Only the stream is counted here, as the effect loaded from the same file does not add to it.
  EXPECT_EQ(KeptStreamCount(), 1u);
  // Releasing before UnloadSound means that the zero below comes from the manager freeing its
  // stream and not from the module shutting down.
  rm.ReleaseAll();
  EXPECT_EQ(KeptStreamCount(), 0u);
  UnloadSound();
  ::unsetenv("VM_AUDIO_DEVICE");
}

TEST_F(ResourceManagerTest, IndexAndResourcesFromAPasswordPack) {
  Write("src/img/p.tex", "TEX 7 9");
  Write("src/ani/p.xml", Script({"pk.p"}));
  WriteIndex("src/Packed.xml", "pk", Entry("texture", "p", "img/p.tex") + Entry("animate", "pa", "ani/p.xml"));
  // Names inside the pack are relative to the folder of its index, so src/img/p.tex is found as
  // img/p.tex. The pack must be attached before the index is loaded from it.
  ASSERT_EQ(rm.BuildResourcePack((dir / "Packed.dat").c_str(), "pw-test", "src/Packed.xml"), 1);
  ASSERT_EQ(AttachPack((dir / "Packed.dat").c_str(), "pw-test", 0), 1);
  ASSERT_EQ(rm.LoadResourceIndex("Packed.xml", 0, "pw-test", 0), 1);  // not on disk: read from the pack
  ASSERT_EQ(rm.PreloadResources(nullptr, 0), 1);
  EXPECT_EQ(fake_textures::Width(Texture("pk.p")), 7);
  EXPECT_NE(rm.GetAnimationResource("pk.pa"), nullptr);
}

TEST_F(ResourceManagerTest, ReleaseAllFreesEveryKind) {
  Write("a.tex", "TEX 1 1");
  Write("r.bin", "r");
  WriteIndex("i.xml", "", Entry("texture", "a", "a.tex") + Entry("resource", "r", "r.bin"));
  ASSERT_EQ(rm.LoadResourceIndex("i.xml", 0, nullptr, 1), 1);
  ASSERT_NE(Texture("a"), 0u);
  ASSERT_NE(rm.GetResourceObject(kResRaw, "r"), nullptr);
  EXPECT_EQ(rm.ReleaseAll(), 1);
  EXPECT_TRUE(fake_textures::Live().empty());
  EXPECT_FALSE(rm.IsInitialised());
  EXPECT_EQ(rm.ResourceExists(kResRaw, "r"), 0);
  // TearDown releases the manager once more, so it is started again here, which also shows that
  // Init works after a release.
  ASSERT_EQ(rm.Init(), 1);
}

}  // namespace
