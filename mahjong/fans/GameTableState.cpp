/*
 * Defines the table state's destructor, which adds no cleanup of its own.
 */
#include "mahjong/fans/GameTableState.h"

GameTableState::~GameTableState() = default;
