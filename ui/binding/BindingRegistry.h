#pragma once
// The control types the binding can build: for each type id its name, its
// configuration record class and its bound class. Every binding of a group
// of types registers them in one explicit call (see BindingCatalog.cpp); the
// game registers its own types at start-up.
#include <cstdint>
#include <map>
#include <new>

class CfgGui;
class GuiBinder;

struct BindingType {
  int32_t id = 0;
  const char* name = "";
  CfgGui* (*makeCfg)() = nullptr;
  GuiBinder* (*makeBinder)() = nullptr;
  // Makes a bound control made by makeBinder new again in its own storage
  // (the binder factory's reuse of a pooled control); null: not pooled.
  GuiBinder* (*renewBinder)(GuiBinder*) = nullptr;
};

class BindingRegistry {
 public:
  // Adds or replaces a type.
  void Add(const BindingType& type) { types_[type.id] = type; }
  template <class Cfg, class Binder>
  void Add(int32_t id, const char* name) {
    Add(BindingType{id, name, [] () -> CfgGui* { return new (std::nothrow) Cfg; },
                    [] () -> GuiBinder* { return new (std::nothrow) Binder; },
                    [] (GuiBinder* old) -> GuiBinder* {
                      Binder* whole = static_cast<Binder*>(old);
                      whole->~Binder();
                      return new (whole) Binder;
                    }});
  }
  const BindingType* Find(int32_t id) const {
    auto it = types_.find(id);
    return it == types_.end() ? nullptr : &it->second;
  }

 private:
  std::map<int32_t, BindingType> types_;
};

// The process's registry; the first use registers the built-in types.
BindingRegistry& Bindings();
// Registers every built-in binding group (BindingCatalog.cpp).
void RegisterBuiltInBindings(BindingRegistry& registry);
