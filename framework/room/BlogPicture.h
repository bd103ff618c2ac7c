#pragma once
// The blog's pictures: the screenshot folder, and the picture a post names,
// made one that the program's folder holds.
#include <cstddef>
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

// The picture's path a post names, whole. The post's record holds at most
// recordBytes - 1 bytes of it (cut on a character boundary), so a longer
// path the editor was opened with arrives cut: when the posted path fills
// the record and starts the opened one, the opened one is answered. A cut
// path that cannot be made whole is logged as such and answered empty.
std::string WholePicturePath(const std::string& posted, const std::string& opened, size_t recordBytes);
