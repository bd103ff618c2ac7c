/*
 * Describes the byte layout of UI command records as tables chosen by command code. Build makes
 * the list afresh on each call; CommandFields hands it out whole, FindCommandField picks one entry
 * by name, and FieldRange turns an entry into a byte span with the help of FieldBytes. An unknown
 * code gives an empty list, not an error. Offsets count from the start of the record, and no named
 * field lies below 64.
 */
#include "tools/layout_probe/CommandFields.h"

#include <algorithm>
#include <deque>
#include <string>

namespace {

using K = FieldKind;

CommandField Text(const char* name, size_t at, size_t bytes) { return {name, K::kText, at, 0, bytes}; }
CommandField Tiles(const char* name, size_t count, size_t tiles, size_t room = 22) {
  return {name, K::kTiles, count, tiles, room};
}
// Here the count follows the items: 22 tiles of 4 bytes fill 88 bytes, so a block at 221 has its
// count at 309, just before the next block at 310.
CommandField Block(const char* name, size_t tiles) { return {name, K::kBlock, tiles + 88, tiles, 22}; }
// A two-byte count, then room for 324 one-byte items: with the count at 64 the items fill 66 to
// 389.
CommandField Cards(const char* name, size_t count) { return {name, K::kCards, count, count + 2, 324}; }

// A meld record starting at base, its fields prefixed.
void Meld(std::vector<CommandField>& out, size_t base, const std::string& prefix) {
  // The composed names live for the process; a deque never moves them.
  static std::deque<std::string> names;
  // Build runs on every lookup, so a name already composed is reused; otherwise the list would
  // grow with each call.
  auto name = [&](const char* field) {
    for (const std::string& n : names)
      if (n == prefix + field) return n.c_str();
    names.push_back(prefix + field);
    return names.back().c_str();
  };
  const char* kind = name("kind");
  const char* seat = name("seat");
  const char* tiles = name("tiles");
  const char* claimed = name("claimed");
  out.push_back({kind, K::kU8, base + 64});
  out.push_back({seat, K::kU8, base + 65});
  out.push_back(Tiles(tiles, base + 66, base + 67));
  // A tile list takes 1 + 88 bytes, so this count falls at 66 + 89 = 155 and the meld ends at 244,
  // the stride command 316 uses.
  out.push_back(Tiles(claimed, base + 155, base + 156));
}

std::vector<CommandField> Build(uint32_t code) {
  switch (code) {
    case 50: return {{"show", K::kI32, 64}, {"immediate", K::kU8, 68}};
    case 55: return {{"loops", K::kI32, 64}, {"step", K::kI32, 68}, {"mute", K::kI32, 72}};
    case 200: return {{"enabled", K::kI32, 64}};
    case 201: return {Text("text", 64, 1024), {"length", K::kI32, 1088}};
    case 205: return {{"id", K::kI32, 64}, {"seconds", K::kI32, 68}};
    case 206: case 308: return {{"value", K::kI32, 64}};
    case 220: case 221: case 222: case 223: case 224: return {Cards("cards", 64)};
    case 225: return {Text("target", 64, 64), Cards("cards", 128), {"token", K::kI32, 454}};
    case 226: {
      static const char* const targets[] = {"target0", "target1", "target2", "target3",
                                            "target4", "target5", "target6", "target7"};
      static const char* const cards[] = {"cards0", "cards1", "cards2", "cards3",
                                          "cards4", "cards5", "cards6", "cards7"};
      static const char* const tokens[] = {"token0", "token1", "token2", "token3",
                                           "token4", "token5", "token6", "token7"};
      std::vector<CommandField> f = {{"groups", K::kU8, 64}};
      for (size_t i = 0; i < 8; ++i) {
        f.push_back(Text(targets[i], 65 + 64 * i, 64));
        // Counts and items lie in separate arrays, so Cards() does not fit: for i = 1 the count is
        // at 579 and the items start at 593 + 324 = 917.
        f.push_back({cards[i], K::kCards, 577 + 2 * i, 593 + 324 * i, 324});
        f.push_back({tokens[i], K::kI32, 3185 + 4 * i});
      }
      return f;
    }
    case 231: return {Cards("cards", 64), Text("type", 390, 64), {"value", K::kI32, 454}};
    case 300: return {{"frame", K::kI32, 64}};
    case 301: return {Text("text", 64, 1024)};
    case 302: return {Text("name", 64, 256), {"loops", K::kI32, 320}};
    case 303: return {{"value", K::kI32, 64}, {"signed", K::kI32, 68}, {"style", K::kI32, 72}};
    case 304: return {{"seconds", K::kI32, 64}};
    case 305: return {{"seat", K::kU16, 64}};
    case 307:
      return {Text("row", 64, 64), Text("column", 128, 256), Text("text", 384, 1024), Text("image", 1408, 256),
              {"frame", K::kI32, 1664}};
    case 311: case 321: return {{"count", K::kU8, 64}, Tiles("tiles", 64, 65, 160)};
    case 312: case 322: return {{"direction", K::kU16, 64}};
    case 313: return {{"length", K::kI32, 64}};
    case 314: return {{"count", K::kU8, 64}, Tiles("tiles", 64, 65)};
    case 315: {
      std::vector<CommandField> f;
      Meld(f, 0, "");
      return f;
    }
    case 317: return {{"direction", K::kU8, 64}};
    case 318:
      return {{"answered", K::kI32, 64}, Tiles("second", 132, 133), Block("lead", 221), Block("main", 310)};
    case 309: {
      std::vector<CommandField> f = {{"value", K::kI32, 64}};
      Meld(f, 68, "");
      return f;
    }
    case 316: {
      std::vector<CommandField> f = {{"melds", K::kU8, 64}};
      // The prefix keeps the nine melds apart: the second one's kind is named meld1.kind and lies
      // at 65 + 244 + 64 = 373.
      for (size_t i = 0; i < 9; ++i) Meld(f, 65 + 244 * i, "meld" + std::to_string(i) + ".");
      f.push_back(Tiles("main", 2325, 2326));
      f.push_back(Tiles("second", 2478, 2479));
      return f;
    }
    case 319: case 323: return {{"tile", K::kTile, 64}};
    case 320: return {Block("lead", 64), Block("main", 153)};
    case 324: return {{"ms", K::kI32, 64}};
    case 325: case 326: return {{"gather", K::kU8, 64}};
    case 327: return {{"shown", K::kI32, 64}};
    default: return {};
  }
}

}  // namespace

