/*
 * Turns one line of script text into the bytes of a UI command record, and turns the bytes a
 * command changed back into text. ParseCommandLine cuts the line into words, then either hands
 * them to ParseRaw or makes a zeroed record, copies the keyword to its start and lets PutField
 * write each name=value word at the offset the field table gives. DescribeWrittenFields goes the
 * other way, comparing the records before and after a command and printing the differing fields
 * through Format. Numbers are little-endian throughout, by way of Put and Get.
 */
#include "tools/layout_probe/CommandScript.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/TextCodec.h"
#include "tools/layout_probe/CommandFields.h"
#include "ui/binding/UiCommandTable.h"

namespace {

// The keyword fills the first 64 bytes of a record, with the named fields after it.
constexpr size_t kKeywordBytes = 64;
constexpr size_t kTileBytes = 4;
// Raw records are bounded: the largest command record is a few kilobytes.
constexpr long kLargestRawRecord = 65536;

// Base 0 takes decimal, 0x hex and octal with a leading 0, so "010" is 8. Text left after the
// number fails, and the empty string needs its own test because strtoll would stop at once on its
// final zero.
bool ParseNumber(const std::string& text, long long* out) {
  if (text.empty()) return false;
  char* end = nullptr;
  *out = std::strtoll(text.c_str(), &end, 0);
  return end && *end == 0;
}

// An empty text gives no parts and a trailing separator adds none, but "1,,2" gives an empty
// middle part, which ParseNumber then refuses.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

// Splits a line into words; a word may hold a quoted part with blanks.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  // Quotes are dropped and may open inside a word, so text="a b" becomes text=a b. The any flag
  // tells an empty quoted word from no word at all.
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) words.push_back(word);
  return words;
}

