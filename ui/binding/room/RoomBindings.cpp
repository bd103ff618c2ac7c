/*
 * Enters the room's control types in the binding registry, each as a record class, the binder that
 * builds a control from it, a type number and a type name.
 */
#include "ui/binding/room/RoomBindings.h"

#include "ui/binding/BindingRegistry.h"
#include "ui/binding/GuiTypeNames.h"
#include "ui/binding/room/BoxBinding.h"
#include "ui/binding/room/FaceBinding.h"
#include "ui/binding/room/FormBinding.h"
#include "ui/binding/room/ListViewBinding.h"
#include "ui/binding/room/MenuCtrlBinding.h"
#include "ui/binding/room/PropBinding.h"
#include "ui/binding/room/ScrollBarBinding.h"

// The two classes in each call must belong together: binders such as ListViewBinder and FormBinder
// static_cast the record they receive to their own class without a check, so a wrong pair would
// read fields that are not there. The number and name must likewise be those of the same type.
void RegisterRoomBindings(BindingRegistry& registry) {
  registry.Add<CfgListView, ListViewBinder>(kGuiTypeListView, "ListView");
  registry.Add<CfgMenuCtrl, MenuCtrlBinder>(kGuiTypeMenuCtrl, "MenuCtrl");
  registry.Add<CfgScrollBar, ScrollBarBinder>(kGuiTypeScrollBar, "ScrollBar");
  registry.Add<CfgZoomBack, ZoomBackBinder>(kGuiTypeZoomBack, "ZoomBack");
  registry.Add<CfgBuffer, BufferBinder>(kGuiTypeBuffer, "Buffer");
  registry.Add<CfgMessageBox, MessageBoxBinder>(kGuiTypeMessageBox, "MessageBox");
  registry.Add<CfgPropCase, PropCaseBinder>(kGuiTypePropCase, "PropCase");
  registry.Add<CfgPropView, PropViewBinder>(kGuiTypePropView, "PropView");
  registry.Add<CfgPlayerFace, PlayerFaceBinder>(kGuiTypePlayerFace, "PlayerFace");
  registry.Add<CfgForm, FormBinder>(kGuiTypeForm, "Form");
  registry.Add<CfgCrop, CropBinder>(kGuiTypeCrop, "Crop");
  registry.Add<CfgFormView, FormViewBinder>(kGuiTypeFormView, "FormView");
  registry.Add<CfgPropPanel, PropPanelBinder>(kGuiTypePropPanel, "PropPanel");
  registry.Add<CfgEmotion, EmotionBinder>(kGuiTypeEmotion, "Emotion");
}
