/*
 * Maps the fan ids 1001 to 1017 to the creators of their checker classes through one constant
 * table, searched on each request. A checker class can be reached through this lookup only if it
 * has a row here.
 */
#include "mahjong/fans/checkers/GameCheckerTable.h"

#include "mahjong/fans/checkers/GameDoubleFans.h"
#include "mahjong/fans/checkers/GameHandFans.h"
#include "mahjong/fans/checkers/GameOtherFans.h"

namespace {

// The game's checker classes, 1001 to 1017 in order.
constexpr FanCheckerEntry kGameCheckers[] = {
    CheckerEntry<GameSelfDrawnWildPair>(), CheckerEntry<GameWildDiscardRun>(),
    CheckerEntry<MiddleTileWait>(),        CheckerEntry<OneSuitOrHonours>(),
    CheckerEntry<AllPungsHand>(),          CheckerEntry<OthersWithoutClaims>(),
    CheckerEntry<NeverFan>(),              CheckerEntry<GameSelfDrawnWin>(),
    CheckerEntry<GameAllSimples>(),        CheckerEntry<AllHonoursHand>(),
    CheckerEntry<All258Hand>(),            CheckerEntry<All258SevenPairs>(),
    CheckerEntry<OneSuitSevenPairs>(),     CheckerEntry<HardWinDouble>(),
    CheckerEntry<KongReplacementWinDouble>(), CheckerEntry<SevenPairsHand>(),
    CheckerEntry<OneSuitHand>(),
};

} // namespace

// The id is matched against the table's rows; an id such as 58 belongs to the generic table and
// finds nothing here.
FanCheckerCreator GameCheckerCreator(FanId id)
{
    return FindCheckerCreator(kGameCheckers, id);
}
