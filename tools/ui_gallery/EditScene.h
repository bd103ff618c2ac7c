#pragma once
// The "edit" scene's layout, shared with its probes: an edit holding text
// with a selection and the focus, a password field, and the blog editor in
// both layouts.
#include <cstdint>

namespace edit_scene {

constexpr int32_t kWidth = 620, kHeight = 720;
constexpr int32_t kEditX = 20, kEditY = 16, kEditW = 240;
constexpr int32_t kPasswordX = 300, kPasswordY = 16;
constexpr int32_t kSelectFrom = 3, kSelectTo = 8;  // the caret sits at kSelectTo
constexpr int32_t kSmallBlogX = 20, kSmallBlogY = 60;
constexpr int32_t kLargeBlogX = 20, kLargeBlogY = 290;

}  // namespace edit_scene
