#pragma once

#include "framework/Storage/LocalPrefsStore.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace Korvel::Framework::Core::Utils::Storage
{
    // The default store ("prefs.dat" in the persistent data folder) behind static calls.
    class LocalPrefs
    {
    public:
        // Created on first use, in the persistent data folder of that moment; made again when
        // that folder has moved since (a store left in an old folder would write into it).
        static LocalPrefsStore& Default();
        // Replaces the default store (another file, folder or backend); it stays until reset.
        static void SetDefault(std::unique_ptr<LocalPrefsStore> instance);
        // The next use creates a fresh default store, which reads the file again.
        static void ResetDefault();

        static void Set(const std::string& key, std::string_view value) { Default().Set(key, value); }
        static void Set(const std::string& key, const char* value) { Default().Set(key, value); }
        static void Set(const std::string& key, int32_t value) { Default().Set(key, value); }
        static void Set(const std::string& key, float value) { Default().Set(key, value); }
        static void Set(const std::string& key, bool value) { Default().Set(key, value); }
        template <detail::StoredAsJson T> static void Set(const std::string& key, const T& obj)
        {
            Default().Set(key, obj);
        }

        static std::string Get(const std::string& key, std::string_view fallback)
        {
            return Default().Get(key, fallback);
        }
        static std::string Get(const std::string& key, const char* fallback) { return Default().Get(key, fallback); }
        static int32_t Get(const std::string& key, int32_t fallback) { return Default().Get(key, fallback); }
        static float Get(const std::string& key, float fallback) { return Default().Get(key, fallback); }
        static bool Get(const std::string& key, bool fallback) { return Default().Get(key, fallback); }
        template <detail::StoredAsJson T> static T Get(const std::string& key, T fallback)
        {
            return Default().Get(key, std::move(fallback));
        }

        static bool Has(const std::string& key) { return Default().Has(key); }
        static void Delete(const std::string& key) { Default().Delete(key); }
        static void Clear() { Default().Clear(); }
        [[nodiscard]] static BatchScope Batch() { return Default().Batch(); }

    private:
        static std::unique_ptr<LocalPrefsStore> _default;
        // The folder the default store was made for; a store given by SetDefault has none.
        static std::optional<std::filesystem::path> _defaultFolder;
    };
} // namespace Korvel::Framework::Core::Utils::Storage
