#pragma once

#include <cstdint>
#include <deque>

#include "engine/gui/GUI.h"

// A control that shows and hides itself with effects precomputed into
// queues when they start: a move between its layout position and an end
// point (one point per frame), a fade of its whole subtree (one alpha per
// frame) and a reveal that grows or shrinks a clipping rectangle from one of
// nine anchors (one size per drawn frame). The end of every effect is sent
// as 1533 (wparam the shown flag it ended with, lparam 0).
//
// Its three stepped moves and the parabolic one round their steps so that a
// glide ends exactly on its target (SteppedMove.h).
class GUIEx : public GUI {
public:
    static const RuntimeClass kRuntimeClass;
    static constexpr std::uint32_t kNotifyEffectEnd = 1533;

    // Anchors of the reveal (RangType): where the rectangle grows from.
    enum Anchor : std::int32_t {
        kTopLeft = 1, kLeft = 2, kBottomLeft = 3, kBottom = 4, kBottomRight = 5,
        kCentre = 6, kTopRight = 7, kTop = 8, kCentreToo = 9,
    };

    GUIEx() = default;
    ~GUIEx() override;
    const RuntimeClass* GetRuntimeClass() const override;

    int MoveTo(std::int32_t x, std::int32_t y, std::int32_t steps, int keep) override;
    int MoveToAccel(std::int32_t x, std::int32_t y, std::int32_t steps, int keep) override;
    int MoveToDecel(std::int32_t x, std::int32_t y, std::int32_t steps, int keep) override;
    int OnCreate(std::int32_t width, std::int32_t height) override;
    int OnTick(float elapsed) override;
    int OnDraw(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override;

    // 77-89.
    virtual int MoveParabolic(std::int32_t x, std::int32_t y, std::int32_t count, int keep);
    // A thrown arc: relative steps shrinking from (bx + (n-1) vx, ...) with a
    // matching fade-in, where (vx, vy) is length along angle (radians).
    virtual int MoveArc(std::int32_t bx, std::int32_t by, std::int32_t n, float length, float angle,
                        std::int32_t ignored);
    virtual int SetEffect(int move, int fade, std::int32_t rangType, std::int32_t endX, std::int32_t endY,
                          std::int32_t fadeInFrame, std::int32_t fadeOutFrame);
    // 1 when an effect started or the visibility was set, 0 when nothing had
    // to change (hiding a hidden control, or the last effect already aims
    // there).
    virtual int ShowEffect(int show, int immediate);
    virtual int PlayEffect(int show, int move, int fade, std::int32_t rangType, std::int32_t x, std::int32_t y,
                           std::int32_t frames);
    virtual int SetFullSize(std::int32_t width, std::int32_t height);
    virtual int Reserved(std::intptr_t a, std::intptr_t b);
    virtual int SetRangeSteps(std::int32_t widthStep, std::int32_t heightStep, std::int32_t count, int grow);
    virtual int IsEffectRunning() const;
    virtual int GetShownTarget() const;
    virtual int StopEffect();
    virtual int RunEffect(int move, int fade, std::int32_t rangType, std::int32_t x, std::int32_t y,
                          std::int32_t frames, int show);
    // The alpha of every bound animation frame and text colour in gui's
    // subtree (gui included).
    virtual void SetAlphaTree(std::int32_t alpha, GUI* gui);

    // Read-only views of the queues and settings, for tests and the gallery.
    const std::deque<std::uint8_t>& AlphaQueue() const { return alphas_; }
    const std::deque<GuiPoint>& PointQueue() const { return points_; }
    const std::deque<GuiPoint>& SizeQueue() const { return sizes_; }
    GuiPoint GetEndPoint() const { return {endX_, endY_}; }
    GuiPoint GetFullSize() const { return {fullWidth_, fullHeight_}; }

private:
    static bool IsReveal(std::int32_t rangType) { return rangType >= kTopLeft && rangType <= kCentreToo; }
    // Where a reveal rectangle of (cw, ch) lies inside the full size.
    GuiPoint RevealOffset(std::int32_t cw, std::int32_t ch) const;
    void QueueMove(std::int32_t x, std::int32_t y, std::int32_t frames);
    void QueueFade(std::int32_t frames, int show);
    void QueueReveal(std::int32_t frames, int show);
    void EndEffect();

    std::deque<std::uint8_t> alphas_;
    std::deque<GuiPoint> points_;
    std::deque<GuiPoint> sizes_;
    std::int32_t move_ = 0;
    std::int32_t fade_ = 0;
    std::int32_t rangType_ = 0;
    std::int32_t endX_ = 0, endY_ = 0;
    std::int32_t fadeInFrame_ = 0, fadeOutFrame_ = 0;
    std::int32_t active_ = 0;
    std::int32_t shown_ = 0;
    std::int32_t fullWidth_ = 0, fullHeight_ = 0;
};
