#pragma once
// "app:N" links: the only way a page shown by one of our views signals the
// client. A navigation to such a link loads "about:blank" instead and the
// host window receives WM_APP with N.
#include <cstdint>

// Skips spaces and tabs, then reads decimal digits up to the first other
// character; no digit gives 0. The value wraps modulo 2^32 (a page cannot
// make it fault with a long run of digits).
uint32_t ParseDecimalW(const wchar_t* text);
// The same reading over narrow (GBK) text: digits and blanks are ASCII, and
// a lead byte is never a digit or blank, so no character is split.
uint32_t ParseDecimal(const char* text);

// True when the url starts with "app:" in any case; *number (when given)
// then receives ParseDecimal of the rest. "app" without the colon is no link.
bool ParseAppLink(const char* url, uint32_t* number);
