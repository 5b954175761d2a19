/*
 * Wraps a text in a random prefix, a marker, a braced salt length and a trailing salt before
 * encrypting it, and strips these again after decrypting. Both directions cut the key with the
 * same helper and count lengths in UTF-16 units, so a change to one side alone breaks stored
 * values. The key text source is process-wide state behind a mutex.
 */
#include "framework/Encryption/Crypto.h"

#include "engine/crypto/Aes128Ecb.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/text/Culture.h"
#include "engine/text/Utf16.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <mutex>
#include <random>
#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Core::Encryption
{
    namespace
    {
        constexpr std::string_view PrefixAlphabet =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%&*+-.:;=?@";
        static_assert(PrefixAlphabet.size() == 76);
        static_assert(Crypto::saltIndiatior.size() == 22);
        // Decrypt takes the first "}" after the prefix as the end of the salt length; a brace in
        // the marker would end it too early.
        static_assert(Crypto::saltIndiatior.find_first_of("{}") == std::string_view::npos);

        constexpr int32_t MaxKeyLength = 32;

        std::string CutKey(const std::string& key)
        {
            // Counts UTF-16 units, not bytes: eight "é" are 8 units but 16 bytes. The byte size is
            // left for the cipher to judge.
            if (Engine::Text::Utf16::Length(key) > MaxKeyLength)
                return Engine::Text::Utf16::Substring(key, 0, MaxKeyLength);
            return key;
        }

        void RemoveAll(std::u16string& text, std::u16string_view what)
        {
            // The search resumes at the cut, where the following text has moved up. `what` must
            // not be empty, or the loop would not end.
            for (size_t at = text.find(what); at != std::u16string::npos; at = text.find(what, at))
                text.erase(at, what.size());
        }

        struct KeyTextSetting
        {
            std::mutex Mutex;
            Crypto::KeyTextSource Source;
        };

        KeyTextSetting& Setting()
        {
            static KeyTextSetting setting;
            return setting;
        }
    } // namespace

    std::string Crypto::RandomString(int length)
    {
        std::random_device seed;
        std::mt19937 generator(seed());
        std::uniform_int_distribution<size_t> pick(0, PrefixAlphabet.size() - 1);
        std::string text;
        for (int i = 0; i < length; ++i)
            text += PrefixAlphabet[pick(generator)];
        return text;
    }

    std::string Crypto::GetSalt(int max)
    {
        Engine::Crypto::Bytes bytes(max > 0 ? static_cast<size_t>(max) : 0);
        Engine::Crypto::SecureRandom::Fill(bytes);
        // A zero byte is replaced by a fresh draw instead of dropped, so the byte count stays at
        // max.
        for (auto& byte : bytes)
            while (byte == 0)
            {
                uint8_t again = 0;
                Engine::Crypto::SecureRandom::Fill(std::span<uint8_t>(&again, 1));
                byte = again;
            }
        // Going through UTF-16 and back replaces invalid sequences now, so the unit count stored
        // by Encrypt still holds when Decrypt converts the text.
        return Engine::Text::Utf16::ToUtf8(Engine::Text::Utf16::FromUtf8(Engine::Crypto::AsString(bytes)));
    }

    std::string Crypto::Encrypt(const std::string& toEncrypt, const std::string& key)
    {
        const std::string keyText = CutKey(key);
        const std::string prefix = RandomString(startSaltLength);
        const std::string salt = GetSalt(endSaltLength);
        const std::string plain = prefix + std::string(saltIndiatior) + "{" +
                                  std::to_string(Engine::Text::Utf16::Length(salt)) + "}" + toEncrypt + salt;
        const auto cipher =
            Engine::Crypto::Aes128Ecb::Encrypt(Engine::Crypto::AsBytes(keyText), Engine::Crypto::AsBytes(plain));
        return Engine::Crypto::Base64::Encode(cipher);
    }

    std::string Crypto::Decrypt(const std::string& toDecrypt, const std::string& key)
    {
        const std::string keyText = CutKey(key);
        const auto cipher = Engine::Crypto::Base64::Decode(toDecrypt);
        const auto plain = Engine::Crypto::Aes128Ecb::Decrypt(Engine::Crypto::AsBytes(keyText), cipher);
        const std::u16string text = Engine::Text::Utf16::FromUtf8(Engine::Crypto::AsString(plain));
        if (text.size() < static_cast<size_t>(startSaltLength))
            throw std::out_of_range("The decrypted text is shorter than its prefix");
        std::u16string rest = text.substr(startSaltLength);

        const std::u16string marker = Engine::Text::Utf16::FromUtf8(saltIndiatior);
        if (rest.compare(0, marker.size(), marker) != 0)
        {
            LoggingConfiguration::GetLogger<Crypto>().Error("ERROR: could not decrypt properly");
            return Engine::Text::Utf16::ToUtf8(rest);
        }

        // Up to and including the first "}" (nothing when there is none).
        const size_t close = rest.find(u'}');
        // The first "}" belongs to the length because the marker has none, so braces in the text
        // itself do not disturb it. From marker + "{3}payloadabc" this takes marker + "{3}", the
        // removals leave "3", and cutting three units off the rest gives "payload".
        std::u16string lengthText = rest.substr(0, close == std::u16string::npos ? 0 : close + 1);
        rest.erase(0, lengthText.size());
        RemoveAll(lengthText, marker);
        RemoveAll(lengthText, u"{");
        RemoveAll(lengthText, u"}");
        const int32_t saltLength = Engine::Text::Culture::Current().ParseInt32(Engine::Text::Utf16::ToUtf8(lengthText));
        if (saltLength > 0)
        {
            if (static_cast<size_t>(saltLength) > rest.size())
                throw std::out_of_range("The salt length is longer than the decrypted text");
            rest.erase(rest.size() - static_cast<size_t>(saltLength));
        }
        return Engine::Text::Utf16::ToUtf8(rest);
    }

    std::string Crypto::KeyTextFor(const std::string& storageKey)
    {
        KeyTextSource source;
        {
            auto& setting = Setting();
            std::lock_guard lock(setting.Mutex);
            source = setting.Source;
        }
        // Called on a copy after the lock is released, so a source that itself sets or resets the
        // source does not deadlock.
        return source ? source(storageKey) : storageKey;
    }

    void Crypto::SetKeyTextSource(KeyTextSource source)
    {
        auto& setting = Setting();
        std::lock_guard lock(setting.Mutex);
        setting.Source = std::move(source);
    }

    void Crypto::ResetKeyTextSource()
    {
        // An empty function makes KeyTextFor return the storage key.
        SetKeyTextSource({});
    }
} // namespace Korvel::Framework::Core::Encryption
