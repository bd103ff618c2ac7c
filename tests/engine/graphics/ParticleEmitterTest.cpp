// The particle emitter: spawning with a carry, the 500 cap, lifetimes,
// stopping, moving, culling, and refused or odd parameter blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/EngineStartup.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/graphics/Surface.h"

namespace {

// Steps a particle emitter through fixed time steps and checks its age, live count and spawn
// carry. Each test starts with a new surface, a white texture and a parameter block for endless
// emission at 10 particles per unit of time, and may change the block before Make builds the
// emitter. Restart then starts it and Update advances it. The emitter is a local of the test body,
// so it is gone before TearDown destroys the texture and surface.
class EmitterTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(StartGraphics(), 1);
    handle = CreateSurface(&window, 100, 80);
    ASSERT_NE(handle, 0u);
    surface = GetSurface(handle);
    texture = CreateTexture(8, 8, 0xFFFFFFFF);
    region = {texture, 0, 0, 8, 8, 255};
    params = EmitterParams{};
    params.emissionRate = 10;
    params.emitterLifetime = -1;
    // Lives far longer than the time steps keep particles from expiring, so the live count shows
    // spawning alone unless a test sets shorter ones.
    params.lifeMin = params.lifeMax = 100;
    params.startA = params.endA = 1;
    SetRandomSeed(1);
  }
  void TearDown() override {
    DestroyTexture(texture);
    DestroySurface(handle);
  }
  std::unique_ptr<ParticleEmitter> Make() {
    return std::unique_ptr<ParticleEmitter>(surface->CreateParticleEmitter(&params, sizeof params, &region, 4, 4));
  }

  int window = 0;
  SurfaceHandle handle = 0;
  ISurface* surface = nullptr;
  TextureHandle texture = 0;
  TextureRegion region;
  EmitterParams params;
};

TEST_F(EmitterTest, SpawnsWithACarry) {
  auto e = Make();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetAge(), -2.0f);
  e->Update(0.25f);
  EXPECT_EQ(e->GetLiveCount(), 0);  // stopped until started
  e->Restart(50, 40);
  EXPECT_EQ(e->GetAge(), -1.0f);    // endless
  // 10 x 0.25 is 2.5: two particles appear and 0.5 is carried. The next step makes 2.5 + 0.5 = 3,
  // which brings the count to 5 and the carry to 0.
  e->Update(0.25f);
  EXPECT_EQ(e->GetLiveCount(), 2);
  EXPECT_FLOAT_EQ(e->Carry(), 0.5f);
  e->Update(0.25f);
  EXPECT_EQ(e->GetLiveCount(), 5);
  EXPECT_FLOAT_EQ(e->Carry(), 0.0f);
}

TEST_F(EmitterTest, CapsAtFiveHundredAndKeepsTheCarry) {
  params.emissionRate = 1000;
  auto e = Make();
  e->Restart(50, 40);
  // 1000 x 0.6 asks for 600, and the 100 above the cap are dropped, not owed to later updates.
  e->Update(0.6f);
  EXPECT_EQ(e->GetLiveCount(), 500);
  params.emissionRate = 10;
  e->GetParams().emissionRate = 10;
  // The step is worth 2.5 again. The two whole particles find no room, yet the fraction stays in
  // the carry.
  e->Update(0.25f);
  EXPECT_EQ(e->GetLiveCount(), 500);
  EXPECT_FLOAT_EQ(e->Carry(), 0.5f);
}

TEST_F(EmitterTest, LifetimesStopAndClear) {
  params.emitterLifetime = 2;
  auto e = Make();
  e->Restart(50, 40);
  EXPECT_EQ(e->GetAge(), 0.0f);
  e->Update(1.0f);
  e->Update(1.0f);
  EXPECT_EQ(e->GetAge(), -2.0f);
  const int live = e->GetLiveCount();
  e->Update(1.0f);
  EXPECT_EQ(e->GetLiveCount(), live);  // no more spawning
  // Emission resumes with the old particles still alive, so half a unit of time adds 5 to them.
  e->ResetAge();
  e->Update(0.5f);
  // Clear(0) leaves the particles in place; Clear(1) removes them and answers how many there were.
  EXPECT_EQ(e->Clear(0), 0);
  EXPECT_EQ(e->GetLiveCount(), live + 5);
  EXPECT_EQ(e->Clear(1), live + 5);
  EXPECT_EQ(e->GetLiveCount(), 0);
}

