/*
 * Carries a table client's UI traffic to a real control library loaded into an offscreen scene.
 * Open has to succeed before anything is drawn: it opens the scene, loads the layout section under
 * the scene's root and runs one frame, and Close takes this down again. A command is recorded
 * through FakeHost while recording is on and then executed by the library, whose result goes back
 * to the caller. Lookups also go through the library and come back null or empty while none is
 * loaded.
 */
#include "tests/table/client/panels/LayoutTableHost.h"

#include <cstring>
#include <sstream>

#include "engine/EngineStartup.h"
#include "engine/SoundModule.h"
#include "platform/AudioLibrary.h"
#include "platform/DynamicLibrary.h"
#include "ui/binding/BinderDump.h"
#include "ui/binding/game/GameControlLibrary.h"
#include "ui/controls/DataNames.h"

namespace {
constexpr uint32_t kLayoutCommand = 15;
}

LayoutTableHost::LayoutTableHost() = default;

LayoutTableHost::~LayoutTableHost() { Close(); }

// Each failure stores its message in error_ and yields false through the comma expression, so
// Error() tells which step stopped.
bool LayoutTableHost::Open(const std::string& wavPath)
{
    scene_.SetAudioDevice(wavPath.empty() ? "null" : "wavstep:" + wavPath);
    if (!scene_.Open(kWidth, kHeight))
        return error_ = scene_.Error(), false;
    library_.reset(CreateGameControlLibrary());
    if (!library_ || library_->Load(kLayoutFile, "KW_GAME_VIEW", scene_.Root()) != 1)
        return error_ = "the game view section did not load", false;
    areaParent = scene_.Root();
    scene_.RunFrames(1);
    return true;
}

// Runs again from the destructor after an explicit Close, hence the null check before Unload.
void LayoutTableHost::Close()
{
    // The tile widgets and their pools hold images of the window's
    // resources: they go before the window.
    if (library_)
        library_->Unload();
    library_.reset();
    DropAreas();
    scene_.Close();
}

int LayoutTableHost::SendModuleMessage(const char* module, uint32_t code, void* record, size_t size)
{
    if (recording) {
        FakeHost::SendModuleMessage(module, code, record, size);
        // Recording goes first and may mark the query as answered; the cleared flag leaves the
        // reply to the control that executes the same record next. The size check guards the cast.
        if (code == kUiGetPlayerTiles && size == sizeof(UiPlayerTilesQuery))
            static_cast<UiPlayerTilesQuery*>(record)->answered = 0;   // the control answers
    }
    return Execute(code, record, size);
}

int LayoutTableHost::Execute(uint32_t code, void* record, size_t size)
{
    return library_ ? library_->Command(code, record, static_cast<int32_t>(size)) : -1;
}

bool LayoutTableHost::LayoutControl(const char* module, const char* keyword)
{
    if (recording)
        FakeHost::LayoutControl(module, keyword);
    // The zeroed buffer and the copy of at most one byte less than its size keep the record
    // terminated; a longer keyword is cut.
    char record[kUiKeywordSize] = {};
    std::strncpy(record, keyword, sizeof record - 1);
    return library_ && library_->Command(kLayoutCommand, record, sizeof record) == 0;
}

GUI* LayoutTableHost::FindControl(const char*, const char* keyword)
{
    return library_ ? library_->FindControl(keyword) : nullptr;
}

bool LayoutTableHost::PlayEffect(const char* sound, int volume, int pan, float frequency, bool loop)
{
    if (!scene_.Root() || !scene_.Root()->PlayEffect(sound, volume, pan, frequency, loop ? 1 : 0))
        return false;
    // Noted only after the scene accepted the sound, so effects lists no sound that failed to
    // start.
    if (recording)
        effects.push_back(sound);
    return true;
}

PlayerMahUI* LayoutTableHost::Area(const std::string& keyword)
{
    GUI* control = Control(keyword);
    // The class check comes before the cast, so a keyword that names another kind of control gives
    // null.
    return control && control->IsKindOf(&PlayerMahUI::kRuntimeClass) ? static_cast<PlayerMahUI*>(control) : nullptr;
}

bool LayoutTableHost::HasArea(int view) const { return Control("KW_PLAYER_MAH_" + std::to_string(view)) != nullptr; }

GUI* LayoutTableHost::Control(const std::string& keyword) const
{
    return library_ ? library_->FindControl(keyword.c_str()) : nullptr;
}

bool LayoutTableHost::IsShown(const std::string& keyword) const
{
    GUI* control = Control(keyword);
    return control && control->IsVisible();
}

std::string LayoutTableHost::Dump() const { return library_ ? DumpBinderTree(library_->GetRootBinder()) : ""; }

std::string LayoutTableHost::DumpLine(const std::string& keyword) const
{
    std::istringstream in(Dump());
    std::string line, depth, key;
    // Compares the whole second word of a line, so KW_X does not match KW_X_1.
    while (std::getline(in, line)) {
        std::istringstream words(line);
        if (words >> depth >> key && key == keyword)
            return line;
    }
    return {};
}

bool LayoutTableHost::SavePng(const std::string& path)
{
    // One frame is run first so that the picture includes changes made since the last one.
    scene_.RunFrames(1);
    return scene_.SavePng(path);
}

void LayoutTableHost::AdvanceAudio(uint32_t milliseconds)
{
    platform::LibraryHandle lib = platform::LoadLibrary(kDefaultSoundLibrary, GetBaseDir());
    if (!lib)
        return;
    if (auto update = reinterpret_cast<VmAudioUpdateFn>(platform::FindLibraryFunction(lib, "VmAudio_Update")))
        update(milliseconds);
    // Balances the LoadLibrary above, whether or not the update function was found.
    platform::FreeLibrary(lib);
}
