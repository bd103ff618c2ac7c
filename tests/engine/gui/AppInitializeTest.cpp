// The application's start-up and where it stops: the engine's start-up
// failing, the resource manager failing, the application's own OnInit
// refusing. The graphics pools' start and the XML parser's creation are
// wrapped at link time (-Wl,--wrap) so that a row can make them fail; the
// program is built on its own for that.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/BaseApp.h"
#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "engine/resources/ResourceManager.h"
#include "engine/resources/XmlParser.h"
#include "platform/Backend.h"
#include "tests/support/TempDir.h"

namespace {

bool failGraphics = false;
bool failParser = false;

}  // namespace

extern "C" {
int __real__Z13StartGraphicsv();
int __wrap__Z13StartGraphicsv() { return failGraphics ? 0 : __real__Z13StartGraphicsv(); }
IXmlParser* __real__Z15CreateXmlParserv();
IXmlParser* __wrap__Z15CreateXmlParserv() { return failParser ? nullptr : __real__Z15CreateXmlParserv(); }
}

namespace {

class CountingApp : public BaseApp {
 public:
  int OnInit() override {
    ++inits;
    return answer;
  }
  int inits = 0;
  int answer = 1;
};

// What the engine's log holds now (empty without one).
std::string EngineLogText() {
  LogFile* log = GetEngineLog();
  if (!log) return {};
  log->Flush();
  return testing_support::TempDir::Read(log->CurrentPath());
}

TEST(AppInitialize, EachFailureStopsTheStartWithItsLine) {
  platform::SelectBackend("headless");
  testing_support::TempDir logs;
  ::setenv("VM_LOG_DIR", logs.Path().c_str(), 1);
  EngineOptions options;
  options.logName = "app_initialize";

  struct Row {
    const char* name;
    bool graphics, parser;
    int onInit;
    int answer;
    int inits;
    const char* line;  // null: none of the three lines
  } rows[] = {
      {"engine start-up", false, true, 1, 0, 0, "Can't init graph system."},
      {"resource manager", true, false, 1, 0, 0, "BaseApp::Initialize() => Can't create resource manager."},
      {"OnInit", true, true, 0, 0, 1, "BaseApp::Initialize() => Can't initialize global resources."},
      {"nothing", true, true, 1, 1, 1, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    failGraphics = !row.graphics;
    failParser = !row.parser;
    CountingApp app;
    app.answer = row.onInit;
    EXPECT_EQ(row.answer, app.Initialize(nullptr, &options, nullptr));
    EXPECT_EQ(row.inits, app.inits);
    const std::string log = EngineLogText();
    // The banner's default is written first, whatever fails after it.
    EXPECT_NE(std::string::npos, log.find("] PELK'S VURIVIRE CLIENT.\r\n")) << log;
    if (row.line) {
      EXPECT_NE(std::string::npos, log.find(row.line)) << log;
    } else {
      EXPECT_EQ(std::string::npos, log.find("BaseApp::Initialize()")) << log;
    }
    // The input-method glue is no failure here.
    EXPECT_EQ(std::string::npos, log.find("Can't load input method module.")) << log;
    app.Release(nullptr);
  }
  failGraphics = failParser = false;
  ::unsetenv("VM_LOG_DIR");
}

}  // namespace
