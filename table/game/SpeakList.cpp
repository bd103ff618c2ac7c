/*
 * Parses phrase XML into records and appends them to the caller's vector in document order. A
 * missing attribute becomes an empty string or 0 instead of an error, so a sparse element still
 * yields a phrase.
 */
#include "table/game/SpeakList.h"

#include <tinyxml.h>

#include <cstdlib>

namespace {

std::string SpeakAttribute(const TiXmlElement* e, const char* name)
{
    const char* value = e->Attribute(name);
    return value != nullptr ? value : "";
}

int32_t SpeakNumber(const TiXmlElement* e, const char* name)
{
    const char* value = e->Attribute(name);
    // strtol stops at the first character that is not a digit: "80%" gives 80, and "abc" gives 0.
    return value != nullptr ? static_cast<int32_t>(std::strtol(value, nullptr, 10)) : 0;
}

}  // namespace

bool ParseSpeakList(const std::string& text, std::vector<SpeakListPhrase>* phrases)
{
    TiXmlDocument doc;
    doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    const TiXmlElement* root = doc.RootElement();
    if (doc.Error() || root == nullptr)
        return false;
    int32_t index = 0;
    for (const TiXmlElement* movie = root->FirstChildElement("movie"); movie != nullptr;
         movie = movie->NextSiblingElement("movie"), ++index) {
        SpeakListPhrase phrase;
        PhraseRecord& record = phrase.record;
        record.cmdid = SpeakNumber(movie, "cmdid");
        record.name = SpeakAttribute(movie, "name");
        record.contents = SpeakAttribute(movie, "contents");
        record.speakm = SpeakAttribute(movie, "speakm");
        record.speakw = SpeakAttribute(movie, "speakw");
        record.mvol = SpeakNumber(movie, "mvol");
        record.wvol = SpeakNumber(movie, "wvol");
        // The index counts movie elements from 0. With ids 0 and 2, the second phrase has place 1,
        // so it is kept but flagged false.
        phrase.idMatchesPlace = record.cmdid == index;
        phrases->push_back(std::move(phrase));
    }
    return true;
}
