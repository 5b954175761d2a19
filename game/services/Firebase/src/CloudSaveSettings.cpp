/*
 * Holds the one set of cloud save settings the process uses and keeps the cloud SDK's address in
 * step with it. Set and Reset change both together, and CheckSalt tests a salt's length
 * separately, so Set accepts a salt of any length.
 */
#include "game/Firebase/CloudSaveSettings.h"

#include "engine/platform/CloudSdk.h"

#include <stdexcept>

namespace Scripts::Runtime::Firebase
{
    namespace
    {
        CloudSaveSettings& Stored()
        {
            static CloudSaveSettings settings;
            return settings;
        }

        // Characters as 16-bit text units count them; the salt is meant to be ASCII.
        size_t CharacterCount(const std::string& text)
        {
            size_t count = 0;
            // Continuation bytes are skipped, and a four-byte character counts twice, as its
            // surrogate pair would: "aé" counts 2, a single emoji such as U+1F600 also 2.
            for (const unsigned char c : text)
                if ((c & 0xC0) != 0x80)
                    count += c >= 0xF0 ? 2 : 1;
            return count;
        }
    } // namespace

    const CloudSaveSettings& CloudSaveSettings::Current()
    {
        return Stored();
    }

    void CloudSaveSettings::Set(CloudSaveSettings settings)
    {
        // Must come before the move below, which may leave BaseUrl empty.
        Engine::Platform::CloudSdk::SetAddress(settings.BaseUrl);
        Stored() = std::move(settings);
    }

    void CloudSaveSettings::Reset()
    {
        Engine::Platform::CloudSdk::SetAddress(std::string());
        Stored() = CloudSaveSettings();
    }

    void CloudSaveSettings::CheckSalt(const std::string& salt)
    {
        if (CharacterCount(salt) != SaltLength)
            throw std::runtime_error(
                "The cloud save's id salt (\"cloud\": {\"salt\"} of the platform settings) must be " +
                std::to_string(SaltLength) + " characters long; it has " + std::to_string(CharacterCount(salt)) + ".");
    }
} // namespace Scripts::Runtime::Firebase
