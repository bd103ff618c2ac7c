/*
 * Finds font files by family name through fontconfig. FindFamily answers the one file that matches
 * a family best, while ListBitmapStrikes answers every fixed-size file of a family with its pixel
 * size. Both go through a cache of their own, guarded by a mutex, and only a name not seen before
 * reaches the query functions. Those start fontconfig on first use.
 */
#include "platform/freetype/FontLookup.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>

namespace platform::freetype {
namespace {

constexpr const char* kDefaultFamily = "WenQuanYi Zen Hei Mono";

bool InitFontconfig() {
  // Once per process; its caches are released at exit.
  static const bool ready = [] {
    // The static keeps a failure as well, so initialisation is not tried again and later queries
    // find nothing.
    if (!FcInit()) return false;
    std::atexit(FcFini);
    return true;
  }();
  return ready;
}

bool QueryFontconfig(const std::string& family, FontFile& out) {
  if (!InitFontconfig()) return false;
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return false;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // FcFontMatch expects a pattern that has been through both substitutions. They may add other
  // families to it, one more reason to check the name of what comes back.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return false;
  bool found = false;
  // fontconfig always answers something; only an exact family counts.
  FcChar8* name = nullptr;
  // A font can carry several family names, for instance one per language, so each is compared,
  // ignoring ASCII case.
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) {
      found = true;
      break;
    }
  }
  FcChar8* file = nullptr;
  int index = 0;
  if (found && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // Copied while the match is alive: the string belongs to the pattern destroyed below.
    out.path = reinterpret_cast<const char*>(file);
    out.index = index;
  } else {
    found = false;
  }
  FcPatternDestroy(match);
  return found;
}

std::vector<StrikeFile> QueryStrikes(const std::string& family) {
  std::vector<StrikeFile> strikes;
  if (!InitFontconfig()) return strikes;
  FcPattern* pattern = FcPatternCreate();
  if (pattern) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, FC_PIXEL_SIZE, FC_SCALABLE, nullptr);
  // Lists all fonts of the family, where FcFontMatch would pick a single best one.
  FcFontSet* set = pattern && objects ? FcFontList(nullptr, pattern, objects) : nullptr;
  if (objects) FcObjectSetDestroy(objects);
  if (pattern) FcPatternDestroy(pattern);
  if (!set) return strikes;
  for (int i = 0; i < set->nfont; ++i) {
    FcPattern* font = set->fonts[i];
    bool familyMatches = false;
    FcChar8* name = nullptr;
    for (int k = 0; FcPatternGetString(font, FC_FAMILY, k, &name) == FcResultMatch; ++k)
      familyMatches |= strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0;
    // Starts as true, and a font that doesn't state the property is skipped too: only those
    // declared not scalable count as strikes.
    FcBool scalable = FcTrue;
    FcChar8* file = nullptr;
    double pixels = 0;
    if (!familyMatches || FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || scalable ||
        FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetDouble(font, FC_PIXEL_SIZE, 0, &pixels) != FcResultMatch)
      continue;
    StrikeFile strike;
    strike.file.path = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(font, FC_INDEX, 0, &strike.file.index);
    // Rounded to the nearest whole pixel, as callers compare it with an integer height: 11.6
    // becomes 12.
    strike.pixelSize = static_cast<int>(pixels + 0.5);
    strikes.push_back(strike);
  }
  FcFontSetDestroy(set);
  // Listing order is fontconfig's; make it stable for callers and tests.
  std::sort(strikes.begin(), strikes.end(), [](const StrikeFile& a, const StrikeFile& b) {
    return a.pixelSize != b.pixelSize ? a.pixelSize < b.pixelSize : a.file.path < b.file.path;
  });
  return strikes;
}

}  // namespace

bool FindFamily(const std::string& familyUtf8, FontFile& out) {
  // Lookups are cached: fonts are created by name many times.
  static std::mutex lock;
  // Misses are kept too, so a family installed while the process runs stays unfound once it was
  // asked for. Keys are compared exactly: another spelling in upper or lower case is queried anew.
  static std::map<std::string, std::pair<bool, FontFile>> cache;
  std::lock_guard<std::mutex> guard(lock);
  auto it = cache.find(familyUtf8);
  if (it == cache.end()) {
    FontFile file;
    const bool ok = QueryFontconfig(familyUtf8, file);
    it = cache.emplace(familyUtf8, std::make_pair(ok, file)).first;
  }
  // On a miss this overwrites the caller's value with an empty FontFile.
  out = it->second.second;
  return it->second.first;
}

bool FindDefaultFamily(FontFile& out) { return FindFamily(kDefaultFamily, out); }

std::vector<StrikeFile> ListBitmapStrikes(const std::string& familyUtf8) {
  static std::mutex lock;
  static std::map<std::string, std::vector<StrikeFile>> cache;
  std::lock_guard<std::mutex> guard(lock);
  auto it = cache.find(familyUtf8);
  // Queried with the lock held, so threads asking for the same family at once cause one query. An
  // empty list is cached like any other.
  if (it == cache.end()) it = cache.emplace(familyUtf8, QueryStrikes(familyUtf8)).first;
  return it->second;
}

}  // namespace platform::freetype
