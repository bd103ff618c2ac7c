// make_data: sources become GBK without mark or declaration, and the data
// set comes out byte for byte the same on every run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "tests/support/TempDir.h"
#include "engine/graphics/GraphicsApi.h"
#include "tools/make_data/Canvas.h"
#include "tools/make_data/DataSet.h"
#include "tools/make_data/SourceFiles.h"

namespace {

using testing_support::TempDir;

// The tests take the tool from its parts to the whole: converting one text, writing a source
// folder, drawing text on a canvas, then running the program twice and comparing the output trees.
// Encoded input and expected output are mostly spelled as byte escapes, so the checks do not
// depend on how the compiler encodes literals.
TEST(MakeData, SourceTextsBecomeGbkWithoutMarkOrDeclaration)
{
    struct Case {
        const char* name;
        std::string utf8;
        bool isXml;
        bool ok;
        std::string gbk;
    };
    // In the declaration case the six UTF-8 bytes of two characters become four GBK bytes, and the
    // line break after the declaration goes with it. Only XML loses its declaration; the mark is
    // dropped from an ini text as well.
    const Case cases[] = {
        {"plain ini", "[GAME]\r\nSND=1\r\n", false, true, "[GAME]\r\nSND=1\r\n"},
        {"mark dropped", "\xEF\xBB\xBF[A]\r\n", false, true, "[A]\r\n"},
        // Literals of this file are compiled to GBK: UTF-8 input is written as bytes.
        {"declaration dropped",
         "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<a t=\"\xE9\xBA\xBB\xE5\xB0\x86\"/>", true, true,
         "<a t=\"\xC2\xE9\xBD\xAB\"/>"},
        {"declaration kept in ini", "<?xml?>x", false, true, "<?xml?>x"},
        {"unclosed declaration", "<?xml version=\"1.0\"", true, false, ""},
        {"no GBK form", "<a t=\"\xF0\x9F\x80\x84\"/>", true, false, ""},  // a tile emoji
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(c.ok, ConvertSourceText(c.utf8, c.isXml, &out)) << c.name;
        // The output is compared only on success, so nothing is promised about it after a refusal.
        if (c.ok) {
            EXPECT_EQ(c.gbk, out) << c.name;
        }
    }
}

TEST(MakeData, SourceFolderIsWrittenBesideTheArt)
{
    TempDir source, out;
    source.Write("FrameworkConfig.xml", "<?xml version=\"1.0\"?>\n<K name=\"\xE4\xB8\xAD\"/>");
    source.Write("config/Levels.xml", "<L/>");
    // The explicit length of 5 keeps the bytes from the zero on, where a plain C string would end.
    // The leading mark bytes must survive, as this file is copied and not converted.
    source.Write("sounds/raw.bin", std::string("\xEF\xBB\xBF\x00\x01", 5));
    DataSet data(out.Path());
    ASSERT_TRUE(WriteSourceFiles(source.Path(), data));
    EXPECT_EQ("<K name=\"\xD6\xD0\"/>", TempDir::Read(out / "FrameworkConfig.xml"));
    EXPECT_EQ("<L/>", TempDir::Read(out / "config/Levels.xml"));
    EXPECT_EQ(std::string("\xEF\xBB\xBF\x00\x01", 5), TempDir::Read(out / "sounds/raw.bin"));
}

// Text in art: a wide character takes the full cell, a narrow one half, and
// the glyphs land inside their cells.
TEST(MakeData, CanvasDrawsTextInCells)
{
    ASSERT_TRUE(StartGraphics());
    Canvas c(64, 24);
    // DrawString answers the width it advanced, or -1 without a font. The wide cell covers x 0 to
    // 19, so the letter starts at 20 and its half cell ends before 30.
    const int32_t wide = c.DrawString(0, 0, "中", {nullptr, 20, false, 0xFF000000});
    ASSERT_NE(-1, wide) << "no font installed";
    EXPECT_EQ(20, wide);
    EXPECT_EQ(10, c.DrawString(wide, 0, "A", {nullptr, 20, false, 0xFFFF0000}));
    int inked = 0, red = 0, outside = 0;
    for (int32_t y = 0; y < 24; ++y) {
        for (int32_t x = 0; x < 64; ++x) {
            const Color32 p = c.Get(x, y);
            // Zero alpha means that nothing was drawn on this pixel.
            if ((p >> 24) == 0)
                continue;
            ++inked;
            // The first glyph is black, so a full red channel from x = 20 on can only come from
            // the letter.
            if (x >= 20 && (p & 0xFF0000) == 0xFF0000)
                ++red;
            if (x >= 30 || y >= 20)
                ++outside;
        }
    }
    EXPECT_GT(inked, 40);
    EXPECT_GT(red, 10);
    EXPECT_EQ(0, outside);
}

// Keys are relative paths with forward slashes, so trees in different folders can be compared.
// Empty folders leave no entry.
std::map<std::string, std::string> ReadTree(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            files[std::filesystem::relative(e.path(), folder).generic_string()] = TempDir::Read(e.path().string());
    return files;
}

TEST(MakeData, TwoRunsWriteTheSameBytes)
{
    const char* tool = std::getenv("MAKE_DATA");
    const char* sources = std::getenv("VM_SOURCE_DIR");
    ASSERT_TRUE(tool && sources);
    TempDir first, second;
    for (const TempDir* dir : {&first, &second}) {
        const std::string command = std::string(tool) + " " + sources + "/data " + dir->Path();
        ASSERT_EQ(0, std::system(command.c_str())) << command;
    }
    const auto a = ReadTree(first.Path()), b = ReadTree(second.Path());
    // Two empty trees would also be equal, so a known file and a minimum count are required first.
    EXPECT_TRUE(a.count("resource/Framework.xml"));
    EXPECT_GT(a.size(), 5u);
    EXPECT_TRUE(a == b);
}

} // namespace
