#include "framework/browser/RichDocument.h"

#include <algorithm>

#include "engine/graphics/XFont.h"
#include "framework/browser/LineBreakRules.h"

namespace {

constexpr int32_t kRowGap = 4;  // between rows of text
// What an item costs a line besides its text: bounds the number of items
// (and their layout records) a line can hold.
constexpr size_t kItemCost = 32;

// Bytes of the GBK character at p inside a text of the given end.
size_t CharBytes(const char* p, const char* end) {
  const unsigned char c = static_cast<unsigned char>(*p);
  return c >= 0x81 && c <= 0xFE && p + 1 < end && p[1] != '\0' ? 2 : 1;
}

size_t ItemBytes(const MarkupItem& item) {
  return (item.kind == MarkupItem::kText ? item.text.size() : 0) + kItemCost;
}

}  // namespace

RichDocument::RichDocument() = default;

void RichDocument::SetFont(FontHandle font) {
  if (font == font_) return;
  font_ = font;
  const int32_t width = width_;
  width_ = -1;
  SetWidth(width);
}

void RichDocument::SetWidth(int32_t width) {
  if (width == width_) return;
  width_ = width;
  contentHeight_ = 0;
  for (Line& line : lines_) {
    Layout(line);
    contentHeight_ += line.height;
  }
}

int32_t RichDocument::TextHeight() const {
  const int32_t h = font_ ? GetFontHeight(font_) : 12;
  return (h > 0 ? h : 12) + kRowGap;
}

uint32_t RichDocument::CharCode(const char* p, size_t bytes) {
  const uint32_t first = static_cast<unsigned char>(p[0]);
  return bytes == 2 ? (first << 8) | static_cast<unsigned char>(p[1]) : first;
}

int32_t RichDocument::CharWidth(uint32_t code) const {
  const XFont* font = font_ ? LookupFont(font_) : nullptr;
  if (font) return font->CharWidth(code);
  return code > 0xFF ? 12 : 6;
}

// A row may end before unit i unless unit i is a mark that never begins a
// row or the unit before it one that never ends a row (pictures are
// neither).
bool RichDocument::MayBreakBefore(size_t i) const {
  const Unit& unit = units_[i];
  const Unit& before = units_[i - 1];
  return !(unit.code && line_break::NeverBeginsRow(unit.code)) &&
         !(before.code && line_break::NeverEndsRow(before.code));
}

void RichDocument::Layout(Line& line) const {
  // The line's characters and pictures in order, each with its width.
  units_.clear();
  for (uint32_t i = 0; i < line.items.size(); ++i) {
    const MarkupItem& item = line.items[i];
    if (item.kind == MarkupItem::kPicture) {
      units_.push_back({i, 0, 0, 0, kPictureSide});
    } else if (item.kind == MarkupItem::kText) {
      const char* text = item.text.data();
      const char* end = text + item.text.size();
      for (const char* p = text; p < end;) {
        const size_t bytes = CharBytes(p, end);
        const uint32_t code = CharCode(p, bytes);
        units_.push_back({i, static_cast<uint32_t>(p - text), static_cast<uint32_t>(bytes), code, CharWidth(code)});
        p += bytes;
      }
    }
  }
  // Rows: a unit that passes the width starts the next row, unless the
  // rules say the row may not end before it; then the row ends before the
  // nearest unit where it may (the units after go along), and where it may
  // nowhere, before that unit all the same.
  line.pieces.clear();
  line.rowTops.assign(1, 0);
  line.rowHeights.assign(1, TextHeight());
  const bool wrap = width_ > 0;
  uint16_t row = 0;
  int32_t x = 0;
  size_t rowStart = 0;
  for (size_t i = 0; i < units_.size(); ++i) {
    if (wrap && i > rowStart && x + units_[i].width > width_) {
      size_t at = i;
      while (at > rowStart && !MayBreakBefore(at)) --at;
      if (at == rowStart) at = i;
      line.rowTops.push_back(0);  // placed below, once the rows' heights are known
      line.rowHeights.push_back(TextHeight());
      ++row;
      x = 0;
      rowStart = at;
      i = at;
    }
    Unit& placed = units_[i];
    placed.x = x;
    placed.row = row;
    x += placed.width;
  }
  // Pieces: a picture each; the characters of one text item in one row.
  for (const Unit& unit : units_) {
    const MarkupItem& item = line.items[unit.item];
    if (item.kind == MarkupItem::kPicture) {
      Piece piece;
      piece.item = unit.item;
      piece.x = unit.x;
      piece.row = unit.row;
      line.pieces.push_back(piece);
      line.rowHeights[unit.row] = std::max(line.rowHeights[unit.row], kPictureSide + 2);
      continue;
    }
    if (line.pieces.empty() || line.pieces.back().item != unit.item || line.pieces.back().row != unit.row) {
      Piece piece;
      piece.item = unit.item;
      piece.begin = unit.begin;
      piece.x = unit.x;
      piece.row = unit.row;
      line.pieces.push_back(piece);
    }
    line.pieces.back().length += unit.bytes;
    ++line.pieces.back().chars;
  }
  // Each row below the one before it; a picture makes its row taller.
  for (size_t r = 1; r < line.rowTops.size(); ++r) line.rowTops[r] = line.rowTops[r - 1] + line.rowHeights[r - 1];
  line.height = line.rowTops.back() + line.rowHeights.back();
}

