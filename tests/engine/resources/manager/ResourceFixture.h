#pragma once
// A resource manager of its own over a temporary base folder and the fake
// texture store, with the engine log captured.

#include <gtest/gtest.h>

#include "engine/EngineStartup.h"
#include "engine/resources/FileAccess.h"
#include "engine/resources/ResourceManager.h"
#include "tests/engine/resources/manager/FakeTextures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

class ResourceFixture : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  ResourceManager rm;

  void SetUp() override {
    ASSERT_EQ(SetBaseDir(dir.Path().c_str()), 1);
    rm.SetTextureLoader(fake_textures::Loader());
    ASSERT_EQ(rm.Init(), 1);
  }
  void TearDown() override {
    rm.ReleaseAll();
    EXPECT_TRUE(fake_textures::Live().empty()) << "textures left alive";
    DetachAllPacks();
    SetBaseDir(nullptr);
  }
  void Write(const std::string& name, const std::string& text) { dir.Write(name, text); }
  // An index file of one resources element.
  void WriteIndex(const std::string& name, const std::string& space, const std::string& body) {
    Write(name, "<resources" + (space.empty() ? std::string() : " name=\"" + space + "\"") + ">" + body +
                    "</resources>");
  }
  static std::string Entry(const char* kind, const std::string& resName, const std::string& file) {
    return std::string("<") + kind + " resname=\"" + resName + "\" filename=\"" + file + "\"/>";
  }
  // An animation script whose frames use the given textures.
  static std::string Script(std::initializer_list<const char*> textures) {
    std::string s = "<animation size=\"0,0\">";
    for (const char* t : textures) {
      s += std::string("<aniframe texture=\"") + t + "\" rectangle=\"0,0,4,4\" alpha=\"255\"/>";
    }
    return s + "</animation>";
  }
  uint32_t Texture(const char* name) { return rm.GetTexture(name); }
};
