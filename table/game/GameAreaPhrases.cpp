// Quick phrases: the list from SpeakList.xml, the menu opened by the
// SpeakMenu button, sending a chosen phrase (1031) and showing a received
// one (voice, chat line and speech bubble).
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "platform/FileSystem.h"
#include "table/game/GameAreaGui.h"
#include "table/game/GameAreaServices.h"
#include "table/game/SpeakList.h"
#include "table/game/ViewRecords.h"
#include "table/game/uiEmoteView.h"
#include "ui/controls/DataNames.h"

namespace {
// Milliseconds of quiet after a sent phrase. TogglePhraseMenu tests with <=, so exactly 3000 ms
// still blocks and 3001 ms lets the menu react again.
constexpr uint32_t kPhraseCooldown = 3000;
// Added to the side panel's Y to get the menu's top, before the own hand can push it further up.
constexpr int32_t kMenuBelowPanel = 176;
constexpr uint32_t kPhraseLineColour = 0xFFF7EB82;
}  // namespace

int GameAreaGui::LoadSpeakList() { return LoadSpeakListFrom(ResolvePath(kSpeakListFile)); }

// Returns 1 once the file is parsed, 0 without a menu or when the file can't be read. The menu is
// emptied before the file is opened, so a failed load leaves it empty rather than holding the
// former phrases.
int GameAreaGui::LoadSpeakListFrom(const std::string& path)
{
    if (phraseMenu_ == nullptr)
        return 0;
    phraseMenu_->Clear();
    std::ifstream in(platform::ToDiskPath(path), std::ios::binary);
    std::ostringstream text;
    // Copying through rdbuf leaves the state of in alone, so the test below sees whether the open
    // worked. An empty file passes that test and reaches the parser as an empty string.
    text << in.rdbuf();
    std::vector<SpeakListPhrase> phrases;
    if (!in || !ParseSpeakList(text.str(), &phrases)) {
        WriteLog(kLogToFile, "GameArea => %s does not read as XML; no quick phrases", path.c_str());
        return 0;
    }
    for (size_t index = 0; index < phrases.size(); ++index) {
        const PhraseRecord& record = phrases[index].record;
        // A cmdid that differs from its place is logged but the phrase is still added, because
        // dropping it would shift the places of those after it.
        if (!phrases[index].idMatchesPlace)
            WriteLog(kLogToFile, "GameArea => %s: phrase %d has cmdid %d", path.c_str(), static_cast<int>(index),
                     record.cmdid);
        phraseMenu_->AddPhrase(record);
    }
    return 1;
}

int GameAreaGui::TogglePhraseMenu()
{
    if (phraseMenu_ == nullptr || services_ == nullptr)
        return 0;
    // A lastPhraseTime_ of 0 means no phrase has been sent yet. A phrase sent at tick 5000 blocks
    // the button up to and including 8000, for closing the menu as well as for opening it.
    if (lastPhraseTime_ != 0 && services_->TickCount() - lastPhraseTime_ <= kPhraseCooldown)
        return 0;
    if (!phraseMenu_->IsVisible()) {
        phraseMenu_->Show(1);
        phraseMenu_->BringToFront();
        if (variousPanel_ != nullptr) {
            // Beside the side panel, and never over the own hand's tiles.
            int32_t y = variousPanel_->GetY() + kMenuBelowPanel;
            // The lower limit is the hand's top less the menu's height. With the panel at Y 300
            // the menu wants 476; a hand at 600 and a menu 200 high move it up to 400. A hand
            // without height sets no limit.
            if (GUI* hand = Find("KW_PLAYER_MAH_1"); hand != nullptr && hand->GetHeight() > 0)
                y = std::min(y, hand->GetY() - phraseMenu_->GetHeight());
            // Its crop area and scroll bar reach past its own width.
            int32_t width = phraseMenu_->GetWidth();
            // The walk starts from null and ends at null. In a menu 100 wide, a child at X 95 that
            // is 20 wide raises the width to 115.
            for (GUI* part = phraseMenu_->GetNextChild(nullptr); part != nullptr; part = phraseMenu_->GetNextChild(part))
                width = std::max(width, part->GetX() + part->GetWidth());
            phraseMenu_->SetPos(variousPanel_->GetX() - width, y);
        }
        phraseMenu_->BringToFront();
    } else {
        phraseMenu_->Show(0);
    }
    return 1;
}

// Type 0 closes the menu and type 2 sends value as the phrase id; other types do nothing. The
// result is 0 on every path, so it says nothing about the sending.
int GameAreaGui::OnPhraseMenuNotify(int32_t type, int32_t value)
{
    if (type == 0) {
        if (phraseMenu_ != nullptr)
            phraseMenu_->Show(0);
    } else if (type == 2) {
        const auto own = GetOwnPlayer();
        if (!own)
            return 0;
        SendQuickPhrase(value, own->male ? 1 : 0);
        if (services_ != nullptr)
            lastPhraseTime_ = services_->TickCount();
    }
    return 0;
}

// Returns 1 when the host's send reports 0, and 0 without an own player, without a host or when
// the send fails.
int GameAreaGui::SendQuickPhrase(int32_t phraseId, int32_t male)
{
    const auto own = GetOwnPlayer();
    if (!own || host_ == nullptr)
        return 0;
    // The record goes out as its bytes lie in memory and OnQuickPhrase copies them back the same
    // way, so the field order and size of QuickPhraseRecord are the message format.
    const QuickPhraseRecord record{phraseId, male, OwnSeatOrZero()};
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    return host_->SendGameData(kViewQuickPhrase, {bytes, sizeof record}) == 0 ? 1 : 0;
}

int GameAreaGui::OnQuickPhrase(const uint8_t* data, size_t size)
{
    // The exact size is required because the copy below reads sizeof record bytes from data
    // whatever size says.
    if (size != sizeof(QuickPhraseRecord)) {
        WriteLog(kLogToFile, "GameArea => 1031: a record of %zu bytes; dropped", size);
        return 0;
    }
    QuickPhraseRecord record;
    std::memcpy(&record, data, sizeof record);
    // Ids outside the list (a negative one too) play and show nothing.
    std::string sound, contents;
    // Without a menu there is no list to check against; the texts then stay empty and nothing is
    // played or shown.
    if (phraseMenu_ != nullptr &&
        (record.phraseId < 0 || static_cast<size_t>(record.phraseId) >= phraseMenu_->Count())) {
        WriteLog(kLogToFile, "GameArea => 1031: phrase %d is not in the list of %zu; ignored", record.phraseId,
                 phraseMenu_->Count());
        return 1;
    }
    if (phraseMenu_ != nullptr) {
        phraseMenu_->GetPhraseSound(sound, record.phraseId, record.male);
        phraseMenu_->GetPhraseContents(contents, record.phraseId);
        if (!sound.empty())
            PlayEffect(sound.c_str(), phraseMenu_->GetPhraseVolume(record.phraseId, record.male), 0, 1.0f, 0);
    }
    const auto speaker = FindPlayerAtSeat(static_cast<int16_t>(record.seat));
    // A speaker named A and a phrase B give "A说:B". With nobody found at the seat the phrase
    // stands alone, and an empty phrase leaves the line empty so that none is printed.
    const std::string chat = speaker && !contents.empty() ? speaker->name + "说:" + contents : contents;
    // A bubble needs a seat from 0 to 3; a phrase from another seat still gets its chat line.
    if (!contents.empty() && record.seat >= 0 && record.seat <= 3)
        ShowPhraseBubble(ToViewSeat(record.seat), contents);
    if (!chat.empty())
        PrintChat(chat, kPhraseLineColour);
    return 1;
}
