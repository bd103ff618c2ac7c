#include "ui/binding/BinderFactory.h"

#include "engine/gui/GUI.h"
#include "ui/binding/BindingRegistry.h"
#include "ui/binding/GuiBinder.h"

BinderFactory::~BinderFactory() { FlushPending(); }

void BinderFactory::FlushPending() {
  std::vector<GUI*> doomed;
  doomed.swap(pending_);
  for (GUI* g : doomed) delete g;
}

GuiBinder* BinderFactory::Create(int32_t type) {
  FlushPending();
  const BindingType* binding = Bindings().Find(type);
  if (!binding || !binding->makeBinder) return nullptr;
  return binding->makeBinder();
}

int BinderFactory::Destroy(GuiBinder* binder) {
  if (!binder) return 0;
  GUI* control = binder->GetControl();
  binder->ClearLinks();
  if (!control) return 1;
  control->SetAnimationAlpha(255, 0, -1);
  control->Show(0);
  if (control->GetParent()) control->Detach(1);
  else pending_.push_back(control);
  return 1;
}
