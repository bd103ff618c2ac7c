// The handlers' offsets against the senders' record layouts: a change on
// either side that moves a field stops the build.
#include <cstddef>

#include "ui/binding/UiCommandRecords.h"
#include "ui/binding/commands/UiCommandLayout.h"

namespace uicmd {

// An odd size such as 69 is possible only when the sender's struct has no tail padding after its
// 32-bit field; with normal alignment sizeof would give 72 and the build would stop.
static_assert(kShowSize == sizeof(UiShowRecord));
static_assert(kAnimationSize == sizeof(UiAnimationRecord));
static_assert(kTextSize == sizeof(UiTextRecord) && kTextLength == offsetof(UiTextRecord, length));
static_assert(kClockSize == sizeof(UiClockRecord));
static_assert(kMovingTextSize == sizeof(UiMovingTextRecord));
static_assert(kPlayAnimationSize == sizeof(UiPlayAnimationRecord));
static_assert(kNumberSize == sizeof(UiNumberRecord));
static_assert(kListCellSize == sizeof(UiListCellRecord) && kCellFrame == offsetof(UiListCellRecord, imageFrame));
static_assert(kAreaSize == sizeof(UiAreaTilesRecord));
static_assert(kHandSize == sizeof(UiHandTilesRecord));
// The offset of the second list also fixes the room of the first: 67 + 22 * 4 = 155.
static_assert(kMeldSize == sizeof(MeldRecord) && kMeldCount2 == offsetof(MeldRecord, third));
static_assert(kMeldChoiceSize == sizeof(UiMeldChoiceRecord));
static_assert(kHandGroupsSize == sizeof(UiHandGroupsRecord));
static_assert(kPlayerQuerySize == sizeof(UiPlayerTilesQuery) && kQueryLead == offsetof(UiPlayerTilesQuery, lead) &&
              kQueryMain == offsetof(UiPlayerTilesQuery, main));
// From here on the constants are checked against each other, not against a sender's struct: 65 + 9
// * 244 = 2261.
static_assert(kPlayerMain == kPlayerMelds + kMeldRoom * kMeldSize);
static_assert(kPlayerSecond == kPlayerMain + kHandSize && kPlayerTilesSize == kPlayerSecond + kHandSize);
static_assert(kDealGroupsSize == kGroupTokens + 4 * kGroupRoom);
// The counts take two bytes per group and the cards one byte per value: 577 + 16 = 593, and 593 +
// 324 * 8 = 3185.
static_assert(kGroupCards == kGroupCounts + 2 * kGroupRoom && kGroupTokens == kGroupCards + kCardRoom * kGroupRoom);
static_assert(kDealSize == kDealToken + 4 && kCardSetSize == kBody + kCardSetBytes);

}  // namespace uicmd
