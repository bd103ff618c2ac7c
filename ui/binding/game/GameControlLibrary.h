#pragma once
// The game's facade: the control library with the game's own control types
// registered (RegisterTestExBinding, done once at start-up).
#include "ui/binding/ControlLibrary.h"

class GameControlLibrary : public ControlLibrary {
 public:
  ~GameControlLibrary() override = default;
};

// A new game facade, null when memory runs out.
ControlLibrary* CreateGameControlLibrary();
