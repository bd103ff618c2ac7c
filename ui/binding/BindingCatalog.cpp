// The binding groups built into the library, one registration call each.
// A new group adds its call here.
#include "ui/binding/BindingRegistry.h"
#include "ui/binding/basic/BasicBindings.h"
#include "ui/binding/cards/CardBindings.h"
#include "ui/binding/effect/EffectTipBindings.h"
#include "ui/binding/room/RoomBindings.h"
#include "ui/binding/table/TableBindings.h"
#include "ui/binding/text/EditBindings.h"
#include "ui/binding/text/TextViewBindings.h"

void RegisterBuiltInBindings(BindingRegistry& registry) {
  RegisterBasicBindings(registry);
  RegisterEffectTipBindings(registry);
  RegisterTableBindings(registry);
  RegisterRoomBindings(registry);
  RegisterCardBindings(registry);
  RegisterTextViewBindings(registry);
  RegisterEditBindings(registry);
}

BindingRegistry& Bindings() {
  static BindingRegistry* registry = [] {
    auto* r = new BindingRegistry;
    RegisterBuiltInBindings(*r);
    return r;
  }();
  return *registry;
}
