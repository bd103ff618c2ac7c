#pragma once
// Bound controls by type id, pooled. A bound control given back stays whole
// in its type's free list: fully opaque, hidden and taken out of its parent
// without deletion (it may be running its own event handler at that moment).
// Create hands out the oldest pooled control of the type first (first in,
// first out) and makes a new one only when the list is empty.
//
// A control cannot be created twice, and what it built when it was created
// (its parts, its bound image) was made for the record of its last use, so
// a pooled control is made new again in its own storage when it is handed
// out: the binder then creates it from the new record as it would a new one.
//
// A control always goes back to the pool of the type it was made for,
// whatever type its record names, so no pool ever hands out a control of
// another class.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>

class GuiBinder;

class BinderFactory {
 public:
  BinderFactory() = default;
  // Deletes every pooled control; controls handed out stay with their owners.
  virtual ~BinderFactory();
  BinderFactory(const BinderFactory&) = delete;
  BinderFactory& operator=(const BinderFactory&) = delete;

  // Null for a type nobody registered or when memory runs out.
  virtual GuiBinder* Create(int32_t type);
  // 1 when taken back; 0 for null, a binder not handed out by a factory, or
  // one already given back.
  virtual int Destroy(GuiBinder* binder);

  size_t FreeCount(int32_t type) const;

 private:
  std::map<int32_t, std::deque<GuiBinder*>> free_;
};
