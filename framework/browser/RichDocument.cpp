#include "framework/browser/RichDocument.h"

#include <algorithm>

#include "engine/graphics/XFont.h"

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

int32_t RichDocument::CharWidth(const char* p, size_t width) const {
  const uint32_t code = width == 2 ? (static_cast<uint32_t>(static_cast<unsigned char>(p[0])) << 8) |
                                         static_cast<unsigned char>(p[1])
                                   : static_cast<unsigned char>(p[0]);
  const XFont* font = font_ ? LookupFont(font_) : nullptr;
  if (font) return font->CharWidth(code);
  return width == 2 ? 12 : 6;
}

void RichDocument::Layout(Line& line) const {
  line.pieces.clear();
  line.rowTops.assign(1, 0);
  line.rowHeights.assign(1, TextHeight());
  const bool wrap = width_ > 0;
  int32_t x = 0;
  uint16_t row = 0;
  auto newRow = [&] {
    line.rowTops.push_back(line.rowTops.back() + line.rowHeights.back());
    line.rowHeights.push_back(TextHeight());
    ++row;
    x = 0;
  };
  for (uint32_t i = 0; i < line.items.size(); ++i) {
    const MarkupItem& item = line.items[i];
    if (item.kind == MarkupItem::kPicture) {
      if (wrap && x > 0 && x + kPictureSide > width_) newRow();
      Piece piece;
      piece.item = i;
      piece.x = x;
      piece.row = row;
      line.pieces.push_back(piece);
      line.rowHeights.back() = std::max(line.rowHeights.back(), kPictureSide + 2);
      x += kPictureSide;
      continue;
    }
    if (item.kind != MarkupItem::kText) continue;
    const char* text = item.text.data();
    const char* end = text + item.text.size();
    Piece piece;
    piece.item = i;
    piece.x = x;
    piece.row = row;
    for (const char* p = text; p < end;) {
      const size_t bytes = CharBytes(p, end);
      const int32_t w = CharWidth(p, bytes);
      if (wrap && x > 0 && x + w > width_) {  // the character starts the next row
        if (piece.length > 0) line.pieces.push_back(piece);
        newRow();
        piece = Piece{};
        piece.item = i;
        piece.begin = static_cast<uint32_t>(p - text);
        piece.x = 0;
        piece.row = row;
      }
      piece.length += static_cast<uint32_t>(bytes);
      ++piece.chars;
      x += w;
      p += bytes;
    }
    if (piece.length > 0) line.pieces.push_back(piece);
  }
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
