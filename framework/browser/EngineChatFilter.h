#pragma once
// The chat page's content filter: every load blocked, then the page itself
// (a blank one, or the emotion folder's address) and the folder's pictures
// "NN.gif" let through.
#include <string>

typedef struct _WebKitUserContentFilter WebKitUserContentFilter;

// The rule list (JSON) for the folder (empty: nothing but a blank page).
std::string ChatFilterRules(const std::string& emotionFolder);

// The rules compiled, or null (logged) when they cannot be. They are
// compiled in a folder of their own under the first usable temporary
// folder ($TMPDIR, /tmp, then the user's runtime folder), removed as soon
// as the engine has read them: nothing is left behind, whatever ends the
// program.
WebKitUserContentFilter* CompileChatFilter(const std::string& emotionFolder);
