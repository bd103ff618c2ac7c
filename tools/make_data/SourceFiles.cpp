/*
 * Copies a source tree into the data set, re-encoding the text files on the way. WriteSourceFiles
 * gathers and sorts the paths first, then reads each file whole and picks by extension whether
 * ConvertSourceText must handle its bytes. The first failed walk, conversion or write ends the run
 * with false.
 */
#include "tools/make_data/SourceFiles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/TextCodec.h"
#include "tools/make_data/DataSet.h"

namespace fs = std::filesystem;

namespace {

// Changes ASCII letters only, so bytes of other characters in an extension stay as they are.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

bool ConvertSourceText(const std::string& utf8, bool isXml, std::string* gbk) {
  std::string text = utf8;
  // The mark has to go first, since the XML declaration is looked for at offset 0.
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  if (isXml && text.compare(0, 5, "<?xml") == 0) {
    size_t end = text.find("?>");
    if (end == std::string::npos) return false;
    end += 2;
    while (end < text.size() && (text[end] == '\r' || text[end] == '\n')) ++end;
    text.erase(0, end);
  }
  *gbk = platform::Utf8ToGbk(text);
  // A character without a GBK form comes back as "?": refuse it rather than
  // ship a changed text.
  return platform::GbkToUtf8(*gbk) == text;
}

bool WriteSourceFiles(const std::string& sourceFolder, DataSet& data) {
  std::error_code error;
  if (!fs::is_directory(sourceFolder, error)) return true;
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(sourceFolder, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error))
    if (it->is_regular_file()) files.push_back(it->path());
  if (error) {
    std::fprintf(stderr, "make_data: can't walk %s\n", sourceFolder.c_str());
    return false;
  }
  // Directory iteration has no set order; sorting makes the write order repeatable.
  std::sort(files.begin(), files.end());
  for (const fs::path& path : files) {
    const std::string relative = fs::relative(path, sourceFolder).generic_string();
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string extension = Lower(path.extension().string());
    // Files of other types are written with exactly these bytes; ".XML" still counts as ".xml"
    // because the extension was lowered.
    std::string out = bytes;
    if (extension == ".xml" || extension == ".ini" || extension == ".txt" || extension == ".html") {
      if (!ConvertSourceText(bytes, extension == ".xml", &out)) {
        std::fprintf(stderr, "make_data: %s is not UTF-8 text with a GBK form\n", relative.c_str());
        return false;
      }
    }
    if (!data.WriteFile(relative, out)) return false;
  }
  return true;
}
