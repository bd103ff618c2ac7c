#pragma once

class MahFanCalc;
class MahFanFactory;
class MahRuleEngine;
class MahTableState;

// The game's factory functions: each creates the game's subclass, calls its
// Init where it has one, and answers null when creation fails. The caller
// owns the object.
MahTableState* CreateTableState();
MahRuleEngine* CreateRuleEngine();
// Acquire the fan factory (AcquireFanFactory) before creating a calculator,
// so that registration finds the checkers.
MahFanCalc* CreateFanCalc();
// Used by AcquireFanFactory.
MahFanFactory* CreateFanFactory();
