#pragma once
// One request line of the automation channel read into its parts, without a
// window: the verb, the control's keyword and tile, the keywords of a dump,
// the picture file of a shot or the window size of "size W H" ("lint", the
// screen lint of what shows, has no parts; nor has "away", the mouse moved
// off the window, nor "close": it ends the run, a test's way to tell the
// program to go once it has seen what it needs).
// The channel answers a refused line with "error: " and the reason given
// here.
#include <cstdint>
#include <string>
#include <vector>

namespace automation {

enum class Verb { kClick, kPoint, kAway, kRect, kDump, kShot, kType, kClose, kSize, kLint };

struct Request {
    Verb verb = Verb::kDump;
    std::string keyword;                // click, point and rect
    uint8_t tile = 0;                   // click, point and rect: 0x01-0x7f, 0 for the control itself
    std::vector<std::string> keywords;  // dump
    std::string file;                   // shot: a name ending in ".png"
    std::string text;                   // type: UTF-8 text, typed as the keyboard would
    int32_t width = 0, height = 0;      // size: the window's new client size
};

// Keywords are plain names (letters, digits, '_', at most 63); anything
// else never names a control.
bool IsPlainKeyword(const std::string& word);

// The longest text one type request carries (the chat input takes 255
// bytes; a little more lets a test type past that limit).
constexpr size_t kMaxTypedBytes = 512;

// The window sides a size request may ask for.
constexpr int32_t kMinWindowSide = 200, kMaxWindowSide = 4096;

// Reads the line (without its line end); false with the reason. "type TEXT"
// takes the rest of the line after one space as the text.
bool ParseRequest(const std::string& line, Request* request, std::string* why);

}  // namespace automation
