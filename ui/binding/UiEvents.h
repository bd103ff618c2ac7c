#pragma once
// The UI events a loaded section sends to its owner, and the receiver's
// interface. Records are filled per call; a sink copies what it keeps.
#include <cstdint>

// Receives a section's control events: the sender id given to the facade,
// the event code, the record and its size in bytes.
class UiEventSink {
 public:
  virtual ~UiEventSink() = default;
  virtual int OnEvent(intptr_t senderId, uint32_t code, void* data, uint32_t size) = 0;
};

enum UiEventCode : uint32_t {
  kUiEventKeyword = 11,
  kUiEventControl = 12,
  kUiEventTitleDrag = 3010,
  kUiEventTitleMaximize = 3011,
  kUiEventChildNotify = 3012,
};

constexpr int kUiKeywordSize = 64;

struct UiKeywordEvent {
  char Keyword[kUiKeywordSize];
};
static_assert(sizeof(UiKeywordEvent) == 64);

struct UiControlEvent {
  char Keyword[kUiKeywordSize];
  int32_t a;
  int32_t b;
  int32_t c;
  int32_t d;  // in and out: the sink may change it
};
static_assert(sizeof(UiControlEvent) == 80);

struct UiChildNotify {
  char Keyword[kUiKeywordSize];
  int32_t code;
  int32_t wparam;
  int32_t lparam;
};
static_assert(sizeof(UiChildNotify) == 76);

// Copies a keyword into a 64-byte field: at most 63 bytes, never ending on
// the lead byte of a cut double-byte character, zero-filled.
void CopyEventKeyword(char (&field)[kUiKeywordSize], const char* keyword);
