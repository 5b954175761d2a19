/*
 * Holds plain records that keep a settings type, a GUID and some JSON as text, and gathers them
 * into named groups. The two Describe specializations name every field for the reflection code,
 * which can reach the overrides inside a group through List.
 */
#pragma once

#include "engine/reflect/Describe.h"

#include <string>
#include <vector>

namespace Korvel::Framework::Settings
{
    // Authored id overrides kept with the settings manager; nothing reads them at run time.
    struct SettingsIdOverride
    {
        std::string ReadableName;
        std::string SettingsType;
        // Kept as plain text, so nothing here checks that it parses as a GUID.
        std::string SettingGuid;
        std::string OverrideJSON;
        bool m_VisibleAll = false;
    };

    struct SettingsIdOverrideGroup
    {
        bool Export = false;
        std::string GroupName;
        std::vector<SettingsIdOverride> List;
    };
} // namespace Korvel::Framework::Settings

// Specialized at global scope because C++ allows that only in a scope enclosing Engine::Reflect. A
// field added to the struct stays unknown to reflection until it gets a Field line here.
template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Settings::SettingsIdOverride>()
{
    using Korvel::Framework::Settings::SettingsIdOverride;
    return Record<SettingsIdOverride>("SettingsIdOverride")
        .Field("ReadableName", &SettingsIdOverride::ReadableName)
        .Field("SettingsType", &SettingsIdOverride::SettingsType)
        .Field("SettingGuid", &SettingsIdOverride::SettingGuid)
        .Field("OverrideJSON", &SettingsIdOverride::OverrideJSON)
        .Field("m_VisibleAll", &SettingsIdOverride::m_VisibleAll);
}

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Settings::SettingsIdOverrideGroup>()
{
    using Korvel::Framework::Settings::SettingsIdOverrideGroup;
    return Record<SettingsIdOverrideGroup>("SettingsIdOverrideGroup")
        .Field("Export", &SettingsIdOverrideGroup::Export)
        .Field("GroupName", &SettingsIdOverrideGroup::GroupName)
        .Field("List", &SettingsIdOverrideGroup::List);
}
