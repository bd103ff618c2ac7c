/*
 * Moves binders between their users and one free list per type; the type stamped on a binder at
 * creation decides which list takes it back. Types without a renew function are never pooled.
 */
#include "ui/binding/BinderFactory.h"

#include "engine/gui/GUI.h"
#include "ui/binding/BindingRegistry.h"
#include "ui/binding/GuiBinder.h"

BinderFactory::~BinderFactory() {
  for (auto& [type, list] : free_) {
    for (GuiBinder* binder : list) {
      binder->pooled_ = false;
      delete binder->GetControl();
    }
  }
}

GuiBinder* BinderFactory::Create(int32_t type) {
  const BindingType* binding = Bindings().Find(type);
  if (!binding || !binding->makeBinder) return nullptr;
  GuiBinder* binder = nullptr;
  auto pool = free_.find(type);
  if (pool != free_.end() && !pool->second.empty() && binding->renewBinder) {
    binder = binding->renewBinder(pool->second.front());
    pool->second.pop_front();
  } else {
    binder = binding->makeBinder();
    if (!binder) return nullptr;
  }
  binder->madeType_ = type;
  return binder;
}

int BinderFactory::Destroy(GuiBinder* binder) {
  if (!binder || binder->pooled_ || binder->madeType_ == 0) return 0;
  const BindingType* binding = Bindings().Find(binder->madeType_);
  // Checked before anything is changed, so a refused binder keeps its links and its control stays
  // as it was.
  if (!binding || !binding->renewBinder) return 0;
  binder->ClearLinks();
  if (GUI* control = binder->GetControl()) {
    control->SetAnimationAlpha(255, 0, -1);
    control->Show(0);
    control->Detach(0);
  }
  // Marks it as listed, so giving it back twice can't queue it twice and hand it to two owners.
  binder->pooled_ = true;
  free_[binder->madeType_].push_back(binder);
  return 1;
}

size_t BinderFactory::FreeCount(int32_t type) const {
  auto it = free_.find(type);
  return it == free_.end() ? 0 : it->second.size();
}
