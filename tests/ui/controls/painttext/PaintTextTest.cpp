// Painted text controls: the paint cycle and its key, the retired textures of
// resizes, the angle text's sizes and directions, the border text's outline,
// text cut at character boundaries, and the quad control's region rules.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/graphics/GraphicsApi.h"
#include "tests/support/ControlFixture.h"
#include "ui/controls/PaintSurface.h"
#include "ui/controls/uiAngleFontDraw.h"
#include "ui/controls/uiBorderFontDraw.h"
#include "ui/controls/uiPaintCtrl.h"
#include "ui/controls/uiQuadCtrl.h"

namespace {

// The helpers read pixels straight from the control's texture, so most tests can check a paint
// without rendering a frame. Tests that look at the window itself go through the host, which also
// shows whether a transparent pixel lets the ground through.
class PaintTextTest : public testing_support::ControlFixture {
 protected:
  // The control's face as painted: pixel (x, y) of its texture.
  static uint32_t Face(const uiPaintCtrl* c, int32_t x, int32_t y) {
    // Rows are strided by the texture's width, not the control's, so the lookup holds where the
    // two differ. The region's own x and y are not added: it must start at the texture's corner.
    const TextureRegion& r = c->GetPaintSurface()->Region();
    return GetTexturePixels(r.texture)[static_cast<size_t>(y) * GetTextureWidth(r.texture, 0) + x];
  }
  static int Count(const uiPaintCtrl* c, uint32_t colour) {
    int n = 0;
    for (int32_t y = 0; y < c->GetHeight(); ++y)
      for (int32_t x = 0; x < c->GetWidth(); ++x) n += Face(c, x, y) == colour;
    return n;
  }
  uiAngleFontDraw* MakeAngle() {
    auto* a = new uiAngleFontDraw;
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and only compile
    // in functions returning void.
    EXPECT_EQ(1, a->Create("angle", 10, 10, nullptr, 0));
    return Add(a, 20, 20);
  }
  uiBorderFontDraw* MakeBorder(int32_t w = 80, int32_t h = 24) {
    auto* b = new uiBorderFontDraw;
    EXPECT_EQ(1, b->Create("border", w, h, nullptr, 0));
    return Add(b, 20, 20);
  }
};

// What a background pixel holds after EndPaint: alpha 0 over a red, green and blue of 1 each. Real
// black (all 0) differs from it and so stays paintable.
constexpr uint32_t kTransparentKey = 0x00010101;

TEST_F(PaintTextTest, PaintCycleKeysTheBackgroundAndShowsOnlyAfterPainting) {
  auto* p = new uiPaintCtrl;
  ASSERT_EQ(1, p->Create("paint", 30, 20, nullptr, 0));
  Add(p, 10, 10);
  const TextureRegion& r = p->GetPaintSurface()->Region();
  ASSERT_NE(0u, r.texture);
  EXPECT_EQ(0, r.alpha);  // nothing drawn until painted
  host.Render();
  EXPECT_EQ(SceneHost::kGround, host.PixelAt(15, 15));

  // BeginPaint fills the face with the key, and EndPaint walks the result: pixels still holding
  // the key become transparent, the others get full alpha. Drawing therefore has to happen between
  // the two calls and need not care about alpha.
  p->BeginPaint(kPaintKey, 255);
  // One pixel painted red, without alpha, as text would leave it.
  GetTexturePixels(r.texture)[0] = 0x00FF0000;
  p->EndPaint(kPaintKey, 255);
  EXPECT_EQ(kTransparentKey, Face(p, 5, 5));
  EXPECT_EQ(0xFFFF0000u, Face(p, 0, 0));  // alpha restored to opaque
  host.Render();
  // The control sits at (10, 10), so window pixel (15, 15) is face pixel (5, 5), keyed out, and
  // (10, 10) is the red face pixel (0, 0).
  EXPECT_EQ(SceneHost::kGround, host.PixelAt(15, 15));
  EXPECT_EQ(0xFFFF0000u, host.PixelAt(10, 10));
}

TEST_F(PaintTextTest, PaintBeforeTheFirstResizeChangesNothing) {
  // Never created or sized, so there is no texture to paint on. Both calls still answer 1, and the
  // canvas must stay detached rather than point at nothing.
  uiPaintCtrl p;
  EXPECT_EQ(0u, p.GetPaintSurface()->Region().texture);
  EXPECT_EQ(1, p.BeginPaint(kPaintKey, 255));
  EXPECT_EQ(1, p.EndPaint(kPaintKey, 255));
  EXPECT_FALSE(p.GetPaintCanvas()->IsAttached());
}

// A resize that replaces the texture retires the old one instead of destroying it, and the next
// such resize destroys it. So at most one retired texture is expected at each check here.
TEST_F(PaintTextTest, SecondResizeDestroysTheFirstRetiredTexture) {
  auto* p = new uiPaintCtrl;
  ASSERT_EQ(1, p->Create("paint", 10, 10, nullptr, 0));
  Add(p, 0, 0);
  PaintSurface* s = p->GetPaintSurface();
  const uint32_t first = s->Region().texture;
  // The fill is green while the key given to EndPaint is another colour, so nothing is keyed out
  // and the whole face stays opaque green. That makes the old face recognisable after the resize.
  p->BeginPaint(0xFF00FF00, 255);
  p->EndPaint(kPaintKey, 255);

  p->SetSize(20, 12);
  const uint32_t second = s->Region().texture;
  EXPECT_EQ(std::vector<uint32_t>{first}, s->Retired());
  EXPECT_NE(nullptr, LookupTexture(first));
  EXPECT_EQ(0xFF00FF00u, Face(p, 9, 9));  // the old face is kept until repainted
  EXPECT_EQ(20, s->Region().w);

  // This must not count as a resize: a new texture here would retire the second one early and
  // change both lists checked below.
  p->SetSize(20, 12);  // the same size: no new texture
  EXPECT_EQ(second, s->Region().texture);

  p->SetSize(25, 14);
  EXPECT_EQ(nullptr, LookupTexture(first));
  EXPECT_EQ(std::vector<uint32_t>{second}, s->Retired());
  EXPECT_NE(nullptr, LookupTexture(second));

  // The ids are copied while the control lives. After the removal and the frame below, neither the
  // control nor its surface may be asked.
  const uint32_t third = s->Region().texture;
  host.Root()->RemoveChild(p, 1);
  host.Render();  // deferred frees run with the frame
  EXPECT_EQ(nullptr, LookupTexture(second));
  EXPECT_EQ(nullptr, LookupTexture(third));
}

TEST_F(PaintTextTest, AngleTextSizesItselfInEachDirection) {
  auto* a = MakeAngle();
  const TextMetrics tm{14, 0, 0, 7, 14, 500};
  // The length counts bytes, not characters: 3 x 7 = 21 pixels. Directions 0 and 2 give a face 14
  // wide and 21 high, 1 and 3 one of 21 by 14.
  const int32_t textWidth = 3 * tm.tmAveCharWidth;  // "A中" is three bytes
  struct Case {
    int32_t direction, w, h;
  };
  const Case cases[] = {{0, 14, textWidth}, {1, textWidth, 14}, {2, 14, textWidth}, {3, textWidth, 14}};
  a->SetTextColor(0xFFFFFF00);
  a->SetText("A中");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    // The text is set once, before the loop, so these checks show that a change of direction alone
    // resizes and repaints the face.
    a->SetDirection(c.direction);
    EXPECT_EQ(c.w, a->GetWidth());
    EXPECT_EQ(c.h, a->GetHeight());
    EXPECT_GT(Count(a, 0xFFFFFF00), 10);
    // The two counts must fill the face exactly: glyph edges are not blended, since a mixed colour
    // would be neither text nor key.
    EXPECT_EQ(a->GetWidth() * a->GetHeight(), Count(a, 0xFFFFFF00) + Count(a, kTransparentKey));
  }
}

