/*
 * Runs the start-up steps in a fixed order: version lines to the log, the loading picture, the
 * game's resources, then the framework's own resource set. A failed attach ends the sequence with
 * 0 before any framework resource is loaded; otherwise the loader's result is the answer.
 */
#include "framework/FrameworkApp.h"

#include <string>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "engine/Settings.h"
#include "engine/resources/IniFile.h"
#include "framework/GameCallbacks.h"
#include "framework/ResourceSource.h"

namespace {

constexpr const char kFrameworkVersion[] = "1.05.0307.00";
constexpr const char kFrameworkProtocolVersion[] = "1.05.0224.00";

} // namespace

int FrameworkApp::OnInit()
{
    WriteLog(kLogToFile, "==外框架版本====================");
    WriteLog(kLogToFile, "FrameworkVersion: %s", kFrameworkVersion);
    WriteLog(kLogToFile, "FrameworkProcotolVersion: %s", kFrameworkProtocolVersion);
    WriteLog(kLogToFile, "================================");

    // The layout may be null, so the default picture path is given twice.
    const char* bitmap = layout_ != nullptr ? layout_->GetString("LOADWND", "RESLOADING", "Res\\Loading.bmp")
                                            : "Res\\Loading.bmp";
    loading_.Show(bitmap);

    if (callbacks_ == nullptr || !callbacks_->AttachUserResources()) {
        WriteLog(kLogToFile, "Can't attach user resources!");
        return 0;
    }
    // These defaults hold when no ini object can be made or the settings file does not load, and
    // they are also the fallback for a missing key.
    std::string dataFrom = "Framework.xml";
    std::string resFrom = "resource\\Framework.xml";
    if (IIniFile* config = CreateIniFile()) {
        if (config->LoadFile(ResolvePath(kSettingsFile).c_str(), 0)) {
            dataFrom = config->GetString("FRAMEWORK", "DataFrom", dataFrom.c_str());
            resFrom = config->GetString("FRAMEWORK", "ResFrom", resFrom.c_str());
        }
        config->Release();
    }
    return LoadResourceSource("Framework.Dat", dataFrom.c_str(), resFrom.c_str(), GetPackPassword());
}
