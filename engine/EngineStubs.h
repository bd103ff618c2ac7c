#pragma once
// Services that engine start-up and shut-down call but that other parts of
// the engine provide: the sound module.
// Until their own code exists, EngineStubs.cpp answers success for each;
// whoever implements one removes its stub there and defines the function
// with this signature.

// Loads and starts the sound library (null: the default) at a sample rate.
// 1 or 0.
int InitSound(const char* library, int sampleRate);
// Stops and unloads the sound library. 1.
int UnloadSound();
