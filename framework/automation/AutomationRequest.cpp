/*
 * Turns one request line into a Request, or into a reason for refusing it, by text checks alone.
 * ParseRequest takes "type" first, from the raw line, then splits the others at white space and
 * branches on the first word. The verbs aimed at a control share ParseTarget. Surplus words are
 * refused rather than ignored, so a mistyped request does not run as a shorter one.
 */
#include "framework/automation/AutomationRequest.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace automation {
namespace {

// "KEYWORD [tile 0xNN]" after the verb.
bool ParseTarget(const std::vector<std::string>& words, Request* request, std::string* why)
{
    // The verb counts as a word: "click NAME" has two, "click NAME tile 0x23" four.
    if (words.size() != 2 && words.size() != 4) {
        *why = "expected KEYWORD [tile 0xNN]";
        return false;
    }
    if (!IsPlainKeyword(words[1])) {
        *why = "not a keyword: " + words[1];
        return false;
    }
    request->keyword = words[1];
    if (words.size() == 2)
        return true;
    char* end = nullptr;
    const unsigned long code = std::strtoul(words[3].c_str(), &end, 16);
    // The prefix is tested apart because strtoul in base 16 also takes bare digits. A lone "0x"
    // fails too: only its "0" is read and end stops at the "x". Code 0 is refused since it means
    // the control itself.
    if (words[2] != "tile" || words[3].rfind("0x", 0) != 0 || *end != '\0' || code == 0 || code > 0x7F) {
        *why = "expected tile 0xNN with a tile code of 0x01 to 0x7f";
        return false;
    }
    request->tile = static_cast<uint8_t>(code);
    return true;
}

}  // namespace

bool IsPlainKeyword(const std::string& word)
{
    if (word.empty() || word.size() > 63)
        return false;
    // The cast matters: isalnum is undefined for a negative char, which a byte above 0x7F may be.
    for (char c : word)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    return true;
}

// After false the request may be partly filled (the verb, even the keyword), so use it only after
// true.
bool ParseRequest(const std::string& line, Request* request, std::string* why)
{
    *request = Request{};
    // Handled before the split so that spaces inside the text survive: "type  a b" with two spaces
    // after the verb gives " a b". A bare "type" has no space to match and ends as an unknown
    // request.
    if (line.rfind("type ", 0) == 0) {
        request->verb = Verb::kType;
        request->text = line.substr(5);
        if (!request->text.empty() && request->text.back() == '\r')
            request->text.pop_back();
        if (request->text.empty() || request->text.size() > kMaxTypedBytes) {
            *why = "expected type TEXT of 1 to " + std::to_string(kMaxTypedBytes) + " bytes";
            return false;
        }
        for (const char c : request->text) {
            // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed
            // and be refused as control characters. A tab is refused.
            if (static_cast<unsigned char>(c) < 0x20) {
                *why = "type takes no control characters";
                return false;
            }
        }
        return true;
    }
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    if (words.empty()) {
        *why = "an empty request";
        return false;
    }
    const std::string& verb = words[0];
    if (verb == "click" || verb == "point" || verb == "rect") {
        request->verb = verb == "click" ? Verb::kClick : verb == "point" ? Verb::kPoint : Verb::kRect;
        return ParseTarget(words, request, why);
    }
    if (verb == "dump") {
        request->verb = Verb::kDump;
        for (size_t i = 1; i < words.size(); ++i) {
            if (!IsPlainKeyword(words[i])) {
                *why = "not a keyword: " + words[i];
                return false;
            }
            request->keywords.push_back(words[i]);
        }
        return true;
    }
    if (verb == "shot") {
        request->verb = Verb::kShot;
        const std::string file = words.size() == 2 ? words[1] : std::string();
        // Five characters are the least, one before the ending: "a.png" passes, ".png" and "a.PNG"
        // do not. A name with a space splits into more words and is refused.
        if (file.size() < 5 || file.compare(file.size() - 4, 4, ".png") != 0) {
            *why = "expected shot FILE.png";
            return false;
        }
        request->file = file;
        return true;
    }
    if (verb == "size") {
        request->verb = Verb::kSize;
        char* end = nullptr;
        const long w = words.size() == 3 ? std::strtol(words[1].c_str(), &end, 10) : 0;
        const bool wideOk = end != nullptr && *end == '\0';
        const long h = words.size() == 3 ? std::strtol(words[2].c_str(), &end, 10) : 0;
        // With a wrong number of words end is still null; wideOk is then false and stops the test
        // before *end is read. "800x" fails because end stops at the "x".
        if (!wideOk || *end != '\0' || w < kMinWindowSide || h < kMinWindowSide || w > kMaxWindowSide ||
            h > kMaxWindowSide) {
            *why = "expected size W H of " + std::to_string(kMinWindowSide) + " to " + std::to_string(kMaxWindowSide);
            return false;
        }
        // The range check above makes the narrowing to 32 bits lossless.
        request->width = static_cast<int32_t>(w);
        request->height = static_cast<int32_t>(h);
        return true;
    }
    if (verb == "lint") {
        request->verb = Verb::kLint;
        if (words.size() == 1)
            return true;
        *why = "expected lint alone";
        return false;
    }
    if (verb == "away") {
        request->verb = Verb::kAway;
        if (words.size() == 1)
            return true;
        *why = "expected away alone";
        return false;
    }
    if (verb == "close") {
        request->verb = Verb::kClose;
        if (words.size() == 1)
            return true;
        *why = "expected close alone";
        return false;
    }
    *why = "unknown request " + verb;
    return false;
}

}  // namespace automation
