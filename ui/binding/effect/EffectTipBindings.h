#pragma once
// The effect control (type 30 "GuiEx") and the tooltip (type 33 "Tip").
class BindingRegistry;

void RegisterEffectTipBindings(BindingRegistry& registry);