TEST_F(EmitterTest, MoveWithAndWithoutDrag) {
  auto e = Make();
  e->Restart(50, 40);
  e->Update(0.3f);
  ASSERT_EQ(e->GetLiveCount(), 3);
  const float x0 = e->At(0).x;
  // With 1 the live particles shift along with the emitter, here by 60 - 50 = 10. With 0 only the
  // emitter moves.
  e->MoveTo(60, 40, 1);
  EXPECT_FLOAT_EQ(e->At(0).x, x0 + 10);
  e->MoveTo(70, 40, 0);
  EXPECT_FLOAT_EQ(e->At(0).x, x0 + 10);
}

TEST_F(EmitterTest, ParticleAtTheEmitterGetsNoRadialPush) {
  // A particle exactly on the emitter has no direction to be pushed in, and dividing by its zero
  // distance would spoil the position.
  params.radialMin = params.radialMax = 100;
  params.tangentialMin = params.tangentialMax = 100;
  auto e = Make();
  e->Restart(50, 40);
  e->Update(0.1f);
  ASSERT_EQ(e->GetLiveCount(), 1);
  // Put the particle on the emitter with no velocity: the next update leaves it.
  auto& p = const_cast<Particle&>(e->At(0));
  p.x = 50;
  p.y = 40;
  p.vx = p.vy = 0;
  // No new particles appear in the next update, so only the placed one is left to check.
  e->GetParams().emissionRate = 0;
  e->Update(0.1f);
  EXPECT_FLOAT_EQ(e->At(0).x, 50);
  EXPECT_FLOAT_EQ(e->At(0).y, 40);
}

TEST_F(EmitterTest, DrawCullsBeyondTheSurfaceAndRecordsImages) {
  params.colourMode = 1;
  params.startR = 2;  // outside 0..1: clamped, never wrapped
  auto e = Make();
  e->Restart(50, 40);
  e->Update(0.2f);
  ASSERT_EQ(e->GetLiveCount(), 2);
  auto& a = const_cast<Particle&>(e->At(0));
  auto& b = const_cast<Particle&>(e->At(1));
  a.drawX = 100;  // exactly the width: kept
  b.drawX = 101;  // beyond: dropped
  ASSERT_EQ(surface->BeginScene(0), 1);
  e->Draw();
  // Draw takes a culled particle out of the live set instead of just skipping it, so the count
  // falls from 2 to 1.
  EXPECT_EQ(e->GetLiveCount(), 1);
  EXPECT_EQ(surface->GetBlendMode(), 1);
  surface->EndScene();
}

TEST_F(EmitterTest, RefusedBlocksAndZeroLifetimes) {
  // 119 is refused as a block size. The next two calls pass 120, so the null block and the missing
  // texture are what fail there.
  EXPECT_EQ(surface->CreateParticleEmitter(&params, 119, &region, 0, 0), nullptr);
  EXPECT_EQ(surface->CreateParticleEmitter(nullptr, 120, &region, 0, 0), nullptr);
  TextureRegion none = region;
  none.texture = 0;
  EXPECT_EQ(surface->CreateParticleEmitter(&params, 120, &none, 0, 0), nullptr);
  params.lifeMin = params.lifeMax = 0;
  params.colourMode = 1;
  auto e = Make();
  e->Restart(50, 40);
  e->Update(0.2f);
  ASSERT_EQ(e->GetLiveCount(), 2);
  // A zero lifetime is raised to a small positive one, which keeps the alpha change rate finite.
  EXPECT_GT(e->At(0).lifetime, 0.0f);
  EXPECT_TRUE(std::isfinite(e->At(0).da));
  ASSERT_EQ(surface->BeginScene(0), 1);
  e->Draw();
  surface->EndScene();
  // This step outlasts that small lifetime, and 10 x 0.01 is too little to spawn a replacement.
  e->Update(0.01f);
  EXPECT_EQ(e->GetLiveCount(), 0);
}

}  // namespace
