#pragma once
// The two process-wide factories of the binding, reached only through these
// functions while a reference is held: configuration records and bound
// controls, each pooled per type and reused first in first out. The first
// acquire creates a factory, the last release destroys it with everything
// it holds.
#include <cstdint>

#include "ui/binding/GuiTypeNames.h"

class CfgGui;
class CfgFactory;
class GuiBinder;
class BinderFactory;

CfgGui* CreateGUICfg(int32_t type);
int DestroyGUICfg(CfgGui* record);
void AcquireCfgFactory();
int ReleaseCfgFactory();

GuiBinder* CreateBinder(int32_t type);
int DestroyBinder(GuiBinder* binder);
void AcquireBinderFactory();
int ReleaseBinderFactory();

// The makers of the factories (null restores the plain ones).
void SetFactoryMakers(CfgFactory* (*makeCfgFactory)(), BinderFactory* (*makeBinderFactory)());
// The live factories, null while none exists (tests look at the pools).
CfgFactory* GetCfgFactory();
BinderFactory* GetBinderFactory();
