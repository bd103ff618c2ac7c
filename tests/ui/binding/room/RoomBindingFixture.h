#pragma once
// The test bed of the room's control types: the table types' bed (a
// headless window with the data set and the tick count in hand) with a sink
// that keeps every UI event the section sends.
#include <cstring>
#include <string>
#include <vector>

#include "engine/gui/GUI.h"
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
  // A window message given to a control that holds the message-hook role:
  // it goes to the sink as event 12 {keyword, message, wparam, lparam,
  // handled in}, and the sink's answer comes back as handled.
  void ExpectHookReport(GUI* control, const char* keyword) {
    sink_.events.clear();
    sink_.answer = 5;
    int handled = 2;
    EXPECT_EQ(0, control->OnWindowMessage(0x201, 7, 9, &handled));
    EXPECT_EQ(5, handled);
    const std::vector<Event> events = sink_.Of(kUiEventControl);
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(keyword, events[0].keyword);
    EXPECT_EQ(0x201, events[0].a);
    EXPECT_EQ(7, events[0].b);
    EXPECT_EQ(9, events[0].c);
    EXPECT_EQ(2, events[0].d);
  }
  RecordingSink sink_;
};

}  // namespace room_binding_test
