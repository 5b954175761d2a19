#pragma once

#include "engine/reflect/FieldJson.h"
#include "engine/storage/Prefs.h"

#include <string>

namespace Korvel::Framework::Components
{
    // Single small objects kept as field JSON in the preferences, one entry per key.
    class SimpleJsonLocalStorage
    {
    public:
        template <typename T> static void Set(const std::string& key, const T& value)
        {
            Engine::Storage::Prefs::SetString(key, Engine::Reflect::FieldJson::ToJson(value));
        }

        // A missing key reads as the empty text; a text that does not read as T throws.
        template <typename T> static T Get(const std::string& key)
        {
            return Engine::Reflect::FieldJson::FromJson<T>(Engine::Storage::Prefs::GetString(key));
        }

        // The default of T for a missing key or a text that does not read as T.
        template <typename T> static T GetOrNull(const std::string& key)
        {
            if (!Exists(key))
                return T{};
            try
            {
                return Get<T>(key);
            }
            catch (const std::exception&)
            {
                return T{};
            }
        }

        static bool Exists(const std::string& key) { return Engine::Storage::Prefs::HasKey(key); }
        static void Delete(const std::string& key) { Engine::Storage::Prefs::DeleteKey(key); }
    };
} // namespace Korvel::Framework::Components
