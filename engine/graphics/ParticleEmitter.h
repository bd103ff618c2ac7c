#pragma once
// A particle emitter bound to one window surface: up to 500 sprites of one
// texture region, moved under radial, tangential and gravity accelerations,
// their colour and alpha fading toward end values over their lifetime.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/graphics/TextureRegion.h"

class ISurface;

// The parameter block, 30 values of 4 bytes (120 bytes) as the caller
// supplies it.
struct EmitterParams {
  int32_t unused[4];
  int32_t emissionRate;     // particles per second
  float emitterLifetime;    // seconds; -1 = endless
  float lifeMin, lifeMax;   // particle lifetime, seconds
  float direction, spread;  // radians
  int32_t relative;         // turn the direction by the emitter's last movement
  float speedMin, speedMax;
  float gravityMin, gravityMax;
  float radialMin, radialMax;
  float tangentialMin, tangentialMax;
  float startR, startG, startB, startA;
  float endR, endG, endB, endA;
  float alphaVariation;
  float colourVariation;
  int32_t colourMode;  // non-zero: the region's alpha mask filled with the particle's colour
};
static_assert(sizeof(EmitterParams) == 120);

struct Particle {
  TextureRegion region;
  int32_t drawX, drawY;
  float x, y, vx, vy;
  float gravity, radial, tangential;
  float r, g, b, a;
  float dr, dg, db, da;
  float age, lifetime;
};

class ParticleEmitter {
 public:
  static constexpr int kMaxParticles = 500;
  // Lifetimes below this are raised to it (a lifetime of 0 would divide by 0).
  static constexpr float kMinLifetime = 1.0f / 1024;

  ParticleEmitter(ISurface& surface, const EmitterParams& params, const TextureRegion& region, int32_t anchorX,
                  int32_t anchorY);
  virtual ~ParticleEmitter() = default;

  virtual int Clear(int drop);
  virtual void MoveTo(float x, float y, int drag);
  virtual void ResetAge();
  virtual void Restart(float x, float y);
  virtual void Update(float dt);
  virtual void Draw();
  virtual EmitterParams& GetParams() { return params_; }
  virtual int GetLiveCount() const { return count_; }
  virtual float GetAge() const { return age_; }
  virtual uint8_t GetBlendMode() const { return blendMode_; }
  virtual int32_t GetUserValue() const { return userValue_; }
  virtual uint8_t SetBlendMode(uint8_t mode);
  virtual int32_t SetUserValue(int32_t value);

  const Particle& At(int i) const { return particles_[static_cast<size_t>(i)]; }
  float Carry() const { return carry_; }

 private:
  void MarkDirty(const Particle& p);
  void Spawn();
  void RemoveAt(int i);

  ISurface& surface_;
  TextureRegion region_;
  int32_t userValue_ = 0;
  int32_t anchorX_, anchorY_;
  EmitterParams params_;
  uint8_t blendMode_ = 1;
  float prevX_ = 0, prevY_ = 0, curX_ = 0, curY_ = 0;
  std::array<Particle, kMaxParticles> particles_{};
  int count_ = 0;
  float carry_ = 0;
  float age_ = -2;  // -2 stopped, -1 endless, >= 0 running
};

// A new emitter on a surface from a caller's parameter block; null when the
// block is shorter than EmitterParams. ISurface::CreateParticleEmitter checks
// the rest.
ParticleEmitter* NewParticleEmitter(ISurface& surface, const void* params, size_t length, const TextureRegion& region,
                                    int32_t anchorX, int32_t anchorY);
