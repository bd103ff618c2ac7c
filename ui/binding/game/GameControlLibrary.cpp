/*
 * Creates the game's control library, which the caller then owns.
 */
#include "ui/binding/game/GameControlLibrary.h"

#include <new>

ControlLibrary* CreateGameControlLibrary() { return new (std::nothrow) GameControlLibrary; }
