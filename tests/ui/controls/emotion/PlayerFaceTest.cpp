// The player face box: the information panel's show and hide delays on the
// injected tick count, and the parts' setters with parts missing.
#include <gtest/gtest.h>

#include "engine/EngineStartup.h"
#include "engine/gui/uiTextCtrl.h"
#include "tests/support/ControlFixture.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/PlayerFaceUI.h"
#include "ui/controls/ZoomBackUI.h"
#include "ui/controls/uiQuadCtrl.h"

namespace {

class PlayerFaceTest : public testing_support::ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    box = new PlayerFaceUI;
    ASSERT_EQ(1, box->Create("face box", 120, 60, nullptr, 0));
    Add(box, kLeft, kTop);
    parts.defaultFace = Part(new GUI, 0, 0);
    ASSERT_EQ(1, parts.defaultFace->SetAnimationDefault(kResDefaultFace, 1));
    parts.face = Part(new ZoomBackUI, 4, 4, 40, 40);
    parts.info = Part(new GUI, 0, 62, 120, 30);
    parts.info->Show(0);
    parts.name = Part(new uiTextCtrl, 50, 4, 60, 16);
    box->SetParts(parts);
    box->SetHoverDelay(500);
  }
  // A disabled child of the box, so the mouse goes to the box.
  template <typename T>
  T* Part(T* part, int32_t x, int32_t y, int32_t w = 1, int32_t h = 1) {
    EXPECT_EQ(1, part->Create("part", w, h, nullptr, 0));
    EXPECT_EQ(1, box->AddChild(part, x, y));
    part->Enable(0);
    return part;
  }
  void Enter() { host.Move(kLeft + 100, kTop + 40); }
  void Leave() { host.Move(kLeft + 200, kTop + 40); }
  // Moves the tick count on and runs one frame at that time.
  void After(uint32_t millis) {
    host.AdvanceTick(millis);
    host.RunFrame(0);
  }
  int InfoShown() const { return parts.info->IsVisible(); }

  static constexpr int32_t kLeft = 40, kTop = 40;
  PlayerFaceUI* box = nullptr;
  PlayerFaceParts parts;
};

TEST_F(PlayerFaceTest, PanelShowsAfterTheDelayAndNotBefore) {
  Enter();
  After(499);
  EXPECT_EQ(0, InfoShown());
  After(1);
  EXPECT_EQ(1, InfoShown());
  EXPECT_EQ(0, box->IsShowPending());
  // Away: hidden once the same delay has passed.
  Leave();
  After(499);
  EXPECT_EQ(1, InfoShown());
  After(1);
  EXPECT_EQ(0, InfoShown());
  EXPECT_EQ(0, CountNotes(kNotifyMouseEnter) + CountNotes(kNotifyMouseLeave));
}

TEST_F(PlayerFaceTest, LeavingEarlyCancelsTheShowAndComingBackTheHide) {
  Enter();
  After(300);
  Leave();
  After(1000);
  EXPECT_EQ(0, InfoShown());
  Enter();
  After(500);
  ASSERT_EQ(1, InfoShown());
  Leave();
  After(300);
  Enter();  // back within the delay: the panel stays
  EXPECT_EQ(0, box->IsHidePending());
  After(1000);
  EXPECT_EQ(1, InfoShown());
}

TEST_F(PlayerFaceTest, DelayZeroShowsAtTheNextTickAndNoPanelNeverWaits) {
  box->SetHoverDelay(0);
  Enter();
  EXPECT_EQ(0, InfoShown());
  After(0);
  EXPECT_EQ(1, InfoShown());
  Leave();
  PlayerFaceParts none = parts;
  none.info = nullptr;
  box->SetParts(none);
  Enter();
  EXPECT_EQ(0, box->IsShowPending());
}

TEST_F(PlayerFaceTest, TimerHoldsAcrossTheTickCountWrap) {
  host.SetTick(0xFFFFFF00u);
  Enter();
  After(499);  // the tick count has wrapped to 0xF3
  EXPECT_EQ(0, InfoShown());
  After(1);
  EXPECT_EQ(1, InfoShown());
}

TEST_F(PlayerFaceTest, PartsAnswerAndMissingPartsAnswerZero) {
  box->SetDefaultFace(1);
  EXPECT_EQ(0, parts.defaultFace->GetCurrentFrameIndex());
  box->SetDefaultFace(0);
  EXPECT_EQ(1, parts.defaultFace->GetCurrentFrameIndex());
  const std::string face = ResolvePath(std::string(kFaceFolder) + "/0.png");
  EXPECT_EQ(1, box->SetFaceImage(face.c_str()));
  EXPECT_EQ(40, parts.face->GetLayer()->GetWidth());  // scaled to the part
  EXPECT_EQ(1, box->SetFaceImage("missing.png"));     // the face's own answer is not passed on
  EXPECT_EQ(0, box->SetFaceImage(""));
  box->ShowFace(0);
  EXPECT_EQ(0, parts.face->IsVisible());
  EXPECT_EQ(3, box->SetNameText("abc"));
  EXPECT_EQ(0, box->SetScoreText("100"));  // no score part
  box->SetParts(PlayerFaceParts{});
  EXPECT_EQ(0, box->SetFaceImage(face.c_str()));
  box->SetDefaultFace(1);
  box->ShowFace(1);
  EXPECT_EQ(0, box->SetNameText("abc"));
}

}  // namespace
