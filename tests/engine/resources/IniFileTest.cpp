/*
 * Feeds an ini document from memory, from files and through its setters, then checks what the
 * typed getters answer. The last argument of a getter is the default, returned when a key is
 * missing or its text cannot be read as that type. Most tests start from Parse and need no disk;
 * the file tests work in a temporary folder, and one of them also sets the engine's base folder
 * and clears it again.
 */
#include "engine/resources/IniFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineStartup.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::TempDir;

// The object is given back through its own Release instead of delete. Holding it in a unique_ptr
// also releases it when a failed ASSERT leaves a test early.
struct IniReleaser {
  void operator()(IIniFile* ini) const { ini->Release(); }
};
using IniPtr = std::unique_ptr<IIniFile, IniReleaser>;

IniPtr Parse(const std::string& text) {
  IniPtr ini(CreateIniFile());
  // EXPECT is used because a fatal ASSERT does not compile in a function that returns a value.
  EXPECT_EQ(ini->LoadFromMemory(text.data(), static_cast<uint32_t>(text.size()), 0), 1);
  return ini;
}

TEST(IniFile, GetLongReadsDecimalAndHexAndRejectsEverythingElse) {
  // The default below is -1, so an expected -1 means the text was refused. 2147483647 is the
  // largest value taken and 2147483648 the first one past it, while -2147483648 still fits.
  struct Case { const char* value; int32_t expected; } cases[] = {
      {"42", 42}, {"-7", -7}, {"0x1F", 31}, {"0X1f", 31}, {"0x7FFFFFFF", 0x7FFFFFFF},
      {"12abc", -1}, {"0x", -1}, {"0xZZ", -1}, {"", -1}, {"abc", -1}, {"1.5", -1},
      {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
      {"2147483648", -1}, {"4294967296", -1}, {"-9999999999", -1}, {"0x100000000", -1},
      {"99999999999999999999999", -1},
  };
  for (const auto& c : cases) {
    IniPtr ini = Parse(std::string("[s]\nk = ") + c.value + "\n");
    EXPECT_EQ(ini->GetLong("s", "k", -1), c.expected) << c.value;
  }
  IniPtr ini = Parse("[s]\nk = " + std::string(64, '1') + "\n");
  EXPECT_EQ(ini->GetLong("s", "k", -1), -1);  // longer than 63 characters
  EXPECT_EQ(ini->GetLong("s", "missing", 5), 5);
  EXPECT_EQ(ini->GetLong("none", "k", 6), 6);
}

TEST(IniFile, GetBoolReadsTheFirstCharacters) {
  // The default 7 is neither 0 nor 1, so it shows that the text decided nothing. A lone "o" could
  // begin either "on" or "off".
  struct Case { const char* value; int expected; } cases[] = {
      {"1", 1}, {"true", 1}, {"TRUE", 1}, {"yes", 1}, {"Y", 1}, {"on", 1}, {"ON", 1},
      {"0", 0}, {"false", 0}, {"no", 0}, {"N", 0}, {"off", 0}, {"OFF", 0},
      {"ok", 7}, {"", 7}, {"2", 7}, {"o", 7},
  };
  for (const auto& c : cases) {
    IniPtr ini = Parse(std::string("[s]\nk = ") + c.value + "\n");
    EXPECT_EQ(ini->GetBool("s", "k", 7), c.expected) << c.value;
  }
}

TEST(IniFile, SettersReplaceValuesAndFormatNumbers) {
  IniPtr ini(CreateIniFile());
  EXPECT_EQ(ini->SetLong("s", "hex", 255, nullptr, 1), 1);
  EXPECT_STREQ(ini->GetString("s", "hex", ""), "0xff");
  EXPECT_EQ(ini->SetLong("s", "dec", 255, nullptr, 0), 1);
  EXPECT_STREQ(ini->GetString("s", "dec", ""), "255");
  // The setter takes numbers wider than the int32_t that GetLong answers, so the text is stored in
  // full and only reading it as a number falls back to the default.
  EXPECT_EQ(ini->SetLong("s", "big", 5000000000L, nullptr, 0), 1);
  EXPECT_STREQ(ini->GetString("s", "big", ""), "5000000000");
  EXPECT_EQ(ini->GetLong("s", "big", -1), -1);  // beyond 32 bits
  ini->SetBool("s", "flag", 1, "a flag");
  ini->SetString("s", "flag", "off", nullptr);
  EXPECT_EQ(ini->GetBool("s", "flag", 1), 0);
  EXPECT_EQ(ini->GetValueCount("s", "flag"), 1);
  // The keys are hex, dec, big and flag; writing flag twice added no second key.
  EXPECT_EQ(ini->GetKeyCount("s"), 4);
  EXPECT_EQ(ini->GetKeyCount("none"), 0);
  EXPECT_EQ(ini->GetSectionCount(), 1);
}

TEST(IniFile, DeleteCanTakeTheEmptiedSectionAlong) {
  IniPtr ini = Parse("[a]\nk=1\n[b]\nk=1\nj=2\n");
  EXPECT_EQ(ini->Delete("a", "k", 1), 1);
  EXPECT_EQ(ini->GetSectionCount(), 1);
  EXPECT_EQ(ini->Delete("b", "k", 1), 1);
  EXPECT_EQ(ini->GetSectionCount(), 1);  // b still holds j
  // A null key deletes the whole section, with the key j still in it.
  EXPECT_EQ(ini->Delete("b", nullptr, 0), 1);
  EXPECT_EQ(ini->GetSectionCount(), 0);
  EXPECT_EQ(ini->Delete("b", "x", 1), 0);
}

TEST(IniFile, LoadsAndSavesFilesRelativeToTheBaseFolder) {
  TempDir dir;
  ASSERT_EQ(SetBaseDir(dir.Path().c_str()), 1);
  dir.Write("Config.ini", "[GAME]\nSND = 1\nName = 麻将\n");
  IniPtr ini(CreateIniFile());
  // The name differs in case from the file on disk, and is still found under the base folder.
  ASSERT_EQ(ini->LoadFile("config.INI", 0), 1);
  EXPECT_STREQ(ini->GetString("GAME", "Name", ""), "麻将");
  ini->SetLong("GAME", "SND", 0, nullptr, 0);
  EXPECT_EQ(ini->SaveFile("Saved.ini"), 1);
  EXPECT_EQ(ini->SaveFile(""), 0);
  // The first "SND" must be where "SND = 0" starts, so an old "SND = 1" line ahead of it would
  // fail here.
  EXPECT_EQ(TempDir::Read(dir / "Saved.ini").find("SND = 0"), TempDir::Read(dir / "Saved.ini").find("SND"));

  IniPtr missing(CreateIniFile());
  missing->SetString("keep", "k", "v", nullptr);
  EXPECT_EQ(missing->LoadFile("none.ini", 0), 0);
  EXPECT_STREQ(missing->GetLastError(), "cannot open file none.ini");
  EXPECT_STREQ(missing->GetString("keep", "k", ""), "v");  // the old document stays
  SetBaseDir(nullptr);
}

TEST(IniFile, Utf8StorageWritesTheSignature) {
  TempDir dir;
  IniPtr ini(CreateIniFile());
  std::string text = "[s]\nk=v\n";
  ASSERT_EQ(ini->LoadFromMemory(text.data(), static_cast<uint32_t>(text.size()), 1), 1);
  ASSERT_EQ(ini->SaveFile((dir / "u.ini").c_str()), 1);
  // The text loaded above has no signature, so these three bytes come from saving with the storage
  // flag 1 given to LoadFromMemory.
  EXPECT_EQ(TempDir::Read(dir / "u.ini").substr(0, 3), "\xEF\xBB\xBF");
}

}  // namespace
