#pragma once

#include "framework/TutorialManager/TutorialDefinition.h"
#include "game/Settings/SettingsManager.h"
#include "game/Settings/TutorialSettings.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Commands::TutorialCommands::Detail
{
    // The definition of the tutorial of that name in the shipped tutorial settings; the settings'
    // std::invalid_argument "No such child: <name>" when they have none of that name.
    inline std::shared_ptr<const Korvel::Framework::TutorialManager::TutorialDefinition> TutorialDefinitionNamed(
        const std::string& name)
    {
        const auto* settings =
            dynamic_cast<const Settings::TutorialSettings*>(Settings::SettingsManager::TutorialSettings());
        if (settings == nullptr)
            throw std::invalid_argument("No such child: " + name);
        return settings->GetChild(name);
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands::Detail
