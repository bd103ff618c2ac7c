/*
 * Binds two card controls to their records, from attribute tables through creation to
 * registration. The hand takes its settings in a step separate from its creation. The list takes
 * colours, spacing, group and resource names inside the creation callable, and its font in the
 * separate step. The list's binder holds the font handle in font_, which OnRelease and the
 * destructor both release.
 */
#include "ui/binding/cards/CardBindings.h"

#include "ui/binding/BindingRegistry.h"
#include "ui/binding/GuiTypeNames.h"
#include "ui/binding/LayoutParsers.h"
#include "ui/binding/text/OwnedFont.h"
#include "ui/controls/StrUtil.h"

namespace {

using P = CfgPlayCard;
// The numeric defaults repeat the member initialisers of CfgPlayCard, so change both together.
// FlyMode differs: its member starts empty, while the default here is "0".
const TypeAttribute<CfgPlayCard> kPlayCardAttributes[] = {
    {"PopupSpacing", ParseInt, &P::PopupSpacing, "20"},
    {"ColsSpacing", ParseInt, &P::ColsSpacing, "20"},
    {"LineSpacing", ParseInt, &P::LineSpacing, "16"},
    {"LineLimit", ParseInt, &P::LineLimit, "0"},
    {"FlyStyle", ParseBool, &P::FlyStyle, "1"},
    {"FlyRate", ParseInt, &P::FlyRate, "10"},
    {"MaxFlyRate", ParseInt, &P::MaxFlyRate, "30"},
    {"MinFlyRate", ParseInt, &P::MinFlyRate, "5"},
    {"HorAlignType", ParseInt, &P::HorAlignType, "-1"},
    {"VerAlignType", ParseInt, &P::VerAlignType, "-1"},
    {"CheckRect", ParseBool, &P::CheckRect, "1"},
    {"DefGroupID", ParseByte, &P::DefGroupID, "0"},
    {"FlyMode", ParseString, &P::FlyMode, "0"},
    {"FlyReal", ParseBool, &P::FlyReal, "1"},
};

using L = CfgCardsList;
// Style and StyleEx go through ParseColor rather than ParseInt, so their text is read the way a
// colour's is.
const TypeAttribute<CfgCardsList> kCardsListAttributes[] = {
    {"TextColor", ParseColor, &L::TextColor, "0xFFFFFFFF"},
    {"BackColor", ParseColor, &L::BackColor, "0"},
    {"ColsSpacing", ParseInt, &L::ColsSpacing, "20"},
    {"DefGroupID", ParseByte, &L::DefGroupID, "0"},
    {"ResHint", ParseString, &L::ResHint, "Cards.CardsListHint"},
    {"ResBtnClose", ParseString, &L::ResBtnClose, "Cards.CardsListBtnClose"},
    {"FontName", ParseString, &L::FontName, "宋体"},
    {"FontSize", ParseInt, &L::FontSize, "12"},
    {"Style", ParseColor, &L::Style, "0"},
    {"StyleEx", ParseColor, &L::StyleEx, "0"},
};

}  // namespace

std::span<const TypeAttribute<CfgPlayCard>> CfgPlayCard::Table() { return kPlayCardAttributes; }
std::span<const TypeAttribute<CfgCardsList>> CfgCardsList::Table() { return kCardsListAttributes; }

// Order and repeats are kept: "2,2,1" gives {2, 2, 1}. The table's default "0" gives the single
// mode {0}.
std::vector<int32_t> CfgPlayCard::FlyModes() const {
  std::vector<std::string> pieces;
  StrUtil::Split(FlyMode, ",", pieces);
  std::vector<int32_t> modes;
  modes.reserve(pieces.size());
  for (const std::string& piece : pieces) modes.push_back(StrUtil::ToInt(piece));
  return modes;
}

int PlayCardBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgPlayCard*>(record);
  // The record's Res is not passed on: the hand is created from its caption and parent alone.
  return BuildSelf(
      record, parent, {.logAppendFailure = true}, [&] { return Create(record->GetCaption(), 0, 0, parent, 0); },
      NoSettings,
      [&] {
        SetPopupSpacing(cfg->PopupSpacing);
        SetColsSpacing(cfg->ColsSpacing);
        SetLineSpacing(cfg->LineSpacing);
        SetLineLimit(cfg->LineLimit);
        SetFlyRate(cfg->FlyRate);
        SetMaxFlyRate(cfg->MaxFlyRate);
        SetMinFlyRate(cfg->MinFlyRate);
        SetFlyStyle(cfg->FlyStyle);
        SetHorAlignType(cfg->HorAlignType);
        SetVerAlignType(cfg->VerAlignType);
        SetCheckRect(cfg->CheckRect);
        SetFlyModes(cfg->FlyModes());
        SetGroupId(cfg->DefGroupID, 0);
        SetFlyReal(cfg->FlyReal);
      });
}

// Uses the same helper as OnRelease, for a list destroyed without a release. The body runs before
// the base classes are destroyed, so the control is still whole when its font is taken away.
CardsListBinder::~CardsListBinder() { ReleaseOwnedFont<uiCardsList>(*this, &font_); }

int CardsListBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgCardsList*>(record);
  return BuildSelf(
      record, parent, {.logAppendFailure = true},
      [&] {
        // Set before creation: the list builds its close button when it
        // joins the window.
        SetTextColor(static_cast<Color32>(cfg->TextColor));
        SetBackColor(static_cast<Color32>(cfg->BackColor));
        SetColsSpacing(cfg->ColsSpacing);
        // The field is an int32_t and the cast keeps its low byte: 300 would arrive as 44.
        SetDefGroupID(static_cast<uint8_t>(cfg->DefGroupID));
        SetResHint(cfg->ResHint.c_str());
        SetResBtnClose(cfg->ResBtnClose.c_str());
        return CreateAnimated(record->GetCaption(), record->GetRes(), 0, 0, parent, 0);
      },
      NoSettings,
      [&] {
        // Passing the address of font_ ties the new font to the member that OnRelease and the
        // destructor release.
        MakeOwnedFont<uiCardsList>(*this, &font_, cfg->FontName.c_str(), cfg->FontSize, cfg->Style, cfg->StyleEx);
      });
}

int CardsListBinder::OnRelease() {
  ReleaseOwnedFont<uiCardsList>(*this, &font_);
  return 1;
}

// The record and binder paired here must match, because each CreateSelf casts its record without a
// check.
void RegisterCardBindings(BindingRegistry& registry) {
  registry.Add<CfgPlayCard, PlayCardBinder>(kGuiTypePlayCard, "PlayCard");
  registry.Add<CfgCardsList, CardsListBinder>(kGuiTypeCardsList, "CardsList");
}
