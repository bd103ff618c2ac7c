/*
 * Gives two button types their attribute tables and creation steps. A table row ties an attribute
 * name to a parser, a record field and a default text. CreateSelf then hands BuildSelf one
 * callable that makes the control and another that applies the record's fields to it.
 */
#include "ui/binding/basic/ButtonBinding.h"

#include "platform/Window.h"
#include "ui/binding/LayoutParsers.h"

namespace {

const TypeAttribute<CfgButton> kButtonAttributes[] = {
    {"HandCursor", ParseBool, &CfgButton::HandCursor, "0"},
};

const TypeAttribute<CfgPushButton> kPushButtonAttributes[] = {
    {"Radio", ParseInt, &CfgPushButton::Radio, "-1"},
    {"Check", ParseBool, &CfgPushButton::Check, "0"},
};

}  // namespace

std::span<const TypeAttribute<CfgButton>> CfgButton::Table() { return kButtonAttributes; }
std::span<const TypeAttribute<CfgPushButton>> CfgPushButton::Table() { return kPushButtonAttributes; }

int ButtonBinder::CreateSelf(CfgGui* record, GUI* parent) {
  // The cast is unchecked: it relies on the registry pairing this binder with CfgButton records.
  auto* cfg = static_cast<CfgButton*>(record);
  return BuildSelf(
      record, parent, {}, [&] { return uiButton::Create(record->GetCaption(), record->GetRes(), parent); },
      [&] {
        if (cfg->HandCursor) SetCursor(platform::LoadSystemCursor(platform::kCursorHand));
      });
}

int PushButtonBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgPushButton*>(record);
  return BuildSelf(
      record, parent, {}, [&] { return uiPushButton::Create(record->GetCaption(), record->GetRes(), parent); },
      NoSettings,
      [&] {
        // A checked radio button unchecks the earlier ones of its group.
        SetGroupId(cfg->Radio);
        // Comes after SetGroupId, so that the check acts within the group the record names.
        SetChecked(cfg->Check);
      });
}
