/*
 * Builds the multi-column list from its layout record and reports presses on its rows. The
 * record's texts and numbers are first gathered into a ListViewStyle, with the two colour-list
 * texts split into per-row and repeating colours. The style is set before the control is created,
 * and scroll bars given as children are attached once those children exist. Row presses travel
 * separately, through SendRowEvent to the event sink.
 */
#include "ui/binding/room/ListViewBinding.h"

#include "ui/binding/LayoutParsers.h"
#include "ui/binding/UiEvents.h"
#include "ui/binding/room/FindPart.h"
#include "ui/controls/StrUtil.h"
#include "ui/controls/uiScrollBar.h"

namespace {

using L = CfgListView;
// In the order they are read.
const TypeAttribute<CfgListView> kAttributes[] = {
    {"ResLeft", ParseString, &L::ResLeft, "Framework.UserListHeaderL"},
    {"ResMiddle", ParseString, &L::ResMiddle, "Framework.UserListHeaderM"},
    {"ResRight", ParseString, &L::ResRight, "Framework.UserListHeaderR"},
    {"TextColor", ParseColor, &L::TextColor, "0xFFFFFFFF"},
    {"BorderColor", ParseColor, &L::BorderColor, "0xFF010101"},
    {"UseChild", ParseBool, &L::UseChild, "0"},
    {"ResHor", ParseString, &L::ResHor, "Framework.ScrollBarMaxH"},
    {"ResVer", ParseString, &L::ResVer, "Framework.ScrollBarMaxV"},
    {"DisHor", ParseCoord, &L::DisHor, "0"},
    {"DisVer", ParseCoord, &L::DisVer, "0"},
    {"StartXHor", ParseCoord, &L::StartXHor, "0"},
    {"StartYVer", ParseCoord, &L::StartYVer, "0"},
    {"AutoHideHor", ParseBool, &L::AutoHideHor, "0"},
    {"AutoHideVer", ParseBool, &L::AutoHideVer, "0"},
    {"Color", ParseString, &L::Color, "0xFFFFFFFF"},
    {"SelectColor", ParseColor, &L::SelectColor, "0xFF000000"},
    {"SelectBkColor", ParseColor, &L::SelectBkColor, "0xFFE8BA1C"},
    {"HeadCols", ParseString, &L::HeadCols, ""},
    {"BkColor", ParseString, &L::BkColor, ""},
};

// Appends one colour per field. The value starts at 0 for each field, so a field that cannot be
// read does not inherit the colour before it.
void ParseColorList(const std::string& text, std::vector<Color32>* out) {
  std::vector<std::string> fields;
  StrUtil::Split(text, "'", fields);
  for (const std::string& field : fields) {
    int32_t value = 0;
    ParseColor(field.c_str(), &value, 0);
    out->push_back(static_cast<Color32>(value));
  }
}

}  // namespace

std::span<const TypeAttribute<CfgListView>> CfgListView::Table() { return kAttributes; }

// For example, "0xFF111111'0xFF222222;0xFF333333" puts two colours in first and one in cyclic:
// rows one and two get their own colour and all later rows the third. Without a ";" only first is
// filled, an empty text leaves both lists empty, and pieces after the second are ignored.
ColorLists ParseColorLists(const std::string& text) {
  ColorLists lists;
  if (text.empty()) return lists;
  std::vector<std::string> pieces;
  StrUtil::Split(text, ";", pieces);
  if (!pieces.empty()) ParseColorList(pieces[0], &lists.first);
  if (pieces.size() >= 2) ParseColorList(pieces[1], &lists.cyclic);
  return lists;
}

ListViewStyle MakeListViewStyle(const CfgListView& cfg) {
  ListViewStyle style;
  style.ResLeft = cfg.ResLeft;
  style.ResMiddle = cfg.ResMiddle;
  style.ResRight = cfg.ResRight;
  style.TextColor = static_cast<Color32>(cfg.TextColor);
  style.BorderColor = static_cast<Color32>(cfg.BorderColor);
  style.UseChild = cfg.UseChild;
  style.ResHor = cfg.ResHor;
  style.ResVer = cfg.ResVer;
  style.DisHor = cfg.DisHor;
  style.DisVer = cfg.DisVer;
  style.StartXHor = cfg.StartXHor;
  style.StartYVer = cfg.StartYVer;
  style.AutoHideHor = cfg.AutoHideHor;
  style.AutoHideVer = cfg.AutoHideVer;
  style.SelectColor = static_cast<Color32>(cfg.SelectColor);
  style.SelectBkColor = static_cast<Color32>(cfg.SelectBkColor);
  style.HeadCols = cfg.HeadCols;
  ColorLists back = ParseColorLists(cfg.BkColor);
  style.RowBkColors = std::move(back.first);
  style.CyclicBkColors = std::move(back.cyclic);
  // The default "0xFFFFFFFF" has no ";", so it lands in first and leaves cyclic empty; the cell
  // colour then comes from the white fallback.
  ColorLists text = ParseColorLists(cfg.Color);
  // The cells take the first of the cyclic text colours, else white.
  style.CellColor = text.cyclic.empty() ? 0xFFFFFFFFu : text.cyclic.front();
  // The lists are moved out only after the cell colour has been read from cyclic.
  style.RowTextColors = std::move(text.first);
  style.CyclicTextColors = std::move(text.cyclic);
  return style;
}

int ListViewBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgListView*>(record);
  return BuildSelf(record, parent, {}, [&] {
    // The style is a local passed by address, and it is set ahead of Create so that the control is
    // created with it in place.
    const ListViewStyle style = MakeListViewStyle(*cfg);
    SetStyle(&style);
    return Create(record->GetCaption(), 0, 0, parent, 0);
  });
}

// The bars are looked up after the base has built the children; any earlier and they would not be
// found.
int ListViewBinder::CreateChildren() {
  const int built = GuiBinder::CreateChildren();
  // Only scroll bars can serve: another control under these keywords is
  // left alone.
  if (auto* bar = FindPart<uiScrollBar>(*this, kScrollH)) SetHorzScrollBar(bar);
  if (auto* bar = FindPart<uiScrollBar>(*this, kScrollV)) SetVertScrollBar(bar);
  return built;
}

// Without a sink the press is dropped, and without a record the event carries an empty keyword.
// The event lives on this stack frame, so a sink that needs it after OnEvent returns must copy it.
void ListViewBinder::SendRowEvent(const char* key, uint8_t button) {
  UiEventSink* sink = GetEventSink();
  if (!sink) return;
  ListRowEvent event;
  CopyEventKeyword(event.Keyword, GetCfg() ? GetCfg()->GetKeyword() : "");
  CopyEventKeyword(event.RowKey, key);
  event.button = button;
  sink->OnEvent(GetEventSinkId(), kUiEventListRow, &event, sizeof event);
}
