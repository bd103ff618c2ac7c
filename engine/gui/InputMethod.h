#pragma once
// Input-method glue: the composition window of the platform's input method
// is placed at the caret of the edit control that has the focus.
#include <cstdint>

struct LogFont;

// The platform's input method is part of the window back end; loading only
// records that it may be used. 1, or 0 when the back end has none.
int LoadImeModule();
int UnloadImeModule();
// 0 when the input method is not loaded; otherwise places the composition
// window at (x, y) of the window's client area and answers 1.
int SetImeCompositionWindow(void* window, int32_t x, int32_t y, const LogFont* font);
