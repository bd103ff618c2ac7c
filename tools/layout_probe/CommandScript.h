#pragma once
// The UI command scripts of layout_probe: one command a line, either with
// named fields,
//   314 KW_PLAYER_MAH_1 count=13 tiles=0x11,0x12,...
// or raw, the record's size and its bytes from offset 0:
//   314 size=153 hex=4b575f...
// Blank lines and lines starting with "#" are skipped. A tile is written
// as its code, optionally followed by ":selected:alternate:joker"; cards
// as a list of values; texts run to the next blank unless quoted.
#include <cstdint>
#include <string>
#include <vector>

struct ScriptCommand {
  uint32_t code = 0;
  std::string keyword;
  std::vector<uint8_t> record;
};

// Reads one line; false with a reason for a line it cannot build, true
// with an empty record for a line to skip.
bool ParseCommandLine(const std::string& line, ScriptCommand* out, std::string* error);
// The fields a command wrote back into its record (those whose bytes differ
// from what was sent), one "  name=value" line each.
std::string DescribeWrittenFields(uint32_t code, const std::vector<uint8_t>& sent,
                                  const std::vector<uint8_t>& answered);
