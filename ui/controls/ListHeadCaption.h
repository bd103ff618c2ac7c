#pragma once
// The title painted on a list header item: outlined text (eight passes in the
// border colour, one in the text colour) on a paint surface. Every caption
// uses one font, 12 pixels high, made with the first caption and freed with
// the last.
#include <memory>

#include "ui/controls/uiBorderFontDraw.h"

class ListHeadCaption : public uiBorderFontDraw {
 public:
  ListHeadCaption();
  ~ListHeadCaption() override;

  // The font the live captions share (null while no caption exists or when
  // no font could be made).
  static std::shared_ptr<platform::PaintFont> SharedFont();
};
