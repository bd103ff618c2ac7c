/*
 * Simulates a pool of sprites kept dense in particles_[0, count_) and draws them to a surface.
 * MoveTo sets where the emitter is, Update ages and moves the living particles and then spawns new
 * ones between the previous and current positions, and Draw paints them. A moved sprite needs two
 * dirty rectangles: Update marks the old place before moving it, Draw the new one. age_ only
 * decides whether new particles are born, so those alive play on after the emitter stops.
 */
#include "engine/graphics/ParticleEmitter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/EngineStartup.h"
#include "engine/graphics/Surface.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// Truncates toward zero into an int32, saturating (and 0 for NaN).
int32_t Truncate(float v) {
  if (!(v == v)) return 0;
  // As a float this constant rounds to 2^31, the first value an int32 cannot hold, hence >= and
  // not >.
  if (v >= 2147483647.0f) return INT32_MAX;
  if (v <= -2147483648.0f) return INT32_MIN;
  return static_cast<int32_t>(v);
}

// A colour channel 0..1 as a byte; values outside are clamped.
uint32_t Channel(float v) { return static_cast<uint32_t>(std::clamp(Truncate(255.0f * v), 0, 255)); }

// The bit-level inverse square root estimate with one refinement step.
float InverseSqrt(float v) {
  // For v = 0 the result is large but finite (about 2e19), so a particle exactly on the emitter
  // gets 0 * inv = 0 as its direction, not NaN.
  const int32_t bits = std::bit_cast<int32_t>(v);
  float y = std::bit_cast<float>(0x5F3759DF - (bits >> 1));
  y = y * (1.5f - v * y * y * 0.4999f);
  return y;
}

}  // namespace

ParticleEmitter* NewParticleEmitter(ISurface& surface, const void* params, size_t length, const TextureRegion& region,
                                  int32_t anchorX, int32_t anchorY) {
  // A short block would be read past its end.
  if (length < sizeof(EmitterParams)) return nullptr;
  EmitterParams block;
  std::memcpy(&block, params, sizeof block);
  return new ParticleEmitter(surface, block, region, anchorX, anchorY);
}

// The surface is held by reference and must outlive the emitter. age_ starts at -2, so nothing is
// emitted until ResetAge or Restart.
ParticleEmitter::ParticleEmitter(ISurface& surface, const EmitterParams& params, const TextureRegion& region,
                                 int32_t anchorX, int32_t anchorY)
    : surface_(surface), region_(region), anchorX_(anchorX), anchorY_(anchorY), params_(params) {}

void ParticleEmitter::MarkDirty(const Particle& p) {
  const Rect r{p.drawX, p.drawY, p.drawX + p.region.w, p.drawY + p.region.h};
  surface_.InvalidateRect(&r, nullptr);
}

// Fills the gap with the last particle: removing 1 of 5 moves particle 4 into slot 1. Loops that
// call this must therefore look at the same index again.
void ParticleEmitter::RemoveAt(int i) {
  particles_[static_cast<size_t>(i)] = particles_[static_cast<size_t>(count_ - 1)];
  --count_;
}

// Stops emission. With drop = 0 the living particles stay and fade out; otherwise their places are
// marked dirty and their number is returned.
int ParticleEmitter::Clear(int drop) {
  age_ = -2;
  if (!drop) return 0;
  for (int i = 0; i < count_; ++i) MarkDirty(particles_[static_cast<size_t>(i)]);
  const int former = count_;
  count_ = 0;
  return former;
}

void ParticleEmitter::MoveTo(float x, float y, int drag) {
  if (drag) {
    const float dx = x - curX_, dy = y - curY_;
    // drawX and drawY keep the old place on purpose: the next Update marks it dirty before
    // recomputing them.
    for (int i = 0; i < count_; ++i) {
      particles_[static_cast<size_t>(i)].x += dx;
      particles_[static_cast<size_t>(i)].y += dy;
    }
    prevX_ += dx;
    prevY_ += dy;
  } else if (age_ == -2) {
    prevX_ = x;
    prevY_ = y;
  } else {
    prevX_ = curX_;
    prevY_ = curY_;
  }
  curX_ = x;
  curY_ = y;
}

void ParticleEmitter::ResetAge() { age_ = params_.emitterLifetime == -1.0f ? -1.0f : 0.0f; }

// The order matters: Clear sets age_ to -2, which makes MoveTo start both positions at (x, y), so
// no trail is spawned from the old place.
void ParticleEmitter::Restart(float x, float y) {
  Clear(0);
  MoveTo(x, y, 0);
  ResetAge();
}

