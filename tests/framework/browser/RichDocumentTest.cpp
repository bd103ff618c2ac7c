// The chat's own view wraps a line by character, as Chinese text is set: a
// closing punctuation mark never begins a row (the character before it goes
// along to the next row), an opening one never ends a row, and a row that
// cannot be broken by these rules is broken all the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/browser/RichDocument.h"
#include "platform/TextCodec.h"

namespace {

// Without a font a Chinese character is 12 pixels wide and a plain one 6:
// four Chinese characters fill a row 48 wide.
constexpr int32_t kFourWide = 48;

MarkupItem Text(const std::string& gbk) {
  MarkupItem item;
  item.kind = MarkupItem::kText;
  item.text = gbk;
  item.colour = 0xFFFFFFFFu;
  return item;
}

MarkupItem Picture() {
  MarkupItem item;
  item.kind = MarkupItem::kPicture;
  item.picture = 3;
  return item;
}

// What each row of the document's last line begins with, in UTF-8 and
// joined by "|": its first character, or "[图]" for a picture.
std::string RowStarts(const RichDocument& document) {
  const RichDocument::Line& line = document.Lines().back();
  std::vector<std::string> starts(line.rowTops.size());
  for (const RichDocument::Piece& piece : line.pieces) {
    std::string& start = starts.at(piece.row);
    if (!start.empty()) continue;
    const MarkupItem& item = line.items.at(piece.item);
    if (item.kind == MarkupItem::kPicture) {
      start = "[图]";
    } else {
      const size_t bytes = static_cast<unsigned char>(item.text[piece.begin]) >= 0x81 ? 2 : 1;
      start = item.text.substr(piece.begin, bytes);
    }
  }
  std::string joined;
  for (const std::string& start : starts) joined += (joined.empty() ? "" : "|") + start;
  return platform::GbkToUtf8(joined);
}

// A text of the source in UTF-8 (the source's literals are GBK).
std::string Utf8(const char* gbk) { return platform::GbkToUtf8(gbk); }

// Every row holds something, ends inside the width, and the rows together
// hold every character of the line once.
void ExpectWholeRows(const RichDocument& document, size_t characters) {
  const RichDocument::Line& line = document.Lines().back();
  std::vector<int32_t> rowEnds(line.rowTops.size(), 0);
  std::vector<bool> filled(line.rowTops.size(), false);
  size_t laid = 0;
  for (const RichDocument::Piece& piece : line.pieces) {
    const MarkupItem& item = line.items.at(piece.item);
    const int32_t doubles = static_cast<int32_t>(piece.length) - piece.chars;
    const int32_t width =
        item.kind == MarkupItem::kPicture ? RichDocument::kPictureSide : 12 * doubles + 6 * (piece.chars - doubles);
    rowEnds.at(piece.row) = std::max(rowEnds.at(piece.row), piece.x + width);
    filled.at(piece.row) = true;
    laid += item.kind == MarkupItem::kPicture ? 1 : static_cast<size_t>(piece.chars);
  }
  EXPECT_EQ(characters, laid);
  for (size_t row = 0; row < rowEnds.size(); ++row) {
    EXPECT_TRUE(filled[row]) << "row " << row << " is empty";
    EXPECT_LE(rowEnds[row], kFourWide) << "row " << row;
  }
}

struct BreakCase {
  const char* text;           // one line, in the rows of four
  const char* rowStarts;      // what the two rows begin with
};

// The fifth character does not fit the first row. An ordinary one begins
// the second row; a closing mark takes the fourth character along, however
// many marks follow it; an opening bracket in the fourth place goes down to
// the character it opens.
const BreakCase kBreaks[] = {
    {"一二三四中五", "一|中"}, {"一二三四，五", "一|四"}, {"一二三四。五", "一|四"},
    {"一二三四、五", "一|四"}, {"一二三四！五", "一|四"}, {"一二三四？五", "一|四"},
    {"一二三四）五", "一|四"}, {"一二三四》五", "一|四"}, {"一二三四”五", "一|四"},
    {"一二三四。」", "一|四"}, {"一二三（四五", "一|（"}, {"一二三四x五", "一|x"},
    {"一二三四,五", "一|四"},
};

// Every mark of either kind, Chinese and ASCII, in the place where it
// matters: a closing one fifth, an opening one fourth.
constexpr char kClosingMarks[] = "，。、！？：；）］｝〉》」』】〕〗’”…．,.!?:;)]}";
constexpr char kOpeningMarks[] = "（［｛〈《「『【〔〖‘“([{";

// The text's characters, each whole (one or two bytes).
std::vector<std::string> Characters(const std::string& gbk) {
  std::vector<std::string> out;
  for (size_t i = 0; i < gbk.size();) {
    const size_t bytes = static_cast<unsigned char>(gbk[i]) >= 0x81 ? 2 : 1;
    out.push_back(gbk.substr(i, bytes));
    i += bytes;
  }
  return out;
}

TEST(RichDocumentWrap, AClosingMarkNeverBeginsARowNorAnOpeningOneEndsIt) {
  std::vector<BreakCase> cases(std::begin(kBreaks), std::end(kBreaks));
  std::vector<std::string> texts, starts;  // the cases' own texts, kept while they are read
  for (const std::string& mark : Characters(kClosingMarks)) {
    texts.push_back("一二三四" + mark + "五");
    starts.push_back("一|四");
  }
  for (const std::string& mark : Characters(kOpeningMarks)) {
    texts.push_back("一二三" + mark + "四五");
    starts.push_back("一|" + mark);
  }
  for (size_t i = 0; i < texts.size(); ++i) cases.push_back({texts[i].c_str(), starts[i].c_str()});
  EXPECT_EQ(21u + 9u + 12u + 3u + std::size(kBreaks), cases.size());
  for (const BreakCase& c : cases) {
    RichDocument document;
    document.SetWidth(kFourWide);
    const std::string gbk = c.text;
    document.Append({Text(gbk)});
    EXPECT_EQ(Utf8(c.rowStarts), RowStarts(document)) << Utf8(c.text);
    ExpectWholeRows(document, Characters(gbk).size());
  }
}

// A mark after a picture takes the picture along; a mark written as a piece
// of its own (another colour) still takes the character before it.
TEST(RichDocumentWrap, TheCharacterTakenAlongMayBeAPictureOrAnotherItem) {
  RichDocument pictured;
  pictured.SetWidth(kFourWide);
  pictured.Append({Text("一二"), Picture(), Text("，五")});
  EXPECT_EQ(Utf8("一|[图]"), RowStarts(pictured));
  ExpectWholeRows(pictured, 5);

  RichDocument coloured;
  coloured.SetWidth(kFourWide);
  MarkupItem comma = Text("，");
  comma.colour = 0xFFFF00FFu;
  coloured.Append({Text("一二三四"), comma, Text("五")});
  EXPECT_EQ(Utf8("一|四"), RowStarts(coloured));
  ExpectWholeRows(coloured, 6);
}

// Rows of nothing but closing marks cannot keep the rules: they break where
// the width ends, and every row holds something.
TEST(RichDocumentWrap, MarksThatCannotKeepTheRulesStillWrap) {
  RichDocument document;
  document.SetWidth(kFourWide);
  document.Append({Text("，，，，，，，，，")});
  EXPECT_EQ(Utf8("，|，|，"), RowStarts(document));
  ExpectWholeRows(document, 9);
}

}  // namespace
