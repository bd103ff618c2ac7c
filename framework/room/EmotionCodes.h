#pragma once
// Emotion codes in chat text: "/", two decimal digits, "e" stand for the
// picture NN.gif of the emotion folder. Converting a line replaces each
// code by a picture tag the chat view draws; the converted text is kept
// within a fixed size, and cut only between whole characters.
#include <cstddef>
#include <cstdint>
#include <string>

// The largest converted text, in bytes.
inline constexpr size_t kEmotionLineLimit = 959;

// Appends the text to out with every emotion code turned into
// "<img src='FOLDER\NN.gif' width=20 height=20 />". Whatever would take out
// past the limit (a picture tag or a character) ends the conversion and the
// rest of the text is dropped; a double-byte character is never split.
void ConvertEmotionCodes(std::string& out, const char* text, const std::string& folder);

// The code the emotion picker's cell inserts: "/0N" + "e" up to 9, else
// "/N" + "e" (cell 123 gives "/123e", which stays text).
std::string EmotionCode(uint32_t index);

// "<" and ">" written as "&lt;" and "&gt;"; nothing else changes.
std::string EscapeChatInput(const char* text);
