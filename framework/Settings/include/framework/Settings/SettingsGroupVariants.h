#pragma once

#include "engine/reflect/Describe.h"

#include <string>
#include <vector>

namespace Korvel::Framework::Settings
{
    // The variant groups the settings know (authored with the manager) and the active one.
    class SettingsGroupVariants
    {
    public:
        // Selects the base records; it need not be listed.
        static constexpr const char* BASE_SETTINGS_GROUP = "[Base]";

        const std::string& ActiveGroup() const { return m_ActiveGroup; }
        const std::vector<std::string>& GetSettingsGroups() const { return m_SettingGroups; }
        void SetActiveGroup(std::string group) { m_ActiveGroup = std::move(group); }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<SettingsGroupVariants>("SettingsGroupVariants")
                .Field("m_SettingGroups", &SettingsGroupVariants::m_SettingGroups)
                .Field("m_ActiveGroup", &SettingsGroupVariants::m_ActiveGroup);
        }

        std::vector<std::string> m_SettingGroups;
        std::string m_ActiveGroup;
    };
} // namespace Korvel::Framework::Settings
