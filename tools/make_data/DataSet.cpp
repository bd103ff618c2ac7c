/*
 * Turns a resource's full name into a file path and an index entry, writes the file, and at the
 * end writes the XML indexes. The listing methods first have List check the name, record the entry
 * and give the path, then write to that path. Entries stay in memory until WriteIndexes, so it has
 * to run after the last Add call. A name is recorded before its file is written, so a caller
 * should stop at the first false.
 */
#include "tools/make_data/DataSet.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/make_data/Canvas.h"

namespace {

// Namespaces listed in another namespace's index; every other namespace has
// an index of its own, "resource/<Space>.xml".
struct SharedIndex {
  const char* space;
  const char* index;
};
// The match is exact, case included. Namespaces that share an index become separate blocks of one
// XML file.
constexpr SharedIndex kSharedIndexes[] = {
    {"Framework", kFrameworkIndex},
    {"game", kFrameworkIndex},
    {"Cards", kFrameworkIndex},
    {"Items", kFrameworkIndex},
    {"BlogEdit", kFrameworkIndex},
    {"Icons", kFrameworkIndex},
};

// A kind handed to List needs a case here: WriteIndexes joins the result to a string, which a null
// pointer would break.
const char* ElementOf(DataKind kind) {
  switch (kind) {
    case DataKind::kTexture: return "texture";
    case DataKind::kAnimation: return "animate";
    case DataKind::kEffect: return "effect";
    case DataKind::kStream: return "stream";
    default: return nullptr;
  }
}

}  // namespace

std::string DataSet::IndexOf(const std::string& space) {
  for (const SharedIndex& s : kSharedIndexes)
    if (space == s.space) return s.index;
  return "resource/" + space + ".xml";
}

bool DataSet::WriteFile(const std::string& relative, const std::string& bytes) {
  const std::filesystem::path path = std::filesystem::path(folder_) / relative;
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the last buffered bytes, so a late write error still shows in the test below,
  // as does a folder that couldn't be made.
  out.close();
  if (!out) {
    std::fprintf(stderr, "make_data: can't write %s\n", path.string().c_str());
    return false;
  }
  return true;
}

bool DataSet::List(const std::string& fullName, DataKind kind, const std::string& extension, std::string* relative) {
  // The first dot splits the name, so "A.B.C" is "B.C" in "A"; a missing, leading or trailing dot
  // is refused.
  const size_t dot = fullName.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == fullName.size()) {
    std::fprintf(stderr, "make_data: resource name without namespace: %s\n", fullName.c_str());
    return false;
  }
  const std::string space = fullName.substr(0, dot), name = fullName.substr(dot + 1);
  const std::string indexFile = IndexOf(space);
  // The entry's path is relative to the index's folder, the returned one to the output folder:
  // "Foo.Bar" as a texture is listed as "Foo/Bar.png" and saved as "resource/Foo/Bar.png". Without
  // an index folder no slash is put in front, since a leading slash would make the path absolute
  // and drop the output folder.
  const std::string indexFolder = std::filesystem::path(indexFile).parent_path().string();
  const std::string file = space + "/" + name + extension;
  *relative = (indexFolder.empty() ? "" : indexFolder + "/") + file;

  auto [it, added] = indexes_.try_emplace(indexFile);
  if (added) indexOrder_.push_back(indexFile);
  Index& index = it->second;
  auto& list = index.entries[space];
  // An empty list can't hold a duplicate, so the entry is sure to be added below and the namespace
  // is noted just once.
  if (list.empty()) index.spaces.push_back(space);
  // Only the same name with the same kind clashes: AddStrip lists a texture and an animation under
  // one name.
  for (const Entry& e : list)
    if (e.kind == kind && e.resName == name) {
      std::fprintf(stderr, "make_data: %s listed twice\n", fullName.c_str());
      return false;
    }
  list.push_back({kind, name, file});
  return true;
}

bool DataSet::AddTexture(const std::string& fullName, const Canvas& art) {
  std::string relative;
  // The canvas is tested before List so that a failed one leaves no entry.
  if (!art.Ok() || !List(fullName, DataKind::kTexture, ".png", &relative)) return false;
  return SavePicture(relative, art);
}

bool DataSet::SavePicture(const std::string& relative, const Canvas& art) {
  const std::filesystem::path path = std::filesystem::path(folder_) / relative;
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (!art.Ok() || !SaveTexture(art.Texture(), path.string().c_str(), '#', 0)) {
    std::fprintf(stderr, "make_data: can't save %s\n", path.string().c_str());
    return false;
  }
  return true;
}

bool DataSet::AddAnimation(const std::string& fullName, int32_t w, int32_t h, const std::vector<ScriptFrame>& frames) {
  std::string relative;
  if (!List(fullName, DataKind::kAnimation, ".xml", &relative)) return false;
  char line[320];
  std::snprintf(line, sizeof line, "<animation size=\"%d,%d\" shift=\"0,0\">\r\n", w, h);
  std::string script = line;
  for (const ScriptFrame& f : frames) {
    // The effect attribute is put together from three pieces, so a frame without an effect leaves
    // it out altogether.
    std::snprintf(line, sizeof line,
                  "  <aniframe texture=\"%s\" rectangle=\"%d,%d,%d,%d\" alpha=\"255\" delaytime=\"%d\"%s%s%s/>\r\n",
                  fullName.c_str(), f.x, f.y, f.w, f.h, f.delay, f.effect.empty() ? "" : " effect=\"",
                  f.effect.c_str(), f.effect.empty() ? "" : "\"");
    script += line;
  }
  script += "</animation>\r\n";
  return WriteFile(relative, script);
}

bool DataSet::AddStrip(const std::string& fullName, const Canvas& art, int32_t count,
                       const std::vector<std::string>& effects) {
  // Testing the count first keeps the remainder from dividing by zero. A 288 pixel strip of 24
  // frames gives frames 12 wide, frame 3 starting at x = 36.
  if (count <= 0 || art.Width() % count != 0) {
    std::fprintf(stderr, "make_data: %s is not a strip of %d frames\n", fullName.c_str(), count);
    return false;
  }
  const int32_t w = art.Width() / count, h = art.Height();
  std::vector<ScriptFrame> frames;
  for (int32_t i = 0; i < count; ++i) {
    ScriptFrame f{i * w, 0, w, h, 0, {}};
    // A short effects list leaves the remaining frames silent.
    if (static_cast<size_t>(i) < effects.size()) f.effect = effects[static_cast<size_t>(i)];
    frames.push_back(f);
  }
  return AddTexture(fullName, art) && AddAnimation(fullName, w, h, frames);
}

bool DataSet::AddEffect(const std::string& fullName, const std::string& wav) {
  std::string relative;
  return List(fullName, DataKind::kEffect, ".wav", &relative) && WriteFile(relative, wav);
}

bool DataSet::WriteIndexes() {
  // Going by the recorded order, not the map's sorted one, keeps indexes and namespaces as they
  // were first listed.
  for (const std::string& indexFile : indexOrder_) {
    const Index& index = indexes_[indexFile];
    std::string text;
    for (const std::string& space : index.spaces) {
      text += "<resources name=\"" + space + "\">\r\n";
      for (const Entry& e : index.entries.at(space))
        text += std::string("  <") + ElementOf(e.kind) + " resname=\"" + e.resName + "\" filename=\"" + e.file +
                "\"/>\r\n";
      text += "</resources>\r\n";
    }
    if (!WriteFile(indexFile, text)) return false;
  }
  return true;
}
