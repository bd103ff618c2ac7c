/*
 * Edits GBK text in place in one heap block. An insertion goes through Admit for position and
 * limit, Reserve for room and OpenGap to shift the tail, in that order, so a refusal leaves the
 * text unchanged. Deletions close the gap and zero the bytes freed behind the terminator. length_
 * counts bytes and count_ characters, and an edit must keep both in step with the data.
 */
#include "engine/gui/DbcsText.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/gui/DbcsChars.h"
#include "platform/TextCodec.h"

DbcsText::~DbcsText() { Release(); }

void DbcsText::Clear() {
  if (data_) std::memset(data_, 0, capacity_);
  length_ = 0;
  count_ = 0;
}

void DbcsText::Release() {
  std::free(data_);
  data_ = nullptr;
  capacity_ = 0;
  length_ = 0;
  count_ = 0;
}

const char* DbcsText::CharAt(int32_t index) const {
  const char* p = Data();
  for (int32_t i = 0; i < index && *p; ++i) p = NextDbcsChar(p);
  return p;
}

int32_t DbcsText::SetLimit(int32_t limit) {
  int32_t old = limit_;
  limit_ = limit > 0 ? limit : 0;
  return old;
}

int32_t DbcsText::Admit(int32_t* position, int32_t n) const {
  if (*position == -1) *position = count_;
  if (*position < 0 || *position > count_) return -1;
  if (limit_ > 0) {
    // Text kept from before a lower limit may already exceed it. Otherwise n is cut to the room
    // left: limit 10 with 8 held turns 5 into 2.
    if (count_ >= limit_) return -1;
    if (n > limit_ - count_) n = limit_ - count_;
  }
  return n;
}

bool DbcsText::Reserve(size_t extra) {
  // Keeps both the sum for need and the rounding up below from wrapping around.
  if (extra > SIZE_MAX - length_ - kStep) return false;
  size_t need = length_ + extra + 1;
  if (data_ && need <= capacity_) return true;
  // Rounds up to whole steps: 250 bytes held plus 10 extra need 261 with the terminator, which
  // gives 512.
  size_t grown = (need + kStep - 1) / kStep * kStep;
  if (capacityLimit_ && grown > capacityLimit_) return false;
  char* p = static_cast<char*>(std::realloc(data_, grown));
  // On failure realloc leaves the old block alone, and data_ still owns it.
  if (!p) return false;
  std::memset(p + capacity_, 0, grown - capacity_);
  data_ = p;
  capacity_ = grown;
  return true;
}

// Reserve must have succeeded for the same bytes first. The tail moves together with its
// terminator.
char* DbcsText::OpenGap(int32_t position, size_t bytes) {
  char* at = data_ + (CharAt(position) - Data());
  std::memmove(at + bytes, at, length_ - static_cast<size_t>(at - data_) + 1);
  length_ += bytes;
  return at;
}

int32_t DbcsText::Insert(int32_t position, const char* text, int32_t n) {
  if (!text || !*text) return 0;
  // Copy a text that lives in this buffer: growing may move it.
  std::string own;
  if (data_ && text >= data_ && text < data_ + capacity_) text = (own = text).c_str();
  // Walk the characters to insert: all, or the first n, as the limit allows.
  int32_t available = CountDbcsChars(text);
  n = Admit(&position, n <= 0 || n > available ? available : n);
  if (n <= 0) return 0;
  const char* last = text;
  for (int32_t i = 1; i < n; ++i) last = NextDbcsChar(last);
  if (DbcsCharWidth(last) == 1 && platform::IsGbkLeadByte(static_cast<unsigned char>(*last))) {
    if (--n == 0) return 0;  // a lone lead byte ending the given text
  }
  size_t bytes = DbcsByteLength(text, n);
  if (!Reserve(bytes)) return 0;
  std::memcpy(OpenGap(position, bytes), text, bytes);
  // Counted anew because a lone lead byte before the gap would pair with the first inserted byte.
  count_ = CountDbcsChars(data_);
  return n;
}

int32_t DbcsText::InsertFill(int32_t position, char byte, int32_t n) {
  if (byte == '\0') return 0;
  n = Admit(&position, n <= 0 ? 1 : n);
  if (n <= 0 || !Reserve(static_cast<size_t>(n))) return 0;
  std::memset(OpenGap(position, static_cast<size_t>(n)), byte, static_cast<size_t>(n));
  count_ = CountDbcsChars(data_);
  return n;
}

int32_t DbcsText::DeleteRange(int32_t index, int32_t n) {
  if (index < 0 || index >= count_ || n <= 0) return 0;
  // Cutting n by subtraction also keeps index + n below from overflowing.
  if (n > count_ - index) n = count_ - index;
  char* from = data_ + (CharAt(index) - Data());
  const char* to = index + n < count_ ? CharAt(index + n) : Data() + length_;
  const size_t width = static_cast<size_t>(to - from);
  std::memmove(from, from + width, length_ - static_cast<size_t>(from - data_) - width + 1);
  length_ -= width;
  // Going from 10 bytes to 6 puts the terminator at 6 and clears bytes 7 to 10.
  std::memset(data_ + length_ + 1, 0, width);
  count_ -= n;
  return n;
}

int32_t DbcsText::DeleteAt(int32_t index) {
  if (index < 0 || index >= count_) return 0;
  char* at = data_ + (CharAt(index) - Data());
  size_t width = static_cast<size_t>(DbcsCharWidth(at));
  std::memmove(at, at + width, length_ - static_cast<size_t>(at - data_) - width + 1);
  length_ -= width;
  std::memset(data_ + length_ + 1, 0, width);
  count_ = CountDbcsChars(data_);
  return 1;
}
