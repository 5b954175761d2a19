/*
 * Drops the held app update settings, then builds new ones from AppUpdateName on every
 * initialization.
 */
#include "game/Settings/GeneralSettings.h"

namespace Scripts::Runtime::Settings
{
    void GeneralSettings::OnInitialize()
    {
        AppUpdateSettings = nullptr;
        AppUpdateSettings = ConstructSettings<Korvel::Tracking::Versions::UpdateVersionSettings>(AppUpdateName);
    }
} // namespace Scripts::Runtime::Settings
