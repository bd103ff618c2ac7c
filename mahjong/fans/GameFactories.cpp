/*
 * Creates the game's table state, rule engine, calculator and fan factory; callers must test the
 * result for null.
 */
#include "mahjong/fans/GameFactories.h"

#include <new>

#include "mahjong/fans/GameFanCalc.h"
#include "mahjong/fans/GameFanFactory.h"
#include "mahjong/fans/GameRuleEngine.h"
#include "mahjong/fans/GameTableState.h"

MahTableState* CreateTableState()
{
    auto* state = new (std::nothrow) GameTableState();
    if (state)
        state->Init();
    return state;
}

MahRuleEngine* CreateRuleEngine()
{
    return CreateRuleEngineOf<GameRuleEngine>();
}

MahFanCalc* CreateFanCalc()
{
    auto* calc = new (std::nothrow) GameFanCalc();
    if (calc)
        calc->Init();
    return calc;
}

MahFanFactory* CreateFanFactory()
{
    // No Init call is needed: the constructor already builds the game's pools.
    return new (std::nothrow) GameFanFactory();
}
