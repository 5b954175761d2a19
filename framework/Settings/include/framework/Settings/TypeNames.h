#pragma once

#include "engine/core/TypeInfo.h"

#include <string>
#include <typeinfo>

namespace Korvel::Framework::Settings
{
    // Class names as the settings messages show them.
    namespace TypeNames
    {
        // Without its namespaces: "SettingsCollection<Unit>".
        std::string Simple(const std::type_info& type);
        std::string Simple(const Engine::TypeInfo& type);
        // With its namespaces, dot-separated: "Korvel.Framework.Settings.SettingObject".
        std::string Full(const Engine::TypeInfo& type);
    } // namespace TypeNames
} // namespace Korvel::Framework::Settings
