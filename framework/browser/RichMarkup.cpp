/*
 * Turns written chat text into items: runs of one colour, numbered pictures and line breaks. Parse
 * walks the text by GBK character; at a '<' it finds the closing '>', SplitTag cuts the inside
 * into a name and attributes, and ApplyTag either accepts the tag or leaves it to stand as text.
 * The open FONT colours are the state carried from one Parse call to the next, and they colour the
 * runs until Reset forgets them. TextOutsideTags is a separate walk that keeps no state.
 */
#include "framework/browser/RichMarkup.h"

#include "engine/gui/DbcsChars.h"

namespace {

// Open FONTs beyond this depth are only counted, so hostile text cannot
// grow the stack without bound.
constexpr size_t kMaxFontDepth = 64;

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  return true;
}

// Width of the GBK character at text[i] inside the view (a lead byte at the
// very end is one byte).
size_t CharWidth(std::string_view text, size_t i) {
  // The cast matters where char is signed, as a lead byte would compare as negative. B0 A1 is one
  // character of two bytes, but B0 at the end or before a NUL counts as one, so callers never step
  // past the end.
  const unsigned char c = static_cast<unsigned char>(text[i]);
  return (c >= 0x81 && c <= 0xFE && i + 1 < text.size() && text[i + 1] != '\0') ? 2 : 1;
}

// The position of the '>' closing the tag opened at text[open], walking whole
// characters; npos when there is none.
size_t FindTagEnd(std::string_view text, size_t open) {
  // Quotes are not looked at, so a '>' inside a quoted value ends the tag too.
  for (size_t i = open + 1; i < text.size(); i += CharWidth(text, i)) {
    if (text[i] == '>') return i;
    if (text[i] == '<') return std::string_view::npos;  // a new tag starts: this one is text
  }
  return std::string_view::npos;
}

void AppendText(std::vector<MarkupItem>* out, std::string_view text, Color32 colour) {
  if (text.empty()) return;
  // The last item may come from before a tag that gave no item, or from an earlier call; text of
  // the same colour still joins it.
  if (!out->empty() && out->back().kind == MarkupItem::kText && out->back().colour == colour) {
    out->back().text.append(text);
    return;
  }
  MarkupItem item;
  item.kind = MarkupItem::kText;
  item.text.assign(text);
  item.colour = colour;
  out->push_back(std::move(item));
}

// The entity at text[i] ('&'): its character and length, or 0.
size_t Entity(std::string_view text, size_t i, char* value) {
  static const struct {
    std::string_view name;
    char value;
  } kEntities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}};
  // Names match in lower case only. Decoding happens once: "&amp;lt;" gives '&' and the walk goes
  // on behind it, so "lt;" stays text.
  for (const auto& e : kEntities)
    if (text.substr(i, e.name.size()) == e.name) {
      *value = e.value;
      return e.name.size();
    }
  return 0;
}

}  // namespace

bool ParseHexColour(std::string_view text, Color32* out) {
  if (text.size() != 7 || text[0] != '#') return false;
  Color32 rgb = 0;
  for (size_t i = 1; i < 7; ++i) {
    const char c = UpperAscii(text[i]);
    uint32_t digit;
    if (IsDigit(c))
      digit = static_cast<uint32_t>(c - '0');
    else if (c >= 'A' && c <= 'F')
      digit = static_cast<uint32_t>(c - 'A' + 10);
    else
      return false;
    // Each digit moves the earlier ones up four bits: "#ff8000" ends as 0xFF8000, and the alpha
    // byte makes it 0xFFFF8000.
    rgb = rgb << 4 | digit;
  }
  *out = 0xFF000000u | rgb;
  return true;
}

