/*
 * Markup goes through RichMarkup and the resulting items are written out by Describe as one short
 * string, so that a whole parse is compared in a single line. A table covers the accepted tags and
 * entities, with everything else kept as literal text. The later tests use the parser directly for
 * what the table cannot show: a missing emotion folder, the FONT stack that lasts from one Parse
 * call to the next, and the separate reader for templates.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "framework/browser/RichMarkup.h"

namespace {

constexpr char kFolder[] = "/data/Emotion";

// Items in a short form: "[rrggbb]text", "{NN}" for a picture, "|" for a break.
std::string Describe(const std::vector<MarkupItem>& items) {
  std::string out;
  for (const MarkupItem& item : items) {
    char head[16];
    switch (item.kind) {
      case MarkupItem::kText:
        // The mask drops the alpha byte, so 0xFFFF0000 shows as [ff0000]; opacity is checked only
        // where CurrentColour is compared.
        std::snprintf(head, sizeof head, "[%06x]", static_cast<unsigned>(item.colour & 0xFFFFFF));
        out += head + item.text;
        break;
      case MarkupItem::kPicture:
        std::snprintf(head, sizeof head, "{%02d}", static_cast<int>(item.picture));
        out += head;
        break;
      case MarkupItem::kBreak:
        out += "|";
        break;
    }
  }
  return out;
}

// Each call has a parser of its own, since a FONT left open in one case would otherwise colour the
// text of the next.
std::string Parse(const std::string& text) {
  RichMarkup markup;
  markup.SetEmotionFolder(kFolder);
  std::vector<MarkupItem> items;
  markup.Parse(text, &items);
  return Describe(items);
}

// A refused tag joins the text around it in one item, which is why its colour prefix appears once.
// Decoded entities are not parsed again: &lt;b&gt; ends as the text <b>. In the GBK cases the byte
// 0x81 takes the following byte with it, even a '<' or '>', so the tag there never opens or never
// closes.
TEST(RichMarkupTest, ClosedSetAndEverythingElseAsText) {
  struct Case {
    const char* input;
    const char* expected;
  } const kCases[] = {
      // Breaks, in any case and with an optional slash.
      {"<BR>", "|"},
      {"a<br/>b", "[000000]a|[000000]b"},
      {"<Br />", "|"},
      {"<BR clear=all>", "[000000]<BR clear=all>"},
      // FONT: quotes optional, case free, nesting on a stack, unclosed to the end.
      {"<FONT COLOR=\"#ff0000\">a</FONT>b", "[ff0000]a[000000]b"},
      {"<font color=#00FF00>a</font>", "[00ff00]a"},
      {"<FoNt CoLoR='#0000ff'>x", "[0000ff]x"},
      {"<FONT COLOR=#ff0000>a<FONT COLOR=#00ff00>b</FONT>c</FONT>d", "[ff0000]a[00ff00]b[ff0000]c[000000]d"},
      {"</FONT>x", "[000000]x"},
      {"<FONT COLOR=#ff0000 FACE=x>y", "[000000]<FONT COLOR=#ff0000 FACE=x>y"},
      // Colour: exactly six hex digits after '#'.
      {"<FONT COLOR=#ff000>y", "[000000]<FONT COLOR=#ff000>y"},
      {"<FONT COLOR=#ff00000>y", "[000000]<FONT COLOR=#ff00000>y"},
      {"<FONT COLOR=#gg0000>y", "[000000]<FONT COLOR=#gg0000>y"},
      {"<FONT COLOR=ff0000>y", "[000000]<FONT COLOR=ff0000>y"},
      // Tags outside the set are text, never run.
      {"<script>alert(1)</script>", "[000000]<script>alert(1)</script>"},
      {"<a href=\"app:3\">x</a>", "[000000]<a href=\"app:3\">x</a>"},
      // Pictures: only NN.gif inside the emotion folder.
      {"<img src='/data/Emotion\\07.gif' width=20 height=20 />", "{07}"},
      {"<IMG SRC=\"/data/Emotion/99.GIF\">", "{99}"},
      {"<img src=\"http://x/07.gif\">", "[000000]<img src=\"http://x/07.gif\">"},
      {"<img src='../x.gif'>", "[000000]<img src='../x.gif'>"},
      {"<img src='/data/Emotion/../07.gif'>", "[000000]<img src='/data/Emotion/../07.gif'>"},
      {"<img src='/data/Emotion/7.gif'>", "[000000]<img src='/data/Emotion/7.gif'>"},
      {"<img src='/data/Emotion/123.gif'>", "[000000]<img src='/data/Emotion/123.gif'>"},
      {"<img src='/data/Emotion/07.png'>", "[000000]<img src='/data/Emotion/07.png'>"},
      {"<img src='/data/Emotion/07.gif' onerror=x>", "[000000]<img src='/data/Emotion/07.gif' onerror=x>"},
      {"<img width=20>", "[000000]<img width=20>"},
      // Entities: the four, exactly; a stray '&' stays.
      {"&lt;b&gt; &amp; &quot;", "[000000]<b> & \""},
      {"&lt;script&gt;", "[000000]<script>"},
      {"&LT; &amp &nbsp;", "[000000]&LT; &amp &nbsp;"},
      {"a & b", "[000000]a & b"},
      // A '<' that never closes, or is followed by another, is text.
      {"a<b", "[000000]a<b"},
      {"<<BR>", "[000000]<|"},
      {"x\ny\tz", "[000000]x y z"},
      // GBK: whole characters only, so a trail byte is never markup.
      {"中<FONT COLOR=#ff0000>文</FONT>", "[000000]中[ff0000]文"},
      {"\x81<BR>", "[000000]\x81<BR>"},
      {"<FONT COLOR=#ff0000\x81>y", "[000000]<FONT COLOR=#ff0000\x81>y"},
  };
  for (const Case& c : kCases) EXPECT_EQ(c.expected, Parse(c.input)) << c.input;
}

TEST(RichMarkupTest, PicturesNeedAFolder) {
  RichMarkup markup;
  std::vector<MarkupItem> items;
  markup.Parse("<img src='\\07.gif'>", &items);
  // No folder was set on this parser, so even a well-formed picture name stays text.
  EXPECT_EQ("[000000]<img src='\\07.gif'>", Describe(items));
  EXPECT_EQ(-1, RichMarkup::EmotionPicture("\\07.gif", ""));
  // The folder matches without regard to case or to the kind of slash, and the two digits become
  // the number 7.
  EXPECT_EQ(7, RichMarkup::EmotionPicture("c:\\Emo\\07.gif", "C:/emo"));
}

TEST(RichMarkupTest, FontStackLivesAcrossPiecesAndIsBounded) {
  RichMarkup markup;
  std::vector<MarkupItem> items;
  markup.Parse("<FONT COLOR=#ff0000>", &items);
  markup.Parse("a", &items);
  // The first piece added no item, only a colour on the stack, which the second piece then used.
  EXPECT_EQ("[ff0000]a", Describe(items));

  std::string deep;
  for (int i = 0; i < 1000; ++i) deep += "<FONT COLOR=#00ff00>";
  markup.Parse(deep, &items);
  EXPECT_LE(markup.Depth(), 64u);
  // With the red FONT from above, 1001 were opened and 1000 are closed here, which leaves the
  // first. Openings beyond the depth limit must therefore still be matched by their closings; if
  // they were simply forgotten, the surplus closings would remove the red one too and the colour
  // would be black.
  for (int i = 0; i < 1000; ++i) markup.Parse("</FONT>", &items);
  EXPECT_EQ(0xFFFF0000u, markup.CurrentColour());  // back to the first FONT
  markup.Reset();
  // Reset drops the FONT that was still open and returns to opaque black.
  EXPECT_EQ(0xFF000000u, markup.CurrentColour());
}

// Runs of spaces and line ends shrink to one space and tags add none of their own, so the two
// spaces before "to" and the line end after it each give one. Blank space lying only between tags
// gives nothing at all.
TEST(RichMarkupTest, TemplateGivesItsTextOutsideTags) {
  EXPECT_EQ("", RichMarkup::TextOutsideTags("<html>\r\n<body style=\"x\">\n</body></html>\n"));
  EXPECT_EQ("Welcome to the room", RichMarkup::TextOutsideTags("<p>Welcome  to\n<b>the</b> room</p>"));
}

}  // namespace
