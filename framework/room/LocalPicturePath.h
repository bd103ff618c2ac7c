#pragma once
// Picture paths that come from the server (face frames) name files beside
// the executable. Only a relative path that stays inside the executable's
// folder is loaded: no absolute path, no ".." part, no drive letter and no
// URL scheme.
#include <string_view>

bool IsLocalPicturePath(std::string_view path);
