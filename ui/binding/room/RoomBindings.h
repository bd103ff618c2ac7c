#pragma once
// The room's control types: list views, menus, scroll bars, forms and their views, item slots
// and panels, the emotion picker, player faces, message boxes, buffers and
// zoom-back images.
class BindingRegistry;

void RegisterRoomBindings(BindingRegistry& registry);
