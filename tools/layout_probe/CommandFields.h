#pragma once
// The named fields of every UI command record, for the probe's command
// scripts: where each lies and how it is written. Counted lists name their
// count's offset and their items' offset.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class FieldKind { kU8, kU16, kI16, kI32, kText, kTile, kTiles, kBlock, kCards };

struct CommandField {
  const char* name;
  FieldKind kind;
  size_t at;        // the value, or a list's count
  size_t aux = 0;   // a list's first item
  size_t room = 0;  // a text's bytes, a list's items
};

std::vector<CommandField> CommandFields(uint32_t code);
const CommandField* FindCommandField(uint32_t code, const std::string& name);
size_t FieldBytes(FieldKind kind);
// The bytes a field covers, its count included.
void FieldRange(const CommandField& field, size_t* begin, size_t* end);