TEST_F(PaintTextTest, AngleDirectionOutsideTheFourIsANoOp) {
  auto* a = MakeAngle();
  a->SetText("AB");
  a->SetDirection(2);
  const int32_t w = a->GetWidth(), h = a->GetHeight();
  const uint32_t texture = a->GetPaintSurface()->Region().texture;
  const int lit = Count(a, 0xFFFFFFFF);
  for (int32_t bad : {4, -1}) {
    // A refused direction answers 2, the direction still in force. The unchanged texture id and
    // pixel count show that the face was not rebuilt either.
    EXPECT_EQ(2, a->SetDirection(bad));
    EXPECT_EQ(2, a->GetDirection());
    EXPECT_EQ(w, a->GetWidth());
    EXPECT_EQ(h, a->GetHeight());
    EXPECT_EQ(texture, a->GetPaintSurface()->Region().texture);
    EXPECT_EQ(lit, Count(a, 0xFFFFFFFF));
  }
}

TEST_F(PaintTextTest, AngleEmptyTextKeepsTheLengthAndShowsNothing) {
  auto* a = MakeAngle();
  a->SetDirection(1);
  a->SetText("ABCD");
  // Four bytes of 7 pixels each. The checks after the empty text depend on this length, hence the
  // ASSERT.
  ASSERT_EQ(28, a->GetWidth());
  a->SetText("");
  EXPECT_EQ(28, a->GetWidth());  // a width of 0 is not applied
  EXPECT_EQ(14, a->GetHeight());
  // The size stays but the face is still repainted; otherwise the glyphs of the earlier text would
  // remain visible.
  EXPECT_EQ(28 * 14, Count(a, kTransparentKey));
}

