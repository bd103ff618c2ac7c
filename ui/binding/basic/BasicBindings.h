#pragma once
// The basic control types: plain GUI, skin control and text label (and the
// buttons and title bar once their controls exist).
class BindingRegistry;

void RegisterBasicBindings(BindingRegistry& registry);
