#pragma once

#include "engine/core/TypeInfo.h"

#include <string>
#include <typeinfo>

namespace Engine::Reflect
{
    // Class names as messages, settings and saved keys show them.
    namespace TypeNames
    {
        // Without its namespaces: the part after the last "::" outside template arguments and
        // parentheses, so "Game::SettingsCollection<Game::Unit>" gives "SettingsCollection<Game::Unit>".
        std::string WithoutNamespaces(const std::string& name);
        // Every "::" as ".": "Korvel.Framework.Settings.SettingObject".
        std::string Dotted(const std::string& name);

        // The demangled class name without its namespaces.
        std::string Simple(const std::type_info& type);
        std::string Simple(const Engine::TypeInfo& type);
        // The demangled class name with its namespaces, dot-separated.
        std::string Full(const std::type_info& type);
        std::string Full(const Engine::TypeInfo& type);
    } // namespace TypeNames
} // namespace Engine::Reflect
