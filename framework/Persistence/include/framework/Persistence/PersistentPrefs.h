#pragma once

#include "engine/reflect/FieldJson.h"
#include "framework/Encryption/Crypto.h"
#include "framework/Persistence/detail/Naming.h"

#include "framework/Logging/LoggingConfiguration.h"
#include <functional>
#include <string>

namespace Korvel::Framework::Persistence
{
    namespace detail
    {
        bool PrefsHasKey(const std::string& key);
        std::string PrefsGetString(const std::string& key);
        void PrefsSetString(const std::string& key, const std::string& value);
        // Copies a stored text that could not be read to the key's side key.
        void PrefsKeepUnreadable(const std::string& key, const std::string& text);
    } // namespace detail

    // Records straight in the preferences store, optionally encrypted under the key text
    // Crypto::KeyTextFor gives for the storage key. Never raises: a failure is one error
    // line and the result false. A stored text that cannot be read is kept under the
    // key's side key before anything can overwrite it.
    class PersistentPrefs
    {
    public:
        // True when onLoaded was called with the loaded record and returned. A missing
        // key gives false with nothing logged.
        template <typename T>
        static bool Load(const std::string& key, const std::function<void(T)>& onLoaded, bool encrypt)
        {
            if (!detail::PrefsHasKey(key))
                return false;
            const std::string stored = detail::PrefsGetString(key);
            bool read = false;
            try
            {
                const std::string text =
                    encrypt ? Core::Encryption::Crypto::Decrypt(stored, Core::Encryption::Crypto::KeyTextFor(key))
                            : stored;
                T value = Engine::Reflect::FieldJson::FromJson<T>(text);
                read = true;
                onLoaded(std::move(value));
                return true;
            }
            catch (...)
            {
                // The key, not the stored text: saved values stay out of the log.
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PersistentPrefs>().Error(
                    "Cannot parse from {} Stack : {}", key, detail::CurrentErrorText());
            }
            if (!read)
                detail::PrefsKeepUnreadable(key, stored);
            return false;
        }

        // True when the text was stored.
        template <typename T> static bool Save(const std::string& key, const T& data, bool encrypt)
        {
            try
            {
                std::string text = Engine::Reflect::FieldJson::ToJson(data);
                if (encrypt)
                    text = Core::Encryption::Crypto::Encrypt(text, Core::Encryption::Crypto::KeyTextFor(key));
                detail::PrefsSetString(key, text);
                return true;
            }
            catch (...)
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PersistentPrefs>().Error(
                    "Cannot parse to {} Stack : {}", key, detail::CurrentErrorText());
                return false;
            }
        }
    };
} // namespace Korvel::Framework::Persistence
