// make_data: writes the run-time data set.
//
//   make_data SOURCE_FOLDER OUT_FOLDER
//
// The text sources below SOURCE_FOLDER (data/ of the repository) are written
// to OUT_FOLDER in GBK; then every art family (ArtFamilies.h) draws its
// pictures and sounds into OUT_FOLDER/resource, and the resource indexes that
// list them are written last. The same sources give the same bytes.
#include <cstdio>
#include <string>

#include "engine/EngineStartup.h"
#include "engine/graphics/GraphicsApi.h"
#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/DataSet.h"
#include "tools/make_data/SourceFiles.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: make_data SOURCE_FOLDER OUT_FOLDER\n", stderr);
    return 2;
  }
  SetBaseDir("");
  if (!StartGraphics()) {
    std::fputs("make_data: the graphics engine did not start\n", stderr);
    return 1;
  }
  DataSet data(argv[2]);
  if (!WriteSourceFiles(argv[1], data)) return 1;
  int count = 0;
  const ArtFamily* families = ArtFamilies(&count);
  for (int i = 0; i < count; ++i) {
    if (!families[i].draw(data)) {
      std::fprintf(stderr, "make_data: drawing the %s failed\n", families[i].name);
      return 1;
    }
  }
  return data.WriteIndexes() ? 0 : 1;
}
