#pragma once
// The test bed of the room's control types: the table types' bed (a
// headless window with the data set and the tick count in hand) with a sink
// that keeps every UI event the section sends.
#include <cstring>
#include <string>
#include <vector>

#include "tests/ui/binding/table/TableBindingFixture.h"
#include "ui/binding/UiEvents.h"

namespace room_binding_test {

struct Event {
  uint32_t code = 0;
  std::string keyword;
  int32_t a = 0, b = 0, c = 0, d = 0;  // 3012: code, wparam, lparam; 12: message, wparam, lparam, handled
};

class RecordingSink : public UiEventSink {
 public:
  int OnEvent(intptr_t, uint32_t code, void* data, uint32_t size) override {
    Event e;
    e.code = code;
    if (code == kUiEventChildNotify && size == sizeof(UiChildNotify)) {
      auto* n = static_cast<UiChildNotify*>(data);
      e = {code, n->Keyword, n->code, n->wparam, n->lparam, 0};
    } else if (code == kUiEventControl && size == sizeof(UiControlEvent)) {
      auto* n = static_cast<UiControlEvent*>(data);
      e = {code, n->Keyword, n->a, n->b, n->c, n->d};
      n->d = answer;
    } else if (size >= kUiKeywordSize) {
      e.keyword.assign(static_cast<const char*>(data), strnlen(static_cast<const char*>(data), kUiKeywordSize));
    }
    events.push_back(e);
    return 0;
  }
  std::vector<Event> Of(uint32_t code) const {
    std::vector<Event> out;
    for (const Event& e : events)
      if (e.code == code) out.push_back(e);
    return out;
  }
  std::vector<Event> events;
  int32_t answer = 0;  // written into the handled field of event 12
};

class RoomBinding : public table_binding_test::TableBinding {
 protected:
  // Loads the controls as the section "S", a window-sized plain GUI, with
  // the recording sink; 1 when built.
  int LoadWithSink(const std::string& controls) {
    const std::string path = dir_.Write(
        "Room.xml", "<Layout><GUI Key='S' Type='Gui' Caption='s' Size='640,480'>" + controls + "</GUI></Layout>");
    if (!lib_.Load(path.c_str(), "S", host.Root())) return 0;
    lib_.SetEventSink(&sink_);
    return 1;
  }
  template <class T>
  T* Bound(const char* keyword) {
    return dynamic_cast<T*>(lib_.FindControl(keyword));
  }
  RecordingSink sink_;
};

}  // namespace room_binding_test
