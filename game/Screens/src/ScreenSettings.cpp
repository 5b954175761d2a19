/*
 * Builds an index from screen name to asset reference out of the configured list, then answers
 * lookups by screen type from it. Initialize has to run before GetScreenAsset can find anything,
 * and running it again rebuilds the index.
 */
#include "game/Screens/ScreenSettings.h"

#include "engine/log/Log.h"
#include "framework/Settings/TypeNames.h"

#include <stdexcept>

namespace Miskana::Settings
{
    void ScreenSettings::Initialize(std::string parentName, Korvel::Framework::Settings::SettingContext* settingContext)
    {
        Korvel::Framework::Settings::SettingObject::Initialize(std::move(parentName), settingContext);
        m_ScreensData.clear();
        // A repeated name throws and stops the loop: for A, B, A the index is left holding A and
        // B.
        for (const auto& entry : m_Screens)
            if (!m_ScreensData.emplace(entry.m_Screen, Engine::AssetRef(entry.m_Reference)).second)
                throw std::invalid_argument("An item with the same key has already been added. Key: " + entry.m_Screen);
    }

    // The result points into m_ScreensData, so the next Initialize invalidates it. An unregistered
    // type logs an error and gives null, which callers must check.
    const Engine::AssetRef* ScreenSettings::GetScreenAsset(const Engine::TypeInfo& type)
    {
        const std::string name = Korvel::Framework::Settings::TypeNames::Full(type);
        auto found = m_ScreensData.find(name);
        if (found != m_ScreensData.end())
            return &found->second;
        Engine::Console::Error("Screen is not registered in Loader!!! " + name);
        return nullptr;
    }
} // namespace Miskana::Settings
