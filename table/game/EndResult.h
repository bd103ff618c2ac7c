#pragma once
// The settlement of one hand as the end panel shows it: composed by the game
// area from the round result and the table state. Seats are server seats.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct EndResult {
    std::array<std::string, 4> names;   // the players' names by seat
    std::array<uint64_t, 4> ids{};      // and who they are (0: nobody)
    std::string winnerName;             // kind 1
    std::string specialText;            // kind 0: the name of who ran away
    std::vector<std::string> fanNames;  // the winner's fans
    std::vector<uint8_t> fanPoints;     // in the order of fanNames
    int16_t winner = 0;
    int16_t specialSeat = 0;            // kind 0: who ran away
    uint8_t kind = 0;                   // 0 ran away; 1, 2, 3 won; 5 drawn
    uint32_t baseScore = 0;
    int16_t winSource = 0;              // kinds 2 and 3: the discarder
    int16_t dealer = 0;
    std::array<int64_t, 4> scores{};
    std::array<int32_t, 4> values{};    // above 0: the seat gains
    uint32_t roundValue = 0;
    int16_t liable = 0;                 // outside 0-3 when nobody is liable

    // The name of a seat, empty for a seat outside 0-3.
    const std::string& NameOf(int seat) const
    {
        static const std::string none;
        return seat >= 0 && seat < 4 ? names[seat] : none;
    }
};
