// A stand-in audio library of another interface version.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) uint32_t VmAudio_GetVersion() { return 0x02040000; }
