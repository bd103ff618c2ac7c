#pragma once
// Where a wrapped chat line may not break, as Chinese text is set: a
// closing punctuation mark (，。、！？：； the closing brackets and quotes, the
// ellipsis, and their ASCII kin) never begins a row, and an opening bracket
// or quote never ends one. A character is its GBK code: the byte, or the
// lead byte times 256 plus the trail byte.
#include <cstdint>

namespace line_break {

bool NeverBeginsRow(uint32_t code);
bool NeverEndsRow(uint32_t code);

}  // namespace line_break
