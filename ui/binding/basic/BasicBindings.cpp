/*
 * Enters six control types in the binding registry. Each call pairs a record class, which holds
 * the attributes, with the binder that builds the control from it, under a type constant and a
 * type name.
 */
#include "ui/binding/basic/BasicBindings.h"

#include "ui/binding/BindingRegistry.h"
#include "ui/binding/GuiTypeNames.h"
#include "ui/binding/basic/ButtonBinding.h"
#include "ui/binding/basic/PlainGuiBinding.h"
#include "ui/binding/basic/StyleCtrlBinding.h"
#include "ui/binding/basic/TextCtrlBinding.h"
#include "ui/binding/basic/TitleBarBinding.h"

void RegisterBasicBindings(BindingRegistry& registry) {
  registry.Add<CfgPlainGui, PlainGuiBinder>(kGuiTypeGui, "Gui");
  registry.Add<CfgButton, ButtonBinder>(kGuiTypeButton, "Button");
  registry.Add<CfgStyleCtrl, StyleCtrlBinder>(kGuiTypeStyleCtrl, "StyleCtrl");
  registry.Add<CfgTextCtrl, TextCtrlBinder>(kGuiTypeTextCtrl, "TextCtrl");
  registry.Add<CfgTitleBar, TitleBarBinder>(kGuiTypeTitleBar, "TitleBar");
  registry.Add<CfgPushButton, PushButtonBinder>(kGuiTypePushButton, "PushButton");
}
