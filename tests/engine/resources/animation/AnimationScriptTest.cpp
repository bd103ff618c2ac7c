/*
 * Turns script text into AnimationData through BuildAnimation and checks what each attribute
 * becomes. Build passes the text and its length to the fixture's parser and owns the result; a
 * refused script comes back as null, with the reason in the captured log. One parser serves all
 * the cases of a test, so a script must parse the same whatever was parsed before it, refused ones
 * included.
 */
#include "engine/resources/AnimationScript.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/resources/XmlParser.h"
#include "engine/resources/AnimationData.h"
#include "tests/support/LogCapture.h"

namespace {

// The parser is given up through Release and not through delete, so the unique_ptr below needs its
// own deleter.
struct ParserDeleter {
  void operator()(IXmlParser* p) const { p->Release(); }
};

class AnimationScriptTest : public ::testing::Test {
 protected:
  std::unique_ptr<IXmlParser, ParserDeleter> parser{CreateXmlParser()};
  testing_support::LogCapture log;

  // The caller owns the result, and a null from BuildAnimation becomes an empty pointer that
  // compares equal to nullptr.
  std::unique_ptr<AnimationData> Build(const std::string& text) {
    return std::unique_ptr<AnimationData>(
        BuildAnimation(parser.get(), "test.ani", text.data(), static_cast<uint32_t>(text.size())));
  }
  // One frame with the given attributes.
  std::unique_ptr<AnimationData> Frame(const std::string& attributes) {
    return Build("<animation><aniframe " + attributes + "/></animation>");
  }
};

TEST_F(AnimationScriptTest, AnimationAttributes) {
  struct Case { const char* attributes; int w, h, sx, sy, clip; };
  // A missing second number counts as 0, and blanks around numbers are skipped. A negative size
  // becomes 0, but a shift keeps its sign: -5 gives width 0 while -3 stays -3. Any clip number
  // other than 0 would be too much to promise; the row shows that 7 is stored as 1.
  const Case cases[] = {
      {"size=\"100,50\"", 100, 50, 0, 0, 0},   {"size=\"100, 50\"", 100, 50, 0, 0, 0},
      {"size=\"100\"", 100, 0, 0, 0, 0},       {"size=\"-5, 7\"", 0, 7, 0, 0, 0},
      {"shift=\" -3 ,  4\" clip=\"7\"", 0, 0, -3, 4, 1}, {"", 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    auto data = Build(std::string("<animation ") + c.attributes + "><aniframe/></animation>");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetWidth(), c.w);
    EXPECT_EQ(data->GetHeight(), c.h);
    EXPECT_EQ(data->GetShiftX(), c.sx);
    EXPECT_EQ(data->GetShiftY(), c.sy);
    EXPECT_EQ(data->IsClipped(), c.clip);
  }
}

// Values that don't fit are dropped or limited without refusing the script. Alpha is held to
// 0..255, so 300 gives 255 and -4 gives 0. A rectangle of zero width loses its height of 16 too,
// and names with a slash, a colon or two dots come out empty.
TEST_F(AnimationScriptTest, FrameAttributes) {
  struct Case {
    const char* attributes;
    int delay, blend, ox, oy, alpha;
    const char* texture;
    int rx, ry, rw, rh;
    const char* keyword;
    const char* effect;
  };
  // Several values have two attribute names, and the first of the pair wins when both are filled.
  // They differ when the first is present but empty: an empty delaytime still hides waittime and
  // gives 0, whereas an empty texture or rectangle falls back to texresname or texrange. A name
  // taken from texresname without a package gets the _GLOBAL prefix.
  const Case cases[] = {
      {"delaytime=\"\" waittime=\"5\"", 0, 0, 0, 0, 0, "", 0, 0, 0, 0, "", ""},
      {"waittime=\"5\"", 5, 0, 0, 0, 0, "", 0, 0, 0, 0, "", ""},
      {"delaytime=\"3\" waittime=\"5\"", 3, 0, 0, 0, 0, "", 0, 0, 0, 0, "", ""},
      {"method=\"2\"", 0, 2, 0, 0, 0, "", 0, 0, 0, 0, "", ""},
      {"blendmode=\"3\" method=\"2\"", 0, 3, 0, 0, 0, "", 0, 0, 0, 0, "", ""},
      {"texture=\"\" texresname=\"icons\"", 0, 0, 0, 0, 0, "_GLOBAL.icons", 0, 0, 0, 0, "", ""},
      {"texture=\"ui.bg\" texresname=\"icons\"", 0, 0, 0, 0, 0, "ui.bg", 0, 0, 0, 0, "", ""},
      {"texture=\"bad/name\"", 0, 0, 0, 0, 0, "", 0, 0, 0, 0, "", ""},
      {"rectangle=\"0, 0, 0, 16\"", 0, 0, 0, 0, 0, "", 0, 0, 0, 0, "", ""},
      {"rectangle=\"\" texrange=\"1,2,3,4\"", 0, 0, 0, 0, 0, "", 1, 2, 3, 4, "", ""},
      {"rectangle=\" 5 , 6,  7,8\"", 0, 0, 0, 0, 0, "", 5, 6, 7, 8, "", ""},
      {"alpha=\"300\" offset=\"-1, 2\"", 0, 0, -1, 2, 255, "", 0, 0, 0, 0, "", ""},
      {"alpha=\"-4\"", 0, 0, 0, 0, 0, "", 0, 0, 0, 0, "", ""},
      {"alpha=\"abc\"", 0, 0, 0, 0, 0, "", 0, 0, 0, 0, "", ""},
      {"keyword=\"open\" effect=\"game.snd_M_Kong\"", 0, 0, 0, 0, 0, "", 0, 0, 0, 0, "open", "game.snd_M_Kong"},
      {"keyword=\"op:en\" effect=\"a.b.c\"", 0, 0, 0, 0, 0, "", 0, 0, 0, 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    auto data = Frame(c.attributes);
    ASSERT_NE(data, nullptr);
    const AnimationFrame* f = data->GetFrame(0);
    EXPECT_EQ(f->GetDelay(), c.delay);
    EXPECT_EQ(f->GetBlendMode(), c.blend);
    EXPECT_EQ(f->GetOffsetX(), c.ox);
    EXPECT_EQ(f->GetOffsetY(), c.oy);
    EXPECT_EQ(f->GetAlpha(), c.alpha);
    EXPECT_STREQ(f->GetTexture(), c.texture);
    EXPECT_EQ(f->GetRectX(), c.rx);
    EXPECT_EQ(f->GetRectY(), c.ry);
    EXPECT_EQ(f->GetRectWidth(), c.rw);
    EXPECT_EQ(f->GetRectHeight(), c.rh);
    EXPECT_STREQ(f->GetKeyword(), c.keyword);
    EXPECT_STREQ(f->GetEffect(), c.effect);
  }
}

TEST_F(AnimationScriptTest, RefusedScriptsLogAndAnswerNull) {
  struct Case { std::string text; const char* line; };
  // The literal is split because a hex escape takes as many hex digits as follow: the A of ANI
  // would otherwise become part of the escape.
  std::string binary = "\x89" "ANI and then some bytes";
  // Each row fails at another stage and has its own log line: a root without frames, a wrong root
  // element, text that breaks off inside the end tag, and bytes that aren't a script at all.
  const Case cases[] = {
      {"<animation size=\"1,1\"/>", "RM => 获取动画帧数据失败."},
      {"<other><aniframe/></other>", "RM => 获取动画数据失败."},
      {"<animation><aniframe></animation", "RM => Can't load animate script. #"},
      {binary, "RM => 获取动画数据信息失败."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Without clearing, the RESNAME line of an earlier row would satisfy the check for this one.
    log.Clear();
    EXPECT_EQ(Build(c.text), nullptr);
    EXPECT_TRUE(log.Has(c.line));
    EXPECT_TRUE(log.Has("RM => RESNAME: \"test.ani\""));
  }
  EXPECT_EQ(BuildAnimation(parser.get(), "x", "", 0), nullptr);
  EXPECT_TRUE(log.Has("RM => 加载动画时数据异常."));
  EXPECT_EQ(BuildAnimationFromScript(nullptr, "x", "<a/>", 4), nullptr);
  EXPECT_TRUE(log.Has("RM => 创建动画解析器失败."));
}

TEST_F(AnimationScriptTest, FramesKeepDocumentOrder) {
  // The foreign element between the frames is skipped and takes up no index, so "b" is frame 1 and
  // "c" is frame 2.
  auto data = Build("<animation><aniframe keyword=\"a\"/><other/><aniframe keyword=\"b\"/>"
                    "<aniframe keyword=\"c\"/></animation>");
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->GetFrameCount(), 3);
  EXPECT_STREQ(data->GetFrameKeyword(2), "c");
}

}  // namespace
