/*
 * Hands out records from per-type pools and takes them back for reuse. Create prefers the oldest
 * free record and otherwise calls the registered maker; Destroy uses the type stored at making to
 * find the same pool. A record in use keeps its own list position, so giving it back needs no
 * search.
 */
#include "ui/binding/CfgFactory.h"

#include "ui/binding/BindingRegistry.h"
#include "ui/binding/CfgGui.h"

CfgFactory::~CfgFactory() {
  // Child records sit in these lists too, and a parent does not delete them, so each is deleted
  // once.
  for (auto& [type, pool] : pools_) {
    for (CfgGui* r : pool.free) delete r;
    for (CfgGui* r : pool.inUse) delete r;
  }
}

CfgGui* CfgFactory::Create(int32_t type) {
  const BindingType* binding = Bindings().Find(type);
  if (!binding || !binding->makeCfg) return nullptr;
  Pool& pool = pools_[type];
  CfgGui* record = nullptr;
  if (!pool.free.empty()) {
    record = pool.free.front();
    pool.free.pop_front();
    // Nothing of the previous use shows through.
    record->ResetAttributes();
    record->ResetTypeFields();
  } else {
    record = binding->makeCfg();
    if (!record) return nullptr;
    record->madeType_ = type;
  }
  pool.inUse.push_back(record);
  record->inUse_ = true;
  record->inUsePos_ = std::prev(pool.inUse.end());
  return record;
}

int CfgFactory::Destroy(CfgGui* record) {
  if (!record || !record->inUse_) return 0;
  auto it = pools_.find(record->madeType_);
  if (it == pools_.end()) return 0;
  Pool& pool = it->second;
  // Children go back first: if parent and child share a type, the child lies ahead of the parent
  // in the free list.
  record->ReleaseChildren();
  pool.inUse.erase(record->inUsePos_);
  record->inUse_ = false;
  pool.free.push_back(record);
  return 1;
}

size_t CfgFactory::FreeCount(int32_t type) const {
  auto it = pools_.find(type);
  return it == pools_.end() ? 0 : it->second.free.size();
}

size_t CfgFactory::InUseCount(int32_t type) const {
  auto it = pools_.find(type);
  return it == pools_.end() ? 0 : it->second.inUse.size();
}
