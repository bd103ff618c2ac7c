/*
 * Stores the rule settings of a table in the indexed ruleOptions, with a setter and a getter for
 * each of the slots 1 to 45. The slot number is the only link between the two, so both must use
 * the same index and the same width. Nothing here checks a value, relates one option to another or
 * applies a rule. Options with a number for a name are stored in the same way as the named ones.
 */
#include "mahjong/rules/table/MahTableState.h"

// Each option is stored at its number, cut to its width by the setter's
// argument type; a 16-bit option keeps its bit pattern and reads back signed.

void MahTableState::SetHandSize(uint8_t v) { Data().ruleOptions[1] = v; }
// Widths by slot: 17, 18, 27, 28 and 40 to 45 are signed 16-bit, 2, 29, 31, 32 and 33 are unsigned
// 32-bit, and the rest are 8-bit. An 8-bit value wraps on its way into the setter: 300 arrives as
// 44, and 256 arrives as 0.
uint8_t MahTableState::GetHandSize() const { return static_cast<uint8_t>(Data().ruleOptions[1]); }
// A 32-bit slot: 300 comes back as 300 here, where an 8-bit option would give 44.
void MahTableState::SetRuleOption2(uint32_t v) { Data().ruleOptions[2] = v; }
uint32_t MahTableState::GetRuleOption2() const
{
    return static_cast<uint32_t>(Data().ruleOptions[2]);
}
// The byte is kept as it is and not reduced to 0 or 1, so 2 reads back as 2. The same holds for
// the other 8-bit options, even those named like a yes or no.
void MahTableState::SetNoWinOnWildDiscard(uint8_t v) { Data().ruleOptions[3] = v; }
uint8_t MahTableState::GetNoWinOnWildDiscard() const
{
    return static_cast<uint8_t>(Data().ruleOptions[3]);
}
void MahTableState::SetRuleOption4(uint8_t v) { Data().ruleOptions[4] = v; }
uint8_t MahTableState::GetRuleOption4() const
{
    return static_cast<uint8_t>(Data().ruleOptions[4]);
}
void MahTableState::SetChowAllowed(uint8_t v) { Data().ruleOptions[5] = v; }
uint8_t MahTableState::GetChowAllowed() const
{
    return static_cast<uint8_t>(Data().ruleOptions[5]);
}
void MahTableState::SetPungAllowed(uint8_t v) { Data().ruleOptions[6] = v; }
uint8_t MahTableState::GetPungAllowed() const
{
    return static_cast<uint8_t>(Data().ruleOptions[6]);
}
// Exposed, concealed and added kongs have a slot each, 7, 8 and 9. Setting one leaves the other
// two as they were, so changing all three takes three calls.
void MahTableState::SetExposedKongAllowed(uint8_t v) { Data().ruleOptions[7] = v; }
uint8_t MahTableState::GetExposedKongAllowed() const
{
    return static_cast<uint8_t>(Data().ruleOptions[7]);
}
void MahTableState::SetConcealedKongAllowed(uint8_t v) { Data().ruleOptions[8] = v; }
uint8_t MahTableState::GetConcealedKongAllowed() const
{
    return static_cast<uint8_t>(Data().ruleOptions[8]);
}
void MahTableState::SetAddedKongAllowed(uint8_t v) { Data().ruleOptions[9] = v; }
uint8_t MahTableState::GetAddedKongAllowed() const
{
    return static_cast<uint8_t>(Data().ruleOptions[9]);
}
void MahTableState::SetDeclareReadyAllowed(uint8_t v) { Data().ruleOptions[10] = v; }
uint8_t MahTableState::GetDeclareReadyAllowed() const
{
    return static_cast<uint8_t>(Data().ruleOptions[10]);
}
void MahTableState::SetRuleOption11(uint8_t v) { Data().ruleOptions[11] = v; }
uint8_t MahTableState::GetRuleOption11() const
{
    return static_cast<uint8_t>(Data().ruleOptions[11]);
}
void MahTableState::SetRuleOption12(uint8_t v) { Data().ruleOptions[12] = v; }
uint8_t MahTableState::GetRuleOption12() const
{
    return static_cast<uint8_t>(Data().ruleOptions[12]);
}
// Kept apart from slots 7 to 9: setting it does not change what is stored for the single kinds of
// kong.
void MahTableState::SetKongAfterClaimAllowed(uint8_t v) { Data().ruleOptions[13] = v; }
uint8_t MahTableState::GetKongAfterClaimAllowed() const
{
    return static_cast<uint8_t>(Data().ruleOptions[13]);
}
void MahTableState::SetRuleOption14(uint8_t v) { Data().ruleOptions[14] = v; }
uint8_t MahTableState::GetRuleOption14() const
{
    return static_cast<uint8_t>(Data().ruleOptions[14]);
}
void MahTableState::SetHonourChowsAllowed(uint8_t v) { Data().ruleOptions[15] = v; }
uint8_t MahTableState::GetHonourChowsAllowed() const
{
    return static_cast<uint8_t>(Data().ruleOptions[15]);
}
void MahTableState::SetRuleOption16(uint8_t v) { Data().ruleOptions[16] = v; }
uint8_t MahTableState::GetRuleOption16() const
{
    return static_cast<uint8_t>(Data().ruleOptions[16]);
}
// Signed 16-bit although the name reads like a yes or no, so values from -32768 to 32767 come back
// unchanged.
void MahTableState::SetDealerStaysOnNoWinner(int16_t v)
{
    // Trace for -1: the cast makes it 65535, and that non-negative number is what the slot
    // receives.
    Data().ruleOptions[17] = static_cast<uint16_t>(v);
}
int16_t MahTableState::GetDealerStaysOnNoWinner() const
{
    // Narrowing to int16_t brings the sign back: 65535 becomes -1, while 0 to 32767 stay as they
    // are. Without the cast a reader would see 65535.
    return static_cast<int16_t>(Data().ruleOptions[17]);
}
// No lower bound is applied: -1 is accepted and read back as -1, so a caller that needs a tile
// count must pass zero or more.
void MahTableState::SetReservedWallTiles(int16_t v)
{
    Data().ruleOptions[18] = static_cast<uint16_t>(v);
}
int16_t MahTableState::GetReservedWallTiles() const
{
    return static_cast<int16_t>(Data().ruleOptions[18]);
}
void MahTableState::SetRuleOption19(uint8_t v) { Data().ruleOptions[19] = v; }
uint8_t MahTableState::GetRuleOption19() const
{
    return static_cast<uint8_t>(Data().ruleOptions[19]);
}
void MahTableState::SetRuleOption20(uint8_t v) { Data().ruleOptions[20] = v; }
uint8_t MahTableState::GetRuleOption20() const
{
    return static_cast<uint8_t>(Data().ruleOptions[20]);
}
void MahTableState::SetRuleOption21(uint8_t v) { Data().ruleOptions[21] = v; }
uint8_t MahTableState::GetRuleOption21() const
{
    return static_cast<uint8_t>(Data().ruleOptions[21]);
}
void MahTableState::SetWinOnOthersTileAllowed(uint8_t v) { Data().ruleOptions[22] = v; }
uint8_t MahTableState::GetWinOnOthersTileAllowed() const
{
    return static_cast<uint8_t>(Data().ruleOptions[22]);
}
// Robbing is set per kind of kong in slots 23, 24 and 25, in the same order of kinds as slots 7, 8
// and 9. Nothing ties the two groups together here: slot 23 can be 1 while slot 7 is 0.
void MahTableState::SetRobExposedKongAllowed(uint8_t v) { Data().ruleOptions[23] = v; }
uint8_t MahTableState::GetRobExposedKongAllowed() const
{
    return static_cast<uint8_t>(Data().ruleOptions[23]);
}
void MahTableState::SetRobConcealedKongAllowed(uint8_t v) { Data().ruleOptions[24] = v; }
uint8_t MahTableState::GetRobConcealedKongAllowed() const
{
    return static_cast<uint8_t>(Data().ruleOptions[24]);
}
void MahTableState::SetRobAddedKongAllowed(uint8_t v) { Data().ruleOptions[25] = v; }
uint8_t MahTableState::GetRobAddedKongAllowed() const
{
    return static_cast<uint8_t>(Data().ruleOptions[25]);
}
void MahTableState::SetRuleOption26(uint8_t v) { Data().ruleOptions[26] = v; }
uint8_t MahTableState::GetRuleOption26() const
{
    return static_cast<uint8_t>(Data().ruleOptions[26]);
}
// The limit is stored and not enforced here. AddClaimedFromSeat appends without consulting it, so
// the caller has to compare the list with it.
void MahTableState::SetClaimedFromSeatLimit(int16_t v)
{
    Data().ruleOptions[27] = static_cast<uint16_t>(v);
}
int16_t MahTableState::GetClaimedFromSeatLimit() const
{
    return static_cast<int16_t>(Data().ruleOptions[27]);
}
// Likewise, AddClaimedBySeat extends its list without looking at this slot.
void MahTableState::SetClaimedBySeatLimit(int16_t v)
{
    Data().ruleOptions[28] = static_cast<uint16_t>(v);
}
int16_t MahTableState::GetClaimedBySeatLimit() const
{
    return static_cast<int16_t>(Data().ruleOptions[28]);
}
// Setter and getter both need the full 32 bits; narrowing either one to 8 bits would turn 65536
// into 0.
void MahTableState::SetRuleOption29(uint32_t v) { Data().ruleOptions[29] = v; }
uint32_t MahTableState::GetRuleOption29() const
{
    return static_cast<uint32_t>(Data().ruleOptions[29]);
}
void MahTableState::SetRuleOption30(uint8_t v) { Data().ruleOptions[30] = v; }
uint8_t MahTableState::GetRuleOption30() const
{
    return static_cast<uint8_t>(Data().ruleOptions[30]);
}
void MahTableState::SetRuleOption31(uint32_t v) { Data().ruleOptions[31] = v; }
uint32_t MahTableState::GetRuleOption31() const
{
    return static_cast<uint32_t>(Data().ruleOptions[31]);
}
void MahTableState::SetRuleOption32(uint32_t v) { Data().ruleOptions[32] = v; }
uint32_t MahTableState::GetRuleOption32() const
{
    return static_cast<uint32_t>(Data().ruleOptions[32]);
}
void MahTableState::SetRuleOption33(uint32_t v) { Data().ruleOptions[33] = v; }
uint32_t MahTableState::GetRuleOption33() const
{
    return static_cast<uint32_t>(Data().ruleOptions[33]);
}
// The options for claiming a wild tile sit in slots 34 for chow, 36 for pung and 37 for kong. They
// are not consecutive, since slot 35 belongs to another option, so a slot cannot be found by
// counting on from 34.
void MahTableState::SetClaimWildForChow(uint8_t v) { Data().ruleOptions[34] = v; }
uint8_t MahTableState::GetClaimWildForChow() const
{
    return static_cast<uint8_t>(Data().ruleOptions[34]);
}
void MahTableState::SetRuleOption35(uint8_t v) { Data().ruleOptions[35] = v; }
uint8_t MahTableState::GetRuleOption35() const
{
    return static_cast<uint8_t>(Data().ruleOptions[35]);
}
void MahTableState::SetClaimWildForPung(uint8_t v) { Data().ruleOptions[36] = v; }
uint8_t MahTableState::GetClaimWildForPung() const
{
    return static_cast<uint8_t>(Data().ruleOptions[36]);
}
void MahTableState::SetClaimWildForKong(uint8_t v) { Data().ruleOptions[37] = v; }
uint8_t MahTableState::GetClaimWildForKong() const
{
    return static_cast<uint8_t>(Data().ruleOptions[37]);
}
// Stored apart from the general concealed-kong option in slot 8; neither setter changes the other.
void MahTableState::SetWildConcealedKongAllowed(uint8_t v) { Data().ruleOptions[38] = v; }
uint8_t MahTableState::GetWildConcealedKongAllowed() const
{
    return static_cast<uint8_t>(Data().ruleOptions[38]);
}
void MahTableState::SetWildAddedKongAllowed(uint8_t v) { Data().ruleOptions[39] = v; }
uint8_t MahTableState::GetWildAddedKongAllowed() const
{
    return static_cast<uint8_t>(Data().ruleOptions[39]);
}
// Slots 40 to 45 all make the signed round trip: -2 is stored as 65534 and read back as -2.
void MahTableState::SetRuleOption40(int16_t v)
{
    Data().ruleOptions[40] = static_cast<uint16_t>(v);
}
int16_t MahTableState::GetRuleOption40() const
{
    return static_cast<int16_t>(Data().ruleOptions[40]);
}
void MahTableState::SetRuleOption41(int16_t v)
{
    Data().ruleOptions[41] = static_cast<uint16_t>(v);
}
int16_t MahTableState::GetRuleOption41() const
{
    return static_cast<int16_t>(Data().ruleOptions[41]);
}
void MahTableState::SetRuleOption42(int16_t v)
{
    Data().ruleOptions[42] = static_cast<uint16_t>(v);
}
int16_t MahTableState::GetRuleOption42() const
{
    return static_cast<int16_t>(Data().ruleOptions[42]);
}
void MahTableState::SetRuleOption43(int16_t v)
{
    Data().ruleOptions[43] = static_cast<uint16_t>(v);
}
int16_t MahTableState::GetRuleOption43() const
{
    return static_cast<int16_t>(Data().ruleOptions[43]);
}
void MahTableState::SetRuleOption44(int16_t v)
{
    Data().ruleOptions[44] = static_cast<uint16_t>(v);
}
int16_t MahTableState::GetRuleOption44() const
{
    return static_cast<int16_t>(Data().ruleOptions[44]);
}
// The highest slot used here, so ruleOptions must have at least 46 elements, counting slot 0,
// which no accessor here touches.
void MahTableState::SetRuleOption45(int16_t v)
{
    Data().ruleOptions[45] = static_cast<uint16_t>(v);
}
int16_t MahTableState::GetRuleOption45() const
{
    return static_cast<int16_t>(Data().ruleOptions[45]);
}
