#pragma once

#include "framework/Settings/BaseSettingsManager.h"

namespace Scripts::Runtime::Rewards
{
    // The loaded settings tree's setting of that class; none before the settings are loaded. The
    // rewards ask by class: the game's settings root, which names its rows, sits above them.
    template <typename TSetting> const TSetting* LoadedSetting()
    {
        using Korvel::Framework::Settings::BaseSettingsManager;
        if (BaseSettingsManager::GetSelf() == nullptr || BaseSettingsManager::IsLoading())
            return nullptr;
        return BaseSettingsManager::Get<TSetting>();
    }
} // namespace Scripts::Runtime::Rewards
