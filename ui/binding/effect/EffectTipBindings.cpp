/*
 * Enters the effect control and the tooltip in the registry, pairing each type's id and name with
 * its record and binder.
 */
#include "ui/binding/effect/EffectTipBindings.h"

#include "ui/binding/BindingRegistry.h"
#include "ui/binding/GuiTypeNames.h"
#include "ui/binding/effect/GuiExBinding.h"
#include "ui/binding/effect/TipBinding.h"

void RegisterEffectTipBindings(BindingRegistry& registry) {
  registry.Add<CfgGuiEx, GuiExBinder>(kGuiTypeGuiEx, "GuiEx");
  registry.Add<CfgTip, TipBinder>(kGuiTypeTip, "Tip");
}