int32_t RichMarkup::EmotionPicture(std::string_view src, std::string_view folder) {
  // FOLDER + separator + two digits + ".gif"
  if (folder.empty() || src.size() != folder.size() + 7) return -1;
  for (size_t i = 0; i < folder.size(); ++i) {
    const char a = src[i], b = folder[i];
    if (IsSeparator(a) && IsSeparator(b)) continue;
    if (UpperAscii(a) != UpperAscii(b)) return -1;
  }
  const std::string_view name = src.substr(folder.size());
  if (!IsSeparator(name[0]) || !IsDigit(name[1]) || !IsDigit(name[2]) || !EqualsNoCase(name.substr(3), ".gif"))
    return -1;
  return (name[1] - '0') * 10 + (name[2] - '0');
}

bool RichMarkup::SplitTag(std::string_view inner, std::string* name, std::vector<Attribute>* attributes,
                          bool* selfClosing) {
  size_t i = 0;
  const size_t n = inner.size();
  auto skipBlanks = [&] {
    while (i < n && IsBlank(inner[i])) ++i;
  };
  // The slash becomes part of the name, so a closing tag arrives as "/FONT"; a slash with no
  // letter after it is refused below.
  if (i < n && inner[i] == '/') name->push_back(inner[i++]);
  while (i < n && ((inner[i] >= 'A' && inner[i] <= 'Z') || (inner[i] >= 'a' && inner[i] <= 'z')))
    name->push_back(UpperAscii(inner[i++]));
  if (name->empty() || name->back() == '/') return false;
  *selfClosing = false;
  while (true) {
    const size_t before = i;
    skipBlanks();
    if (i == n) return true;
    if (inner[i] == '/') {  // only as the tag's last character
      ++i;
      skipBlanks();
      *selfClosing = true;
      return i == n;
    }
    // In "H1" the name stops at H and the 1 follows without a blank, so the tag is refused.
    if (i == before) return false;  // an attribute must follow a blank
    Attribute a;
    while (i < n && !IsBlank(inner[i]) && inner[i] != '=' && inner[i] != '/')
      a.name.push_back(UpperAscii(inner[i++]));
    skipBlanks();
    if (i == n || inner[i] != '=') return false;  // every allowed attribute has a value
    ++i;
    skipBlanks();
    if (i == n) return false;
    if (inner[i] == '"' || inner[i] == '\'') {
      const char quote = inner[i++];
      const size_t close = inner.find(quote, i);
      if (close == std::string_view::npos) return false;
      a.value.assign(inner.substr(i, close - i));
      i = close + 1;
    } else {
      while (i < n && !IsBlank(inner[i])) a.value.push_back(inner[i++]);
      // "width=20/" leaves the slash to close the tag
      if (!a.value.empty() && a.value.back() == '/' && a.value.size() > 1) {
        // Stepping back onto the slash lets the next round see it as the closing one, and "20/"
        // keeps the value "20". A lone "/" stays a value.
        a.value.pop_back();
        --i;
      }
    }
    attributes->push_back(std::move(a));
  }
}

// A refusal comes before the stack or out is touched, so Parse can show the tag as text with
// nothing to undo.
bool RichMarkup::ApplyTag(std::string_view inner, std::vector<MarkupItem>* out) {
  std::string name;
  std::vector<Attribute> attributes;
  bool selfClosing = false;
  if (!SplitTag(inner, &name, &attributes, &selfClosing)) return false;
  if (name == "BR") {
    if (!attributes.empty()) return false;
    MarkupItem item;
    item.kind = MarkupItem::kBreak;
    out->push_back(std::move(item));
    return true;
  }
  if (name == "FONT") {
    Color32 colour = 0;
    if (selfClosing || attributes.size() != 1 || attributes[0].name != "COLOR" ||
        !ParseHexColour(attributes[0].value, &colour))
      return false;
    if (stack_.size() < kMaxFontDepth)
      stack_.push_back(colour);
    else
      ++overflow_;
    return true;
  }
  if (name == "/FONT") {
    if (!attributes.empty() || selfClosing) return false;
    // Tags close innermost first, and the counted ones are the innermost. With 66 open FONTs, 64
    // are on the stack and overflow_ is 2; two closes bring it to 0 and the third takes a colour
    // off the stack.
    if (overflow_ > 0)
      --overflow_;
    else if (!stack_.empty())
      stack_.pop_back();
    return true;  // a stray close tag is harmless markup
  }
  if (name == "IMG") {
    int32_t picture = -1;
    // One SRC must name a valid picture; a second one fails the picture < 0 test and is refused.
    // WIDTH and HEIGHT may stand before or after it, must be one to four digits, and are then
    // dropped.
    for (const Attribute& a : attributes) {
      if (a.name == "SRC" && picture < 0)
        picture = EmotionPicture(a.value, folder_);
      else if ((a.name == "WIDTH" || a.name == "HEIGHT") && !a.value.empty() && a.value.size() <= 4 &&
               a.value.find_first_not_of("0123456789") == std::string::npos)
        continue;
      else
        return false;
      if (picture < 0) return false;
    }
    if (picture < 0) return false;
    MarkupItem item;
    item.kind = MarkupItem::kPicture;
    item.picture = picture;
    out->push_back(std::move(item));
    return true;
  }
  return false;
}

