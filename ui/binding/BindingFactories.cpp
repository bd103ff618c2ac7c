// Reference-counted access to the two factories.
#include "ui/binding/BindingFactories.h"

#include <new>

#include "ui/binding/BinderFactory.h"
#include "ui/binding/CfgFactory.h"

namespace {

// Without memory the maker gives null instead of throwing, which Acquire relies on to detect the
// failure.
CfgFactory* NewCfgFactory() { return new (std::nothrow) CfgFactory; }
BinderFactory* NewBinderFactory() { return new (std::nothrow) BinderFactory; }

CfgFactory* (*gMakeCfgFactory)() = NewCfgFactory;
BinderFactory* (*gMakeBinderFactory)() = NewBinderFactory;

template <class Factory>
struct Counted {
  Factory* factory = nullptr;
  int32_t count = 0;

  // Calls make only on the step from 0 to 1. A null result leaves the count at 0, so the next
  // acquire tries again.
  void Acquire(Factory* (*make)()) {
    if (count == 0) {
      factory = make();
      if (!factory) return;
    }
    ++count;
  }
  int Release() {
    // A surplus release answers 0 and cannot drive the count negative.
    if (count <= 0) return 0;
    if (--count == 0) {
      // Clears the pointer before deleting, so a destroy call made while the factory's destructor
      // runs finds null and answers 0. Two acquires and two releases give counts 1, 2, 1, 0, with
      // the delete at the last.
      Factory* doomed = factory;
      factory = nullptr;
      delete doomed;
    }
    return count;
  }
};

Counted<CfgFactory> gCfg;
Counted<BinderFactory> gBinder;

}  // namespace

CfgGui* CreateGUICfg(int32_t type) { return gCfg.factory ? gCfg.factory->Create(type) : nullptr; }
int DestroyGUICfg(CfgGui* record) { return gCfg.factory ? gCfg.factory->Destroy(record) : 0; }
void AcquireCfgFactory() { gCfg.Acquire(gMakeCfgFactory); }
int ReleaseCfgFactory() { return gCfg.Release(); }

GuiBinder* CreateBinder(int32_t type) { return gBinder.factory ? gBinder.factory->Create(type) : nullptr; }
int DestroyBinder(GuiBinder* binder) { return gBinder.factory ? gBinder.factory->Destroy(binder) : 0; }
void AcquireBinderFactory() { gBinder.Acquire(gMakeBinderFactory); }
int ReleaseBinderFactory() { return gBinder.Release(); }

// Takes effect when a count next rises from zero; a live factory stays until its last release.
void SetFactoryMakers(CfgFactory* (*makeCfgFactory)(), BinderFactory* (*makeBinderFactory)()) {
  gMakeCfgFactory = makeCfgFactory ? makeCfgFactory : NewCfgFactory;
  gMakeBinderFactory = makeBinderFactory ? makeBinderFactory : NewBinderFactory;
}

CfgFactory* GetCfgFactory() { return gCfg.factory; }
BinderFactory* GetBinderFactory() { return gBinder.factory; }
