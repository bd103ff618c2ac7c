#include "mahjong/fans/checkers/GenericCheckerTable.h"

#include "mahjong/fans/checkers/CatalogueCheckerTable.h"
#include "mahjong/fans/checkers/SuitFans.h"
#include "mahjong/fans/checkers/WinCircumstanceFans.h"

namespace {

// Every generic checker class, one row each, by fan id.
constexpr FanCheckerEntry kGenericCheckers[] = {
    CheckerEntry<AllHonourGroups>(),    // 11
    CheckerEntry<OneSuitWithHonours>(), // 31
    CheckerEntry<OneSuitOnly>(),        // 32
    CheckerEntry<KongReplacementWin>(), // 39
    CheckerEntry<WildDiscardRunLength>(), // 58
    CheckerEntry<SelfDrawnWildPair>(),  // 59
};

} // namespace

FanCheckerCreator GenericCheckerCreator(FanId id)
{
    // The rest of the generic fans live in the catalogue table.
    if (const FanCheckerCreator create = FindCheckerCreator(kGenericCheckers, id))
        return create;
    return CatalogueCheckerCreator(id);
}
