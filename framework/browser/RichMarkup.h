#pragma once
// The markup the rich chat view understands: a closed set, so that server
// text written into the view is inert by construction.
//
//   <BR>                                  a line break ("<br/>", "<BR />")
//   <FONT COLOR="#rrggbb"> ... </FONT>    a colour; nested on a stack, an
//                                         unclosed FONT colours to the end
//   <img src='FOLDER\NN.gif' ... />       an emotion picture: NN two digits,
//                                         FOLDER the emotion folder exactly;
//                                         only src, width and height allowed
//   &lt; &gt; &amp; &quot;               the four entities
//
// Tag and attribute names are matched in any case, attribute values may be
// quoted with " or ' or not at all. Anything else - another tag, another
// attribute, a picture from anywhere else, an unknown entity, a '<' that
// never closes - is shown as the literal text it is. Text is walked by GBK
// character, so the bytes 0x3C-0x3E count only as whole characters.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Color32.h"

struct MarkupItem {
  enum Kind : uint8_t { kText, kPicture, kBreak };
  Kind kind = kText;
  std::string text;     // kText: GBK text of one colour
  Color32 colour = 0;   // kText
  int32_t picture = 0;  // kPicture: the picture number, 0..99
  bool operator==(const MarkupItem&) const = default;
};

class RichMarkup {
 public:
  explicit RichMarkup(Color32 baseColour = 0xFF000000u) : base_(baseColour) {}

  // The folder whose "NN.gif" files may be shown; empty allows no picture.
  void SetEmotionFolder(std::string folder) { folder_ = std::move(folder); }
  const std::string& EmotionFolder() const { return folder_; }

  // Parses one written piece and appends its items; neighbouring text of
  // one colour becomes one item. The FONT stack lives on across pieces, as
  // in a document written piece by piece.
  void Parse(std::string_view text, std::vector<MarkupItem>* out);
  Color32 CurrentColour() const { return stack_.empty() ? base_ : stack_.back(); }
  size_t Depth() const { return stack_.size(); }
  // Forgets the open FONTs (a new, empty document).
  void Reset() {
    stack_.clear();
    overflow_ = 0;
  }

  // The picture number that src names inside the folder, or -1.
  static int32_t EmotionPicture(std::string_view src, std::string_view folder);
  // The text outside tags, blanks collapsed and trimmed (what a page
  // template contributes to the view).
  static std::string TextOutsideTags(std::string_view html);

 private:
  struct Attribute {
    std::string name;  // upper case
    std::string value;
  };
  // Applies the tag between '<' and '>'; false when it is outside the set.
  bool ApplyTag(std::string_view inner, std::vector<MarkupItem>* out);
  static bool SplitTag(std::string_view inner, std::string* name, std::vector<Attribute>* attributes,
                       bool* selfClosing);

  Color32 base_;
  std::string folder_;
  std::vector<Color32> stack_;
  uint32_t overflow_ = 0;  // FONTs opened past the stack's depth limit
};

// "#rrggbb" (any case) as an opaque colour; false for anything else.
bool ParseHexColour(std::string_view text, Color32* out);