void RichMarkup::Parse(std::string_view text, std::vector<MarkupItem>* out) {
  // Bytes from runStart up to i are raw text not yet copied; decoded holds what came before them.
  // A branch that replaces source bytes must copy up to i and then move runStart past them, or
  // text would be lost or shown twice.
  size_t runStart = 0;
  std::string decoded;  // text of the current colour with entities resolved
  auto flush = [&](size_t end) {
    decoded.append(text.substr(runStart, end - runStart));
    AppendText(out, decoded, CurrentColour());
    decoded.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\0') break;  // a document ends at its terminator
    const size_t width = CharWidth(text, i);
    if (width == 2) {
      i += 2;
      continue;
    }
    if (c == '<') {
      const size_t close = FindTagEnd(text, i);
      // The tag's items are collected apart because the text before the tag has to reach out
      // first.
      std::vector<MarkupItem> tagItems;
      if (close != std::string_view::npos) {
        // Text before the tag keeps the colour it was written in.
        const Color32 colour = CurrentColour();
        if (ApplyTag(text.substr(i + 1, close - i - 1), &tagItems)) {
          decoded.append(text.substr(runStart, i - runStart));
          AppendText(out, decoded, colour);
          decoded.clear();
          for (MarkupItem& item : tagItems) out->push_back(std::move(item));
          i = close + 1;
          runStart = i;
          continue;
        }
      }
      ++i;  // outside the set: the '<' is plain text
      continue;
    }
    if (c == '&') {
      char value = 0;
      const size_t length = Entity(text, i, &value);
      if (length > 0) {
        decoded.append(text.substr(runStart, i - runStart));
        decoded.push_back(value);
        i += length;
        runStart = i;
        continue;
      }
    }
    // Each one becomes its own space, so a CR and LF pair gives two.
    if (c == '\r' || c == '\n' || c == '\t') {  // blanks of the source, shown as spaces
      decoded.append(text.substr(runStart, i - runStart));
      decoded.push_back(' ');
      ++i;
      runStart = i;
      continue;
    }
    ++i;
  }
  flush(i);
}

// Tags go whether or not they are in the closed set, entities stay undecoded, and a '<' that never
// closes is kept. "<p> a  b </p>" becomes "a b": the leading blank is dropped, the middle run
// becomes one space and the trailing one is popped at the end.
std::string RichMarkup::TextOutsideTags(std::string_view html) {
  std::string out;
  bool blank = true;  // drops leading blanks
  for (size_t i = 0; i < html.size() && html[i] != '\0';) {
    if (html[i] == '<') {
      const size_t close = FindTagEnd(html, i);
      if (close != std::string_view::npos) {
        i = close + 1;
        continue;
      }
    }
    const size_t width = CharWidth(html, i);
    if (width == 1 && IsBlank(html[i])) {
      if (!blank) out.push_back(' ');
      blank = true;
    } else {
      out.append(html.substr(i, width));
      blank = false;
    }
    i += width;
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}
