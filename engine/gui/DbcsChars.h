#pragma once
// Character functions over zero-terminated GBK text. A lead byte followed by
// a non-zero byte is one character of two bytes; any other byte, a lead
// byte just before the terminator included, is a character of one byte.
// A null text is the empty text.
#include <cstddef>
#include <cstdint>

// 2 or 1 by the rule above; 0 at the terminator or for a null pointer.
int DbcsCharWidth(const char* p);
// Number of characters before the terminator.
int32_t CountDbcsChars(const char* text);
// Byte length of the first n characters, stopping at the terminator; n of
// 0 or less gives the whole byte length.
size_t DbcsByteLength(const char* text, int32_t n);
// The character after the one at p; p itself at the terminator.
const char* NextDbcsChar(const char* p);
char* NextDbcsChar(char* p);
