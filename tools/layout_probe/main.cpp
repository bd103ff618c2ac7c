// layout_probe: loads one section of a layout file under a headless window
// and shows what it built.
//
//   layout_probe --base DIR --file F --key K [--size WxH] [--res INDEX]...
//                [--mouse "move x y; click x y; wait ms; resize w h"]
//                [--cmds "CODE KEYWORD; ..."] [--events] [--dump] [--png FILE]
//
// --base is the data folder relative paths resolve against; --res lists a
// resource index (repeatable) before loading; without --res the data set's
// own index is listed when the folder holds one; --events prints every UI event
// as it arrives; --cmds sends UI commands whose record is a keyword (after
// the script) and prints each answer; --dump prints one line per bound control after the script
// ("depth keyword type class left,top,right,bottom visible enabled");
// --png saves the last frame.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/EngineStartup.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/resources/FileAccess.h"
#include "engine/resources/ResourceManager.h"
#include "platform/Backend.h"
#include "tools/layout_probe/MouseScript.h"
#include "tools/layout_probe/ProbeSession.h"
#include "ui/binding/BindingRegistry.h"
#include "ui/binding/game/TestExBinding.h"
#include "ui/controls/DataNames.h"

namespace {

struct Options {
  std::string base, file, key, png, mouse, cmds;
  std::vector<std::string> indexes;
  int32_t width = 800, height = 600;
  bool dump = false, events = false;
};

int Usage() {
  std::fprintf(stderr,
               "usage: layout_probe --base DIR --file F --key K [--size WxH] [--res INDEX]...\n"
               "                    [--mouse SCRIPT] [--cmds \"CODE KEYWORD; ...\"] [--events] [--dump]\n"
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
    else if (a == "--events") o->events = true;
    else if (a == "--base" && hasValue) o->base = argv[++i];
    else if (a == "--file" && hasValue) o->file = argv[++i];
    else if (a == "--key" && hasValue) o->key = argv[++i];
    else if (a == "--png" && hasValue) o->png = argv[++i];
    else if (a == "--mouse" && hasValue) o->mouse = argv[++i];
    else if (a == "--cmds" && hasValue) o->cmds = argv[++i];
    else if (a == "--res" && hasValue) o->indexes.push_back(argv[++i]);
    else if (a == "--size" && hasValue) {
      if (!ParseSize(argv[++i], &o->width, &o->height)) return false;
    } else {
      return false;
    }
  }
  return !o->base.empty() && !o->file.empty() && !o->key.empty();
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
  session.Frame();
  if (!session.Run(steps)) {
    std::fprintf(stderr, "layout_probe: a step of the script could not be run\n");
    return 1;
  }
  std::stringstream commands(o.cmds);
  std::string command;
  while (std::getline(commands, command, ';')) {
    std::stringstream words(command);
    uint32_t code = 0;
    std::string keyword;
    if (!(words >> code)) continue;
    words >> keyword;
    std::printf("command %u %s -> %d\n", code, keyword.c_str(), session.Command(code, keyword));
  }
  if (o.dump) std::fputs(session.Dump().c_str(), stdout);
  if (!o.png.empty() && !session.SavePng(o.png)) {
    std::fprintf(stderr, "layout_probe: could not save %s\n", o.png.c_str());
    return 1;
  }
  return 0;
}
