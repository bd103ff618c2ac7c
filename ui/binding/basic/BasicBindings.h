#pragma once
// The basic control types: plain GUI, button, skin control, text label,
// title bar and push button.
class BindingRegistry;

void RegisterBasicBindings(BindingRegistry& registry);
