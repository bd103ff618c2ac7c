// The card hand and the cards list built from layout files: the hand's
// defaults and FlyMode list, the list's font held from creation to give-back,
// and a list without its panel skin failing the section.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/FontTypes.h"
#include "engine/graphics/GraphicsApi.h"
#include "tests/ui/binding/room/RoomBindingFixture.h"
#include "ui/binding/cards/CardBindings.h"
#include "ui/controls/DataNames.h"

using room_binding_test::RoomBinding;

namespace {

class CardTypes : public RoomBinding {};

TEST_F(CardTypes, PlayCardWithoutAttributesTakesTheDefaults) {
  // Only the type, key, caption and size are given, so every value checked below comes from the
  // binder's defaults.
  ASSERT_EQ(1, LoadWithSink("<GUI Type='PlayCard' Key='H' Caption='h' Size='300,100'/>"));
  auto* hand = Bound<PlayCardBinder>("H");
  ASSERT_NE(nullptr, hand);
  EXPECT_EQ(20, hand->GetPopupSpacing());
  EXPECT_EQ(20, hand->GetColsSpacing());
  EXPECT_EQ(16, hand->GetLineSpacing());
  EXPECT_EQ(0, hand->GetLineLimit());
  EXPECT_EQ(1, hand->GetFlyStyle());
  EXPECT_EQ(10, hand->GetFlyRate());
  EXPECT_EQ(30, hand->GetMaxFlyRate());
  EXPECT_EQ(5, hand->GetMinFlyRate());
  EXPECT_EQ(-1, hand->GetHorAlignType());
  EXPECT_EQ(-1, hand->GetVerAlignType());
  EXPECT_EQ(1, hand->GetCheckRect());
  EXPECT_EQ(1, hand->GetFlyReal());
  EXPECT_EQ(0, hand->GetGroupId());
  // A missing FlyMode gives one mode, 0, unlike an empty one, which gives no modes at all.
  EXPECT_EQ(std::vector<int32_t>{0}, hand->GetFlyModes());
}

TEST_F(CardTypes, PlayCardFlyModeKeepsEveryPieceAndGroupKeepsTheLowByte) {
  // Each piece between commas counts: an empty or non-numeric piece reads as 0, and a trailing
  // comma adds a last 0, so '2,' gives {2, 0}. The group keeps its value modulo 256: 255 stays
  // 255, 256 becomes 0 and 257 becomes 1.
  struct Case {
    const char* attributes;
    std::vector<int32_t> modes;
    int group;
  } cases[] = {
      {"FlyMode='3,,7'", {3, 0, 7}, 0},
      {"FlyMode='2,' DefGroupID='255'", {2, 0}, 255},
      {"FlyMode='x,4' DefGroupID='256'", {0, 4}, 0},
      {"FlyMode='' DefGroupID='257'", {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    ASSERT_EQ(1, LoadWithSink(std::string("<GUI Type='PlayCard' Key='H' Caption='h' ") + c.attributes + "/>"));
    auto* hand = Bound<PlayCardBinder>("H");
    ASSERT_NE(nullptr, hand);
    EXPECT_EQ(c.modes, hand->GetFlyModes());
    EXPECT_EQ(c.group, hand->GetGroupId());
    // Every case reuses key H, so the section is given back before the next one loads.
    lib_.Unload();
  }
}

TEST_F(CardTypes, CardsListHoldsItsFontUntilItIsGivenBack) {
  const std::string list = std::string("<GUI Type='CardsList' Key='L' Caption='l' Size='300,200' Res='") +
                           kResCardsListHint + "' FontName='宋体' FontSize='14' ColsSpacing='12'/>";
  ASSERT_EQ(1, LoadWithSink(list));
  auto* cards = Bound<CardsListBinder>("L");
  ASSERT_NE(nullptr, cards);
  // The handle is copied out now because the control must not be touched after the unload; the
  // handle can still be looked up to show that the font is gone.
  const FontHandle font = cards->GetOwnFont();
  ASSERT_NE(0u, font);
  EXPECT_EQ(font, cards->GetFont());
  EXPECT_EQ(14, GetFontHeight(font));
  EXPECT_EQ(12, cards->GetColsSpacing());
  EXPECT_NE(nullptr, cards->CloseButton());
  lib_.Unload();
  EXPECT_EQ(nullptr, LookupFont(font));
}

TEST_F(CardTypes, CardsListWithoutItsPanelSkinFailsTheSection) {
  // A missing Res and a Res naming an unknown skin fail alike: the load answers 0 and no control
  // stays to be found under the key.
  EXPECT_EQ(0, LoadWithSink("<GUI Type='CardsList' Key='L' Caption='l' Size='300,200'/>"));
  EXPECT_EQ(0, LoadWithSink("<GUI Type='CardsList' Key='L' Caption='l' Res='No.Such.Skin'/>"));
  EXPECT_EQ(nullptr, lib_.FindControl("L"));
}

}  // namespace
