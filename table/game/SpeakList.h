#pragma once
// The quick-phrase list (SpeakList.xml): one <movie> element per phrase
// below the root, with its id, name, text, the two voices and their volumes.
#include <string>
#include <vector>

#include "table/game/uiEmote.h"

struct SpeakListPhrase {
    PhraseRecord record;
    bool idMatchesPlace = true;  // receivers find a phrase by its place in the list
};

// Reads the list's text (GBK, up to its first zero byte); false when it does
// not read as XML with a root element (nothing is added then).
bool ParseSpeakList(const std::string& text, std::vector<SpeakListPhrase>* phrases);
