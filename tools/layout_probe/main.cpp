// layout_probe: loads one section of a layout file under a headless window
// and shows what it built.
//
//   layout_probe --base DIR --file F --key K [--size WxH] [--res INDEX]...
//                [--mouse "move x y; click x y; wait ms; resize w h"]
//                [--cmds FILE] [--hook K] [--events] [--dump] [--lint] [--png FILE]
//
// --base is the data folder relative paths resolve against; --res lists a
// resource index (repeatable) before loading; without --res the data set's
// own index is listed when the folder holds one; --events prints every UI event
// as it arrives; --cmds sends the UI commands of a script file (before the
// mouse script; see CommandScript.h; a text that names no file is read as
// the script itself, ";" between commands) and prints each answer and every
// field a command wrote back; --hook gives the control K the window's
// message-hook role (as a host does for an open menu or picker) before the
// scripts run; --dump prints one line per bound control after the script
// ("depth keyword type class left,top,right,bottom visible enabled");
// --lint prints the screen lint's faults, one "fault ..." line each, and
// exits with 3 when there is any; --png saves the last frame.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/EngineStartup.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/resources/FileAccess.h"
#include "engine/resources/ResourceManager.h"
#include "platform/Backend.h"
#include "tools/layout_probe/CommandScript.h"
#include "tools/layout_probe/MouseScript.h"
#include "tools/layout_probe/ProbeSession.h"
#include "ui/binding/BindingRegistry.h"
#include "ui/binding/game/TestExBinding.h"
#include "ui/controls/DataNames.h"

namespace {

struct Options {
  std::string base, file, key, png, mouse, cmds, hook;
  std::vector<std::string> indexes;
  int32_t width = 800, height = 600;
  bool dump = false, events = false, lint = false;
};

int Usage() {
  std::fprintf(stderr,
               "usage: layout_probe --base DIR --file F --key K [--size WxH] [--res INDEX]...\n"
               "                    [--mouse SCRIPT] [--cmds FILE] [--hook K] [--events] [--dump] [--lint]\n"
               "                    [--png FILE]\n");
  return 2;
}

bool ParseSize(const char* text, int32_t* w, int32_t* h) {
  char* end = nullptr;
  const long width = std::strtol(text, &end, 10);
  if (!end || (*end != 'x' && *end != 'X')) return false;
  const long height = std::strtol(end + 1, &end, 10);
  if (*end || width < 1 || height < 1 || width > 8192 || height > 8192) return false;
  *w = static_cast<int32_t>(width);
  *h = static_cast<int32_t>(height);
  return true;
}

bool ParseOptions(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--dump") o->dump = true;
    else if (a == "--lint") o->lint = true;
    else if (a == "--events") o->events = true;
    else if (a == "--base" && hasValue) o->base = argv[++i];
    else if (a == "--file" && hasValue) o->file = argv[++i];
    else if (a == "--key" && hasValue) o->key = argv[++i];
    else if (a == "--png" && hasValue) o->png = argv[++i];
    else if (a == "--mouse" && hasValue) o->mouse = argv[++i];
    else if (a == "--cmds" && hasValue) o->cmds = argv[++i];
    else if (a == "--hook" && hasValue) o->hook = argv[++i];
    else if (a == "--res" && hasValue) o->indexes.push_back(argv[++i]);
    else if (a == "--size" && hasValue) {
      if (!ParseSize(argv[++i], &o->width, &o->height)) return false;
    } else {
      return false;
    }
  }
  return !o->base.empty() && !o->file.empty() && !o->key.empty();
}

// The script is the named file's lines, or, when no such file exists, the
// text itself with ";" between commands.
std::string ReadScript(const std::string& cmds) {
  std::ifstream file(cmds);
  if (!file) {
    std::string script = cmds;
    std::replace(script.begin(), script.end(), ';', '\n');
    return script;
  }
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Sends every command of the script, printing each answer and the fields a
// command wrote back; false at the first line that cannot be read.
bool RunCommands(ProbeSession& session, const std::string& cmds) {
  if (cmds.empty()) return true;
  std::stringstream lines(ReadScript(cmds));
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    ScriptCommand command;
    std::string error;
    if (!ParseCommandLine(line, &command, &error)) {
      std::fprintf(stderr, "layout_probe: command line %d: %s\n", number, error.c_str());
      return false;
    }
    if (command.record.empty()) continue;
    const std::vector<uint8_t> sent = command.record;
    const int answer = session.Command(command.code, command.record);
    std::printf("command %u %s -> %d\n", command.code, command.keyword.c_str(), answer);
    std::fputs(DescribeWrittenFields(command.code, sent, command.record).c_str(), stdout);
    session.Frame();
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, &o)) return Usage();
  std::vector<MouseStep> steps;
  std::string badStep;
  if (!ParseMouseScript(o.mouse, &steps, &badStep)) {
    std::fprintf(stderr, "layout_probe: bad mouse step \"%s\"\n", badStep.c_str());
    return 2;
  }
  // Paths given on the command line are taken from the working folder; the
  // engine resolves relative ones against the data folder instead.
  char cwd[PATH_MAX];
  if (!o.png.empty() && o.png[0] != '/' && getcwd(cwd, sizeof cwd)) o.png = std::string(cwd) + "/" + o.png;
  char base[PATH_MAX];
  if (!realpath(o.base.c_str(), base) || !SetBaseDir(base)) {
    std::fprintf(stderr, "layout_probe: no such folder %s\n", o.base.c_str());
    return 2;
  }
  platform::SelectBackend("headless");
  StartGraphics();
  GetResourceManager().Init();
  // A data set written by make_data lists its images in its own index.
  if (o.indexes.empty() && access(ResolvePath(kFrameworkIndex).c_str(), R_OK) == 0)
    o.indexes.push_back(kFrameworkIndex);
  for (const std::string& index : o.indexes)
    if (!LoadResourceIndex(index.c_str(), 0, "", 1)) {
      std::fprintf(stderr, "layout_probe: cannot read resource index %s\n", index.c_str());
      return 1;
    }
  RegisterTestExBinding(Bindings());

  ProbeSession session;
  session.PrintEvents(o.events);
  if (!session.Open(o.width, o.height)) {
    std::fprintf(stderr, "layout_probe: no window\n");
    return 1;
  }
  if (!session.Load(o.file, o.key)) {
    std::fprintf(stderr, "layout_probe: section \"%s\" of %s could not be built\n", o.key.c_str(), o.file.c_str());
    return 1;
  }
  if (!o.hook.empty() && !session.SetHook(o.hook)) {
    std::fprintf(stderr, "layout_probe: no control \"%s\" to hold the hook role\n", o.hook.c_str());
    return 1;
  }
  session.Frame();
  // Commands first: they fill the controls (rows, tiles, texts) that the
  // mouse script then presses.
  if (!RunCommands(session, o.cmds)) return 1;
  if (!session.Run(steps)) {
    std::fprintf(stderr, "layout_probe: a step of the script could not be run\n");
    return 1;
  }
  if (o.dump) std::fputs(session.Dump().c_str(), stdout);
  if (!o.png.empty() && !session.SavePng(o.png)) {
    std::fprintf(stderr, "layout_probe: could not save %s\n", o.png.c_str());
    return 1;
  }
  if (!o.lint) return 0;
  const std::vector<std::string> faults = session.Lint();
  for (const std::string& fault : faults) std::printf("fault %s\n", fault.c_str());
  return faults.empty() ? 0 : 3;
}