std::vector<CommandField> CommandFields(uint32_t code) { return Build(code); }

const CommandField* FindCommandField(uint32_t code, const std::string& name) {
  // The result points into this per-thread list and holds only until the next call on the same
  // thread.
  static thread_local std::vector<CommandField> fields;
  fields = Build(code);
  for (const CommandField& f : fields)
    if (name == f.name) return &f;
  return nullptr;
}

// For a list this is the width of its count, not of its items; a text answers 0 because its length
// is in room.
size_t FieldBytes(FieldKind kind) {
  switch (kind) {
    case K::kU8: case K::kTiles: case K::kBlock: return 1;
    case K::kU16: case K::kI16: case K::kCards: return 2;
    case K::kI32: case K::kTile: return 4;
    case K::kText: return 0;
  }
  return 0;
}

void FieldRange(const CommandField& f, size_t* begin, size_t* end) {
  switch (f.kind) {
    case K::kText: *begin = f.at; *end = f.at + f.room; return;
    case K::kTiles: case K::kBlock: case K::kCards: {
      // The count may lie on either side of the items, hence min and max below: a block at 64 has
      // items up to 151 and its count at 152, giving 64 to 153, end excluded.
      const size_t itemBytes = f.kind == K::kCards ? 1 : 4;
      *begin = std::min(f.at, f.aux);
      *end = std::max(f.at + FieldBytes(f.kind), f.aux + itemBytes * f.room);
      return;
    }
    default: *begin = f.at; *end = f.at + FieldBytes(f.kind); return;
  }
}