TEST_F(PaintTextTest, TextColourAlphaIsIgnoredAndTheKeyColourIsInvisible) {
  auto* a = MakeAngle();
  a->SetDirection(1);
  a->SetTextColor(0x0000FF00);  // alpha 0
  a->SetText("HH");
  EXPECT_GT(Count(a, 0xFF00FF00), 10);
  // Setting the colour repaints without a new SetText. The alpha of 0x80 does not save the text:
  // only red, green and blue are compared with the key, so every glyph pixel is keyed out with the
  // background.
  a->SetTextColor(0x80010101);  // the key's red, green and blue
  EXPECT_EQ(a->GetWidth() * a->GetHeight(), Count(a, kTransparentKey));
}

TEST_F(PaintTextTest, TextIsCutAtACharacterBoundary) {
  // Rows: the text, and what each control keeps (29 and 255 bytes).
  struct Case {
    std::string text;
    size_t angleKeeps, borderKeeps;
  };
  const std::string zh = "中";
  // A "中" is two bytes here and is kept whole or dropped whole. 27 letters and one make 29 bytes
  // and fit the angle text; 28 letters and one make 30, and a cut at 29 would split the character,
  // so 28 remain. The rows of 253 and 254 letters do the same at the border text's 255.
  const Case cases[] = {
      {std::string(29, 'A'), 29, 29},
      {std::string(30, 'A'), 29, 30},
      {std::string(27, 'A') + zh, 29, 29},
      {std::string(28, 'A') + zh, 28, 30},
      {std::string(255, 'A'), 29, 255},
      {std::string(256, 'A'), 29, 255},
      {std::string(253, 'A') + zh, 29, 255},
      {std::string(254, 'A') + zh, 29, 254},
      {std::string(1023, 'A'), 29, 255},
  };
  auto* a = MakeAngle();
  auto* b = MakeBorder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    a->SetText(c.text.c_str());
    b->SetText(c.text.c_str(), uiBorderFontDraw::kDefaultFormat, 0, 0);
    EXPECT_EQ(c.text.substr(0, c.angleKeeps), a->GetText());
    EXPECT_EQ(c.text.substr(0, c.borderKeeps), b->GetText());
  }
  // Null is taken as empty text and replaces the long text of the last row.
  a->SetText(nullptr);
  EXPECT_STREQ("", a->GetText());
}

