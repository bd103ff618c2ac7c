/*
 * Defines the calculator's destructor, which adds no cleanup to the base's.
 */
#include "mahjong/fans/GameFanCalc.h"

GameFanCalc::~GameFanCalc() = default;
