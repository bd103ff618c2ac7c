#pragma once
// The probe's input script: steps separated by ";", each a word and its
// numbers ("move x y", "click x y", "down x y", "up x y", "rclick x y",
// "wait ms", "resize w h", "char code" for a typed character). Coordinates are window client coordinates.
#include <cstdint>
#include <string>
#include <vector>

struct MouseStep {
  std::string verb;
  int32_t a = 0, b = 0;
};

// False (with the offending step in error) for an unknown word or a step
// without its numbers.
bool ParseMouseScript(const std::string& text, std::vector<MouseStep>* steps, std::string* error);
