#pragma once
// The table state's text export, one field at a time, as the scenario
// runners compare it and the automation channel's dump lists it:
// "FIELD SEAT TEXT" for the seat fields (hand, drawn, melds, discards,
// flowers, fans, finish, total, offer) and "FIELD TEXT" for wall, phase and current.
#include <string>
#include <vector>

class MahTableState;

// The field's text; false for a field that is not exported.
bool TableStateField(const MahTableState& state, const std::string& field, int seat, std::string* text);
// Whether the field is one of the seat fields.
bool IsSeatField(const std::string& field);
// Every field, the seat fields for seats 0 to playerCount - 1.
std::vector<std::string> TableStateLines(const MahTableState& state, int playerCount);
