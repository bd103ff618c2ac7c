#pragma once
// The handlers of numbered UI commands, by code. Each group of handlers
// registers its codes in one explicit call (UiCommandCatalog.cpp). A handler
// checks the record's size, finds its target through the facade and answers
// 0 on success, -1 on any failure.
#include <cstdint>
#include <map>

class ControlLibrary;

using UiCommandHandler = int (*)(ControlLibrary& library, void* record, int32_t size);

class UiCommandTable {
 public:
  void Add(uint32_t code, UiCommandHandler handler) { handlers_[code] = handler; }
  UiCommandHandler Find(uint32_t code) const {
    auto it = handlers_.find(code);
    return it == handlers_.end() ? nullptr : it->second;
  }

 private:
  std::map<uint32_t, UiCommandHandler> handlers_;
};

// The process's table; the first use registers the built-in handlers.
UiCommandTable& UiCommands();
void RegisterBuiltInUiCommands(UiCommandTable& table);