void RichDocument::NewLine() {
  ++linesBegun_;
  lines_.emplace_back();
  Layout(lines_.back());
  contentHeight_ += lines_.back().height;
  while (lines_.size() > kMaxLines) DropOldest();
}

void RichDocument::DropOldest() {
  contentHeight_ -= lines_.front().height;
  droppedHeight_ += lines_.front().height;
  lines_.pop_front();
}

void RichDocument::AddToLast(const MarkupItem& item) {
  if (lines_.empty() || lines_.back().bytes + ItemBytes(item) > kMaxLineBytes) NewLine();
  Line& line = lines_.back();
  const int32_t before = line.height;
  if (item.kind == MarkupItem::kText && !line.items.empty() && line.items.back().kind == MarkupItem::kText &&
      line.items.back().colour == item.colour)
    line.items.back().text += item.text;
  else
    line.items.push_back(item);
  line.bytes += ItemBytes(item);
  Layout(line);
  contentHeight_ += line.height - before;
}

void RichDocument::Append(const std::vector<MarkupItem>& items) {
  for (const MarkupItem& item : items) {
    if (item.kind == MarkupItem::kBreak) {
      if (lines_.empty()) NewLine();
      NewLine();
    } else if (item.kind == MarkupItem::kPicture) {
      AddToLast(item);
    } else {
      // A text longer than a line's room is spread over lines, cut between characters.
      std::string_view rest = item.text;
      while (!rest.empty()) {
        if (lines_.empty() || lines_.back().bytes + kItemCost >= kMaxLineBytes) NewLine();
        const size_t room = kMaxLineBytes - lines_.back().bytes - kItemCost;
        size_t take = 0;
        while (take < rest.size()) {
          const size_t n = CharBytes(rest.data() + take, rest.data() + rest.size());
          if (take + n > room) break;
          take += n;
        }
        if (take == 0) {  // not even one character fits
          NewLine();
          continue;
        }
        MarkupItem part;
        part.kind = MarkupItem::kText;
        part.colour = item.colour;
        part.text.assign(rest.substr(0, take));
        AddToLast(part);
        rest.remove_prefix(take);
      }
    }
  }
}

void RichDocument::Clear() {
  lines_.clear();
  contentHeight_ = 0;
  droppedHeight_ = 0;
}

int32_t RichDocument::TakeDroppedHeight() {
  const int32_t dropped = droppedHeight_;
  droppedHeight_ = 0;
  return dropped;
}