// Writes the low bytes first and stops at the end of the record: 13 in two bytes is 0d 00, and -1
// in four bytes is ff ff ff ff.
void Put(std::vector<uint8_t>& record, size_t at, uint64_t value, size_t bytes) {
  for (size_t i = 0; i < bytes && at + i < record.size(); ++i) record[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Bytes past the end count as zero, and nothing is sign-extended; Format casts for the signed
// kinds.
uint64_t Get(const std::vector<uint8_t>& record, size_t at, size_t bytes) {
  uint64_t value = 0;
  for (size_t i = 0; i < bytes && at + i < record.size(); ++i) value |= uint64_t{record[at + i]} << (8 * i);
  return value;
}

// Each part goes to the next byte: "0x11:1" writes 0x11 and 1 and leaves the other two bytes as
// they were. Parts before a bad one are already written when this fails.
bool PutTile(std::vector<uint8_t>& record, size_t at, const std::string& text) {
  const std::vector<std::string> parts = Split(text, ':');
  if (parts.empty() || parts.size() > kTileBytes) return false;
  for (size_t i = 0; i < parts.size(); ++i) {
    long long v = 0;
    if (!ParseNumber(parts[i], &v) || v < 0 || v > 255) return false;
    Put(record, at + i, static_cast<uint64_t>(v), 1);
  }
  return true;
}

bool PutField(const CommandField& f, const std::string& value, std::vector<uint8_t>& record, std::string* error) {
  long long v = 0;
  switch (f.kind) {
    case FieldKind::kU8:
    case FieldKind::kU16:
    case FieldKind::kI16:
    case FieldKind::kI32:
      if (!ParseNumber(value, &v)) {
        *error = "not a number: " + value;
        return false;
      }
      Put(record, f.at, static_cast<uint64_t>(v), FieldBytes(f.kind));
      return true;
    case FieldKind::kText: {
      // The room is measured in GBK bytes, after the conversion. A text may fill it exactly and
      // then has no closing zero, which is why Format reads it with strnlen.
      const std::string text = platform::Utf8ToGbk(value);
      if (text.size() > f.room) {
        *error = "text longer than its field: " + std::string(f.name);
        return false;
      }
      std::memcpy(record.data() + f.at, text.data(), text.size());
      return true;
    }
    case FieldKind::kTile:
      if (!PutTile(record, f.at, value)) {
        *error = "not a tile: " + value;
        return false;
      }
      return true;
    case FieldKind::kTiles:
    case FieldKind::kBlock:
    case FieldKind::kCards: {
      // An empty value is a list of no items and sets the count to 0. For command 314,
      // tiles=0x11,0x12 puts the tiles at 65 and 69 and a count of 2 at 64.
      const std::vector<std::string> items = value.empty() ? std::vector<std::string>{} : Split(value, ',');
      if (items.size() > f.room) {
        *error = "more items than the field holds: " + std::string(f.name);
        return false;
      }
      for (size_t i = 0; i < items.size(); ++i) {
        // The comma expression lets Put, which returns nothing, run inside the condition, and only
        // after the range check has passed.
        const bool ok = f.kind == FieldKind::kCards
                            ? ParseNumber(items[i], &v) && v >= 0 && v <= 255 &&
                                  (Put(record, f.aux + i, static_cast<uint64_t>(v), 1), true)
                            : PutTile(record, f.aux + kTileBytes * i, items[i]);
        if (!ok) {
          *error = "bad item: " + items[i];
          return false;
        }
      }
      // A list sets its count to its number of items; a later count= word
      // can still override it.
      Put(record, f.at, items.size(), f.kind == FieldKind::kCards ? 2 : 1);
      return true;
    }
  }
  return false;
}

std::string Format(const CommandField& f, const std::vector<uint8_t>& r) {
  char buffer[32];
  switch (f.kind) {
    case FieldKind::kU8:
    case FieldKind::kU16:
      return std::to_string(Get(r, f.at, FieldBytes(f.kind)));
    case FieldKind::kI16:
      return std::to_string(static_cast<int16_t>(Get(r, f.at, 2)));
    case FieldKind::kI32:
      return std::to_string(static_cast<int32_t>(Get(r, f.at, 4)));
    case FieldKind::kText:
      return "\"" + std::string(reinterpret_cast<const char*>(r.data() + f.at), strnlen(reinterpret_cast<const char*>(r.data() + f.at), f.room)) + "\"";
    case FieldKind::kTile:
      std::snprintf(buffer, sizeof buffer, "0x%02x:%u:%u:%u", r[f.at], r[f.at + 1], r[f.at + 2], r[f.at + 3]);
      return buffer;
    case FieldKind::kTiles:
    case FieldKind::kBlock:
    case FieldKind::kCards: {
      const bool cards = f.kind == FieldKind::kCards;
      const long long count = cards ? static_cast<int16_t>(Get(r, f.at, 2)) : static_cast<long long>(Get(r, f.at, 1));
      std::string out = std::to_string(count) + " [";
      // The count comes from the record and may exceed the list, so room bounds the loop as well:
      // a count of 200 in a list of 22 prints 200 and 22 items. A negative card count prints no
      // items.
      for (long long i = 0; i < count && static_cast<size_t>(i) < f.room; ++i) {
        if (i) out += ',';
        // Only the first byte of each tile is shown in a list; a single kTile field prints all
        // four.
        const size_t at = cards ? f.aux + static_cast<size_t>(i) : f.aux + kTileBytes * static_cast<size_t>(i);
        std::snprintf(buffer, sizeof buffer, cards ? "%u" : "0x%02x", r[at]);
        out += buffer;
      }
      return out + "]";
    }
  }
  return {};
}

bool ParseRaw(const std::vector<std::string>& words, size_t first, ScriptCommand* out, std::string* error) {
  // Stays -1 when no size= word is given, which the check below refuses.
  long long size = -1;
  std::string hex;
  for (size_t i = first; i < words.size(); ++i) {
    if (words[i].rfind("size=", 0) == 0 && ParseNumber(words[i].substr(5), &size)) continue;
    if (words[i].rfind("hex=", 0) == 0) {
      hex = words[i].substr(4);
      continue;
    }
    *error = "raw commands take size= and hex= only";
    return false;
  }
  if (size < 0 || size > kLargestRawRecord || hex.size() % 2 != 0 || hex.size() / 2 > static_cast<size_t>(size)) {
    *error = "bad raw record";
    return false;
  }
  // Hex may be shorter than the record, and the rest stays zero: size=153 hex=4b57 gives the
  // keyword KW and 151 zero bytes.
  out->record.assign(static_cast<size_t>(size), 0);
  for (size_t i = 0; i < hex.size(); i += 2) {
    char* end = nullptr;
    const std::string pair = hex.substr(i, 2);
    const long byte = std::strtol(pair.c_str(), &end, 16);
    if (!end || *end) {
      *error = "bad hex: " + pair;
      return false;
    }
    out->record[i / 2] = static_cast<uint8_t>(byte);
  }
  out->keyword.assign(reinterpret_cast<const char*>(out->record.data()), strnlen(reinterpret_cast<const char*>(out->record.data()), std::min<size_t>(out->record.size(), kKeywordBytes)));
  return true;
}

}  // namespace

bool ParseCommandLine(const std::string& line, ScriptCommand* out, std::string* error) {
  *out = ScriptCommand{};
  const std::vector<std::string> words = Words(line);
  if (words.empty() || words[0][0] == '#') return true;
  long long code = 0;
  if (!ParseNumber(words[0], &code) || code < 0 || code > 0xFFFFFFFFll) {
    *error = "not a command code: " + words[0];
    return false;
  }
  out->code = static_cast<uint32_t>(code);
  size_t next = 1;
  // The keyword is optional: a second word with "=" in it is already the first field.
  if (next < words.size() && words[next].find('=') == std::string::npos) out->keyword = words[next++];
  if (next < words.size() && (words[next].rfind("size=", 0) == 0 || words[next].rfind("hex=", 0) == 0)) {
    if (!out->keyword.empty()) {
      *error = "a raw record carries its keyword in its bytes";
      return false;
    }
    return ParseRaw(words, next, out, error);
  }
  const UiCommandSpec* spec = FindUiCommand(out->code);
  // The command table decides the size; a code it does not know gets a record with room for the
  // keyword alone.
  out->record.assign(spec ? static_cast<size_t>(spec->size) : kKeywordBytes, 0);
  const std::string keyword = platform::Utf8ToGbk(out->keyword);
  // At 64 bytes the keyword would leave no closing zero, so 63 GBK bytes is the limit.
  if (keyword.size() >= kKeywordBytes) {
    *error = "keyword too long";
    return false;
  }
  std::memcpy(out->record.data(), keyword.data(), keyword.size());
  // Words are applied from left to right, so a later one overwrites what an earlier one put in the
  // same bytes.
  for (; next < words.size(); ++next) {
    const size_t eq = words[next].find('=');
    // Without "=" eq is npos and the name is the whole word, so the error below can quote it.
    const std::string name = words[next].substr(0, eq);
    const CommandField* field = FindCommandField(out->code, name);
    if (eq == std::string::npos || !field) {
      *error = "no field \"" + name + "\" in command " + std::to_string(out->code);
      return false;
    }
    if (!PutField(*field, words[next].substr(eq + 1), out->record, error)) return false;
  }
  return true;
}

std::string DescribeWrittenFields(uint32_t code, const std::vector<uint8_t>& sent,
                                  const std::vector<uint8_t>& answered) {
  std::string out;
  if (sent.size() != answered.size()) return out;
  for (const CommandField& f : CommandFields(code)) {
    size_t begin = 0, end = 0;
    FieldRange(f, &begin, &end);
    // This length check also covers the bytes Format reads without checks of its own. The whole
    // span is compared, so a change in a slot beyond a list's count is reported too.
    if (end > sent.size() || std::memcmp(sent.data() + begin, answered.data() + begin, end - begin) == 0) continue;
    out += "  " + std::string(f.name) + "=" + Format(f, answered) + "\n";
  }
  return out;
}