void ParticleEmitter::Update(float dt) {
  if (age_ >= 0) {
    age_ += dt;
    // Takes effect in this same call: the emission step below is skipped.
    if (age_ >= params_.emitterLifetime) age_ = -2;
  }
  for (int i = 0; i < count_;) {
    Particle& p = particles_[static_cast<size_t>(i)];
    MarkDirty(p);
    p.age += dt;
    if (p.age >= p.lifetime) {
      RemoveAt(i);
      continue;
    }
    const float dx = p.x - curX_, dy = p.y - curY_;
    // (ux, uy) points from the emitter to the particle. For an offset of (3, 4) it is about (0.6,
    // 0.8), and the tangential direction, a quarter turn from it, (-0.8, 0.6).
    const float inv = InverseSqrt(dx * dx + dy * dy);
    const float ux = dx * inv, uy = dy * inv;
    p.vx += dt * (p.radial * ux - p.tangential * uy);
    p.vy += dt * (p.radial * uy + p.tangential * ux);
    p.vy += dt * p.gravity;
    p.x += p.vx;
    p.y += p.vy;
    p.a += dt * p.da;
    p.r += dt * p.dr;
    p.g += dt * p.dg;
    p.b += dt * p.db;
    p.drawX = Truncate(p.x) - anchorX_;
    p.drawY = Truncate(p.y) - anchorY_;
    ++i;
  }
  if (age_ != -2) {
    // The fraction is carried over: 10 per second at dt = 0.25 gives 2.5, so 2 are born and 0.5 is
    // kept; the next step has 3.0 and bears 3. Births that find the pool full are dropped, not
    // owed.
    float total = static_cast<float>(params_.emissionRate) * dt + carry_;
    if (!std::isfinite(total)) total = 0;
    const int64_t owed = static_cast<int64_t>(std::clamp(total, -1e9f, 1e9f));
    carry_ = total - static_cast<float>(owed);
    for (int64_t n = 0; n < owed && count_ < kMaxParticles; ++n) Spawn();
  }
  // Without this a resting emitter would go on spawning along its last movement.
  prevX_ = curX_;
  prevY_ = curY_;
}

// Needs count_ < kMaxParticles, which Update checks before each call.
void ParticleEmitter::Spawn() {
  const EmitterParams& q = params_;
  Particle& p = particles_[static_cast<size_t>(count_)];
  p = Particle{};
  p.lifetime = std::max(RandomFloat(q.lifeMin, q.lifeMax), kMinLifetime);
  const float e = RandomFloat(0, 1);
  p.x = prevX_ + e * (curX_ - prevX_);
  p.y = prevY_ + e * (curY_ - prevY_);
  p.x += RandomFloat(-2, 2);
  p.y += RandomFloat(-2, 2);
  // Direction 0 points toward negative y, with the spread centred on it.
  float angle = RandomFloat(0, q.spread) + q.direction - kPi / 2 - q.spread * 0.5f;
  // atan2 gives the way back along the last movement, and the quarter turn cancels the one above,
  // so direction 0 trails behind the emitter.
  if (q.relative) angle += std::atan2(prevY_ - curY_, prevX_ - curX_) + kPi / 2;
  const float speed = RandomFloat(q.speedMin, q.speedMax);
  p.vx = std::cos(angle) * speed;
  p.vy = std::sin(angle) * speed;
  p.gravity = RandomFloat(q.gravityMin, q.gravityMax);
  p.radial = RandomFloat(q.radialMin, q.radialMax);
  p.tangential = RandomFloat(q.tangentialMin, q.tangentialMax);
  // A variation of 0.25 with start 1 and end 0 draws a value between 1 and 0.75.
  p.a = RandomFloat(q.startA, q.startA + (q.endA - q.startA) * q.alphaVariation);
  p.r = RandomFloat(q.startR, q.startR + (q.endR - q.startR) * q.colourVariation);
  p.g = RandomFloat(q.startG, q.startG + (q.endG - q.startG) * q.colourVariation);
  p.b = RandomFloat(q.startB, q.startB + (q.endB - q.startB) * q.colourVariation);
  const float k = 1.0f / p.lifetime;
  // The slopes start from the value drawn, so each channel arrives at its end value as the
  // lifetime runs out.
  p.da = (q.endA - p.a) * k;
  p.dr = (q.endR - p.r) * k;
  p.dg = (q.endG - p.g) * k;
  p.db = (q.endB - p.b) * k;
  p.region = region_;
  p.drawX = Truncate(p.x) - anchorX_;
  p.drawY = Truncate(p.y) - anchorY_;
  ++count_;
}

void ParticleEmitter::Draw() {
  const int32_t previous = surface_.SetBlendMode(blendMode_);
  const int32_t width = surface_.GetWidth(), height = surface_.GetHeight();
  for (int i = 0; i < count_;) {
    Particle& p = particles_[static_cast<size_t>(i)];
    // A particle wholly outside is removed for good, even if its path would lead back.
    if (p.drawX < -p.region.w || p.drawY < -p.region.h || p.drawX > width || p.drawY > height) {
      RemoveAt(i);
      continue;
    }
    Color32 colour = 0;
    if (params_.colourMode) {
      colour = Channel(p.a) << 24 | Channel(p.r) << 16 | Channel(p.g) << 8 | Channel(p.b);
    } else {
      // Without colourMode only alpha fades, through the particle's own copy of the region.
      p.region.alpha = static_cast<uint8_t>(Channel(p.a));
    }
    MarkDirty(p);
    surface_.DrawImage(nullptr, p.drawX, p.drawY, 0, 0, colour, 0, &p.region);
    ++i;
  }
  if (previous) surface_.SetBlendMode(previous);
}

uint8_t ParticleEmitter::SetBlendMode(uint8_t mode) {
  const uint8_t previous = blendMode_;
  blendMode_ = mode;
  return previous;
}

int32_t ParticleEmitter::SetUserValue(int32_t value) {
  const int32_t previous = userValue_;
  userValue_ = value;
  return previous;
}
