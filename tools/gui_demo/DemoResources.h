#pragma once
// The demo's resources, made in memory at start-up and listed with the
// resource manager: "demo.skin" (a tile texture), "demo.button" (a pulsing
// four-frame animation over "demo.button_strip") and "demo.snd_click"
// (listed only when there is a sound device).
bool MakeDemoResources();
