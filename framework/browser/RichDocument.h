#pragma once
// The rich view's document: lines of coloured text runs and emotion pictures,
// split by <BR>, the newest kMaxLines kept. Each line is laid out once for the
// view's width (wrapped by character, never inside a GBK character, and never
// before a closing punctuation mark or after an opening one: LineBreakRules.h)
// and keeps its rows, so appending a line and drawing the visible rows cost
// the same however long the chat has run.
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "engine/graphics/GraphicsApi.h"
#include "framework/browser/RichMarkup.h"

class RichDocument {
 public:
  static constexpr size_t kMaxLines = 500;
  // A line holding this many bytes (its text, and 32 for each item it holds)
  // goes on in a new line, so one endless line cannot grow memory without
  // bound either.
  static constexpr size_t kMaxLineBytes = 4096;
  static constexpr int32_t kPictureSide = 20;

  // One piece of a laid-out row: a span of a text item or a picture.
  struct Piece {
    uint32_t item = 0;    // index into the line's items
    uint32_t begin = 0;   // text: first byte of the span
    uint32_t length = 0;  // text: bytes of the span
    int32_t chars = 0;    // text: characters of the span
    int32_t x = 0;
    uint16_t row = 0;
  };
  struct Line {
    std::vector<MarkupItem> items;
    size_t bytes = 0;
    // Layout for layoutWidth.
    std::vector<Piece> pieces;
    std::vector<int32_t> rowTops;  // per row, relative to the line's top
    std::vector<int32_t> rowHeights;
    int32_t height = 0;
  };

  RichDocument();

  // The font text is measured and drawn with, and the layout width.
  void SetFont(FontHandle font);
  FontHandle Font() const { return font_; }
  void SetWidth(int32_t width);
  int32_t Width() const { return width_; }

  // Adds parsed items at the end of the document.
  void Append(const std::vector<MarkupItem>& items);
  void Clear();

  const std::deque<Line>& Lines() const { return lines_; }
  int32_t ContentHeight() const { return contentHeight_; }
  // Lines dropped from the top since the last call (for the scroll position).
  int32_t TakeDroppedHeight();
  // Lines begun since the document was made (dropped ones included): a
  // mirror of the document learns from it which lines are new.
  uint64_t LinesBegun() const { return linesBegun_; }

 private:
  void NewLine();
  void AddToLast(const MarkupItem& item);
  // A character or a picture of a line being laid out.
  struct Unit {
    uint32_t item = 0;   // index into the line's items
    uint32_t begin = 0;  // text: first byte in the item
    uint32_t bytes = 0;  // text: 1 or 2
    uint32_t code = 0;   // text: the GBK code; 0 for a picture
    int32_t width = 0;
    int32_t x = 0;
    uint16_t row = 0;
  };

  void Layout(Line& line) const;
  bool MayBreakBefore(size_t unit) const;
  int32_t TextHeight() const;
  static uint32_t CharCode(const char* p, size_t bytes);
  int32_t CharWidth(uint32_t code) const;
  void DropOldest();

  std::deque<Line> lines_;
  FontHandle font_ = 0;
  int32_t width_ = 0;
  int32_t contentHeight_ = 0;
  int32_t droppedHeight_ = 0;
  uint64_t linesBegun_ = 0;
  mutable std::vector<Unit> units_;  // reused by every layout
};
