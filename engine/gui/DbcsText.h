#pragma once
// A growable, zero-terminated GBK text buffer that counts its characters and
// can hold at most a given number of them. Storage grows in steps of 256
// bytes and new bytes are zero. A buffer without storage is the empty text:
// reading it never throws, and the first insert allocates.
#include <cstddef>
#include <cstdint>

class DbcsText {
 public:
  static constexpr size_t kStep = 256;

  DbcsText() = default;
  ~DbcsText();
  DbcsText(const DbcsText&) = delete;
  DbcsText& operator=(const DbcsText&) = delete;

  // Zeroes the whole buffer; the count becomes 0 and the storage stays.
  void Clear();
  // Frees the storage; the text is empty again.
  void Release();

  // The text (never null; "" without storage).
  const char* Data() const { return data_ ? data_ : ""; }
  // Character number index, or the terminator when index is past the end.
  const char* CharAt(int32_t index) const;
  int32_t GetCount() const { return count_; }
  size_t GetByteLength() const { return length_; }
  size_t GetCapacity() const { return capacity_; }
  bool HasStorage() const { return data_ != nullptr; }

  // 0 = no limit; answers the previous limit. Text already held is kept.
  int32_t GetLimit() const { return limit_; }
  int32_t SetLimit(int32_t limit);

  // Inserts the first n characters of text (n <= 0: all) at character
  // position (-1: the end), as many as the limit still allows; answers the
  // number inserted. 0 and no change for a position past the end, a full
  // buffer or storage that cannot grow. A lone lead byte ending the given
  // text is not inserted: it would join the character after it.
  int32_t Insert(int32_t position, const char* text, int32_t n);
  // Inserts n copies (n <= 0: one) of a non-zero byte, by the same rules.
  int32_t InsertFill(int32_t position, char byte, int32_t n);
  // Removes the character at index; 1 when one was removed, 0 past the end.
  int32_t DeleteAt(int32_t index);
  // Removes up to n characters from index on in one move; answers the
  // number removed (0 for an index past the end or n <= 0).
  int32_t DeleteRange(int32_t index, int32_t n);

  // Test hook: the largest storage the buffer may reach (0 = no limit), so
  // that a failing allocation can be shown.
  void SetCapacityLimit(size_t limit) { capacityLimit_ = limit; }

 private:
  // Lowers n to what the position and the limit allow; -1 when refused.
  int32_t Admit(int32_t* position, int32_t n) const;
  // Room for extra more bytes and the terminator; false when it can't be had.
  bool Reserve(size_t extra);
  // Opens bytes at character position and answers where they start.
  char* OpenGap(int32_t position, size_t bytes);

  char* data_ = nullptr;
  size_t capacity_ = 0;
  size_t length_ = 0;  // bytes before the terminator
  int32_t count_ = 0;
  int32_t limit_ = 0;
  size_t capacityLimit_ = 0;
};