TEST_F(PaintTextTest, BorderOutlinesTheGlyphsByOnePixel) {
  auto* b = MakeBorder(60, 24);
  b->SetColors(0x00FFFFFF, 0x00FF0000);  // alpha of both ignored
  b->SetText("Hi中", uiBorderFontDraw::kDefaultFormat, 4, 0);
  const uint32_t text = 0xFFFFFFFF, border = 0xFFFF0000;
  ASSERT_GT(Count(b, text), 10);
  // Every pixel next to (or on a diagonal of) a text pixel is border or text,
  // and every border pixel has such a text neighbour: exactly one pixel round.
  const int32_t w = b->GetWidth(), h = b->GetHeight();
  // Points outside the face count as no text, which also keeps Face from reading beyond the
  // texture when a neighbour of an edge pixel is asked for.
  auto isText = [&](int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < w && y < h && Face(b, x, y) == text; };
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      bool nearText = false;
      // Looks at the eight neighbours; (dx || dy) leaves out the pixel itself.
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) nearText |= (dx || dy) && isText(x + dx, y + dy);
      const uint32_t v = Face(b, x, y);
      // Text wins over the outline: a glyph pixel beside another glyph pixel stays in the text
      // colour.
      if (v == text) continue;
      ASSERT_EQ(nearText ? border : kTransparentKey, v) << x << "," << y;
    }
}

TEST_F(PaintTextTest, BorderDefaultsShowNoOutlineAndEmptyTextIsTransparent) {
  auto* b = MakeBorder();
  b->SetText("Hi", uiBorderFontDraw::kDefaultFormat, 0, 0);
  EXPECT_GT(Count(b, 0xFFFFFFFF), 5);
  // With the default colours each pixel is white text or key, so no third colour for an outline
  // may appear.
  EXPECT_EQ(b->GetWidth() * b->GetHeight(), Count(b, 0xFFFFFFFF) + Count(b, kTransparentKey));
  b->SetText("", uiBorderFontDraw::kDefaultFormat, 0, 0);
  EXPECT_EQ(b->GetWidth() * b->GetHeight(), Count(b, kTransparentKey));
  // A resize repaints the text over the new size.
  b->SetText("Hi", uiBorderFontDraw::kDefaultFormat, 0, 0);
  b->SetSize(100, 30);
  // The counts run over the new size, so the sum reaches 3000 only if the added area was keyed as
  // well.
  EXPECT_EQ(100 * 30, Count(b, 0xFFFFFFFF) + Count(b, kTransparentKey));
  EXPECT_GT(Count(b, 0xFFFFFFFF), 5);
}

TEST_F(PaintTextTest, QuadRegionRules) {
  const uint32_t texture = CreateTexture(16, 16, 0xFF0000FF);
  ASSERT_NE(0u, texture);
  auto* q = new uiQuadCtrl;
  ASSERT_EQ(1, q->Create("quad", 40, 30, nullptr, 0));
  Add(q, 50, 50);
  struct Case {
    int32_t x, y, w, h;
    int answer;
  };
  // A region needs x and y of at least 0 and a width and height of at least 1. The last row is
  // accepted, so the quad and the control are left at 8 x 6 for the checks after the loop.
  const Case cases[] = {
      {0, 0, 1, 1, 1}, {-1, 0, 1, 1, 0}, {0, -1, 1, 1, 0}, {0, 0, 0, 1, 0}, {0, 0, 1, 0, 0}, {2, 3, 8, 6, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
    // Taken before each call, because a refused region must leave the quad of the last accepted
    // row as it was.
    const TextureRegion before = q->GetQuad();
    EXPECT_EQ(c.answer, q->SetQuad(texture, c.x, c.y, c.w, c.h, 255));
    if (c.answer) {
      EXPECT_EQ(c.w, q->GetQuad().w);
      EXPECT_EQ(c.w, q->GetWidth());
      EXPECT_EQ(c.h, q->GetHeight());
    } else {
      EXPECT_EQ(before.w, q->GetQuad().w);
      EXPECT_EQ(before.x, q->GetQuad().x);
    }
  }
  host.Render();
  EXPECT_EQ(0xFF0000FFu, host.PixelAt(50, 50));
  // Texture 0 (or no region) clears the quad and keeps the size.
  EXPECT_EQ(1, q->SetQuad(0, -5, -5, 0, 0, 255));
  EXPECT_EQ(0u, q->GetQuad().texture);
  EXPECT_EQ(8, q->GetWidth());
  EXPECT_EQ(1, q->SetQuad(nullptr));
  host.Render();
  EXPECT_EQ(SceneHost::kGround, host.PixelAt(50, 50));
  // The test made the texture and frees it itself, after the quad has let go of it.
  DestroyTexture(texture);
}

}  // namespace
