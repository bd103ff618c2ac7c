#pragma once
// The blog's pictures: the screenshot folder, and the picture a post names,
// made one that the program's folder holds.
#include <string>

// BufferImage beside the program; in the user's state folder when the
// program's folder is not writable. Made when missing.
std::string ScreenshotFolder();

// The picture to post for a picture path. A relative path, one inside the
// program's folder and one in the screenshot folder are kept. Any other (a
// screenshot saved on the desktop) is copied into the screenshot folder
// first, which then holds that copy alone, and the copy is answered: the
// server is told the picture's place relative to the program's folder. The
// answer is empty when there is no picture or it cannot be copied (logged).
std::string PictureForPost(const std::string& path);
