#pragma once
// The typed UI command broadcasts of the framework: each builds its record
// with the keyword in its first 64 bytes and offers it to every module in
// broadcast order; 1 when some module ran it, else 0.
#include <cstdint>

class ModuleBus;

int BroadcastShowControl(const ModuleBus& bus, const char* keyword, int show, int immediate);
int BroadcastPlayAnimation(const ModuleBus& bus, const char* keyword, int32_t loops, int32_t step, int32_t mute);
int BroadcastEnableControl(const ModuleBus& bus, const char* keyword, int enable);
int BroadcastControlText(const ModuleBus& bus, const char* keyword, const char* text, int32_t length);
