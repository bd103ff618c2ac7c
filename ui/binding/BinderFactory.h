#pragma once
// Bound controls by type id. Each Create makes a new one (a control cannot
// be created twice, so bound controls are not reused). Destroy resets the
// control (fully opaque, hidden), takes it out of the section and detaches
// it with deletion through its parent's deletion queue: it may be running
// its own event handler at that moment. A control that has no parent waits
// in the factory's own queue until the next Create or the factory's end.
#include <cstddef>
#include <cstdint>
#include <vector>

class GuiBinder;
class GUI;

class BinderFactory {
 public:
  BinderFactory() = default;
  virtual ~BinderFactory();
  BinderFactory(const BinderFactory&) = delete;
  BinderFactory& operator=(const BinderFactory&) = delete;

  virtual GuiBinder* Create(int32_t type);
  virtual int Destroy(GuiBinder* binder);

  size_t PendingDeletes() const { return pending_.size(); }

 private:
  void FlushPending();
  std::vector<GUI*> pending_;
};
