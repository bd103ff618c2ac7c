#pragma once
// The UI events a loaded section sends to its owner, and the receiver's
// interface. Records are filled per call; a sink copies what it keeps.
#include <cstddef>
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
  kUiEventListRow = 13,
  kUiEventBlogPost = 16,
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

// A press on a list view's row: the list view's keyword, the row's key and
// the button (0 left, 1 right).
struct ListRowEvent {
  char Keyword[kUiKeywordSize];
  char RowKey[kUiKeywordSize];
  uint8_t button;
};
static_assert(sizeof(ListRowEvent) == 129);

// A finished blog post: the screenshot's path (empty without one) and the
// text.
struct UiBlogPost {
  char ScreenshotPath[256];
  char Text[1024];
};
static_assert(sizeof(UiBlogPost) == 1280);

// Copies a text into a zero-filled field of size bytes: at most size - 1
// bytes, never ending on the lead byte of a cut double-byte character.
void CopyEventText(char* field, size_t size, const char* text);
// The same for a 64-byte keyword field.
inline void CopyEventKeyword(char (&field)[kUiKeywordSize], const char* keyword) {
  CopyEventText(field, sizeof field, keyword);
}
