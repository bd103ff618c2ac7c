#pragma once
// The demo's resources, made at start-up into a folder and listed with the
// resource manager: "demo.skin" (a tile texture), "demo.button" (a pulsing
// four-frame animation over "demo.button_strip") and "demo.snd_click" (listed only when a sound device is there).
#include <string>

bool MakeDemoResources(const std::string& folder);
