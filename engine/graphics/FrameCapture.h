#pragma once
// Saving what a window showed: the headless back end keeps every presented
// frame in memory; this writes it as a PNG (tests, tools, golden images).
#include "platform/PresentSink.h"

// 1 when the window has a headless framebuffer and the file was written.
int SaveWindowFrame(platform::WindowHandle window, const char* path);
