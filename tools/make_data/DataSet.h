#pragma once
// The data set being written: files below the output folder and the entries
// of its resource indexes. Art families (ArtFamilies.h) add their resources
// through it; main writes the indexes last.
//
// A resource's full name "Space.Name" decides where it goes: its files are
// "resource/Space/Name.<ext>" and it is listed in the index of its namespace
// (IndexOf). Everything is written in a fixed order, so two runs give the
// same bytes.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/controls/DataNames.h"

class Canvas;

// One frame of an animation script: a rectangle of a texture, how many
// frames it stays (less one) and the effect played when it is shown.
struct ScriptFrame {
  int32_t x = 0, y = 0, w = 0, h = 0;
  int32_t delay = 0;
  std::string effect;  // full resource name, or empty
};

class DataSet {
 public:
  explicit DataSet(std::string folder) : folder_(std::move(folder)) {}

  const std::string& Folder() const { return folder_; }

  // Writes bytes to a path below the folder, making its folders. False (and
  // a line on stderr) when the file can't be written.
  bool WriteFile(const std::string& relative, const std::string& bytes);

  // Saves the canvas as "resource/Space/Name.png" and lists it as a texture.
  bool AddTexture(const std::string& fullName, const Canvas& art);
  // Saves the canvas as a PNG file below the folder, listed nowhere (files
  // the code reads by path, such as item icons and face pictures).
  bool SavePicture(const std::string& relative, const Canvas& art);
  // Writes an animation script over the texture of the same full name and
  // lists it: frames of size w x h.
  bool AddAnimation(const std::string& fullName, int32_t w, int32_t h, const std::vector<ScriptFrame>& frames);
  // The common case: the texture holds count frames of w x h side by side;
  // effects[i] (when given) plays on frame i.
  bool AddStrip(const std::string& fullName, const Canvas& art, int32_t count,
                const std::vector<std::string>& effects = {});
  // Saves WAV bytes as "resource/Space/Name.wav" and lists them as an effect.
  bool AddEffect(const std::string& fullName, const std::string& wav);

  // Writes every index file with the entries listed so far.
  bool WriteIndexes();

  // The index file (below the folder) that lists a namespace's resources.
  static std::string IndexOf(const std::string& space);

 private:
  struct Entry {
    DataKind kind;
    std::string resName;
    std::string file;  // relative to the index's folder
  };
  // One index: its namespaces in the order first listed, each with entries.
  struct Index {
    std::vector<std::string> spaces;
    std::map<std::string, std::vector<Entry>> entries;
  };
  bool List(const std::string& fullName, DataKind kind, const std::string& extension, std::string* relative);

  std::string folder_;
  std::vector<std::string> indexOrder_;
  std::map<std::string, Index> indexes_;
};
