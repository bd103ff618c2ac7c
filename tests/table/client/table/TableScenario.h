#pragma once
// Runs a table scenario file against a ready game table client on a
// FakeHost. The table verbs (the local table server reads the same files):
//   OWN <seat>                      the own player's server seat (default 2)
//   S <id> <hex bytes>              a game message from the server
//   EXPECT C <id> <hex bytes>       the next message the client sent
//   EXPECT NO_C                     nothing more was sent
//   EXPECT REFUSED                  the last S was refused: answer 0, model,
//                                   screen and sends unchanged
//   ANIM_END <keyword>              a control's animation ended
//   CLICK_TILE <hex tile>           a click on the own hand's tile
//   ACT pass|win|declare|continue|trust <0|1>|meld <type> <source> <hex tiles>
//   EXPECT UI <code> <keyword> [fields]   a UI command since the last S/ACT
//   EXPECT EFFECT <sound>           an effect played since the last S/ACT
//   EXPECT AREA <view> <row> [hex tiles]  what a player area shows: row main,
//       single or meldN (tile codes), or shown (1/0)
//   EXPECT STATE <field> [seat] <text>    the table state's text form:
//       hand, drawn, melds, discards, flowers, fans (seat); wall, phase,
//       current, finish <seat>, total <seat>
// Lines starting with "#" and blank lines are skipped; verbs in lower case
// belong to the server's own scenarios and are skipped too, and so are the
// verbs only the real client's screen answers (CLICK, POINT, EXPECT
// ENDPANEL, ENDROW, NO_ENDPANEL and TILES).

#include <string>
#include <vector>

struct ScenarioResult {
    std::vector<std::string> failures;   // "line N: ..." for each failed expectation
    int lines = 0;
};

ScenarioResult RunTableScenario(const std::string& path);
// The same on a host of the caller's (a FakeHost or one derived from it,
// such as a host on the real screen); the host outlives the run.
class FakeHost;
ScenarioResult RunTableScenario(const std::string& path, FakeHost& host);
