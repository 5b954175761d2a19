/*
 * Checks the encrypted form from both ends: round trips through Encrypt and Decrypt, and
 * hand-built plaintexts that EncryptRaw passes straight to the cipher so that Decrypt's own checks
 * can be reached one at a time. These consist of 32 'p' characters as prefix, the marker and a
 * chosen braced length, except where a part is left out on purpose. The key text test changes
 * process-wide state and restores the default.
 */
#include "framework/Encryption/Crypto.h"

#include "engine/crypto/Aes128Ecb.h"
#include "engine/crypto/Base64.h"
#include "engine/log/Log.h"
#include "engine/text/Utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
    using Engine::Crypto::CryptoError;
    using Korvel::Framework::Core::Encryption::Crypto;

    std::string Repeat(const std::string& unit, int count)
    {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += unit;
        return text;
    }

    // Encrypts a plaintext of our own making with the cipher underneath, to reach the
    // decryption's checks.
    std::string EncryptRaw(const std::string& plain, const std::string& key)
    {
        return Engine::Crypto::Base64::Encode(
            Engine::Crypto::Aes128Ecb::Encrypt(Engine::Crypto::AsBytes(key), Engine::Crypto::AsBytes(plain)));
    }

    // 16 bytes, so it also works with EncryptRaw, which does not cut the key as Crypto does.
    const std::string Key16 = "Player_Army_Data";

    TEST(CryptoTest, RoundTripsAnyTextUnderEveryValidKey)
    {
        // The brace texts check that only the first "}" after the marker ends the salt length; the
        // accented and emoji text checks that lengths in UTF-16 units survive the trip through
        // UTF-8.
        const std::string texts[] = {
            "",
            R"({"Gems":150,"Units":[1,2,3]})",
            "{starts with a brace",
            "has } and }} inside",
            "Zoë 日本 🐉",
            std::string(5000, 'x'),
        };
        // One key for each accepted byte size, and one whose size is right in bytes though it has
        // only 8 characters.
        const std::string keys[] = {
            Key16,
            "Player_Army_Details_v2__", // 24 bytes
            Repeat("k", 32),            // 32 bytes
            Repeat("é", 8),             // 8 characters, 16 bytes
        };
        for (const auto& key : keys)
            for (const auto& text : texts)
                EXPECT_EQ(Crypto::Decrypt(Crypto::Encrypt(text, key), key), text) << key << " / " << text.substr(0, 20);
    }

    TEST(CryptoTest, OnlyTheFirst32CharactersOfTheKeyCount)
    {
        // 37 characters, of which the last five must have no effect in either direction.
        const std::string longKey = Repeat("k", 32) + "extra";
        const std::string cipher = Crypto::Encrypt("record", longKey);
        EXPECT_EQ(Crypto::Decrypt(cipher, Repeat("k", 32)), "record");
        EXPECT_EQ(Crypto::Decrypt(Crypto::Encrypt("record", Repeat("k", 32)), Repeat("k", 32) + "other"), "record");
    }

    TEST(CryptoTest, EncryptingTwiceGivesDifferentTexts)
    {
        EXPECT_NE(Crypto::Encrypt("same", Key16), Crypto::Encrypt("same", Key16));
    }

    TEST(CryptoTest, KeysOfAnotherSizeFailBothWays)
    {
        // Made under a valid key, so that the key's size is what makes Decrypt fail below.
        const std::string cipher = Crypto::Encrypt("x", Key16);
        // 10, 0, 17 and 18 bytes; the last has 9 characters and shows that bytes are what counts.
        const std::string keys[] = {"ten_chars!", "", "seventeen_chars!!", Repeat("é", 9)};
        for (const auto& key : keys)
        {
            EXPECT_THROW(Crypto::Encrypt("x", key), CryptoError) << key;
            EXPECT_THROW(Crypto::Decrypt(cipher, key), CryptoError) << key;
        }
    }

    TEST(CryptoTest, DecryptRefusesWhatItCannotRead)
    {
        // A fixed cipher text: a fresh Encrypt draws its salt, and about one wrong-key decryption in
        // 256 then ends in valid padding by chance.
        const std::string cipher =
            EncryptRaw(std::string(32, 'p') + std::string(Crypto::saltIndiatior) + "{0}record", Key16);
        ASSERT_EQ(Crypto::Decrypt(cipher, Key16), "record");
        EXPECT_THROW(Crypto::Decrypt("not base64!", Key16), CryptoError);
        // 15 bytes can be written in Base64 but are not a whole 16-byte block.
        EXPECT_THROW(Crypto::Decrypt(Engine::Crypto::Base64::Encode(std::string(15, 'a')), Key16), CryptoError);
        // This key has an accepted size, so the refusal comes from the padding that a wrong key
        // leaves.
        EXPECT_THROW(Crypto::Decrypt(cipher, "Other_Key_16_chr"), CryptoError);
        EXPECT_THROW(Crypto::Decrypt(R"({"Gems":1})", Key16), CryptoError);

        const std::string prefix(32, 'p');
        // A salt length that is not a number.
        EXPECT_ANY_THROW(
            Crypto::Decrypt(EncryptRaw(prefix + std::string(Crypto::saltIndiatior) + "{x}data", Key16), Key16));
        // No closing brace: an empty number.
        EXPECT_ANY_THROW(
            Crypto::Decrypt(EncryptRaw(prefix + std::string(Crypto::saltIndiatior) + "{3data", Key16), Key16));
        // Shorter than its prefix.
        EXPECT_ANY_THROW(Crypto::Decrypt(EncryptRaw("short", Key16), Key16));
    }

    TEST(CryptoTest, APlaintextWithoutTheMarkerIsLoggedAndReturnedAfterItsPrefix)
    {
        Engine::Log::ScopedCapture capture;
        EXPECT_EQ(Crypto::Decrypt(EncryptRaw(std::string(32, 'p') + "no marker here", Key16), Key16), "no marker here");
        EXPECT_EQ(capture.Lines(), std::vector<std::string>{"error: ERROR: could not decrypt properly"});
    }

    TEST(CryptoTest, ASaltLengthOfZeroOrLessDropsNothing)
    {
        const std::string prefix(32, 'p');
        const std::string marker(Crypto::saltIndiatior);
        EXPECT_EQ(Crypto::Decrypt(EncryptRaw(prefix + marker + "{0}payload", Key16), Key16), "payload");
        EXPECT_EQ(Crypto::Decrypt(EncryptRaw(prefix + marker + "{-4}payload", Key16), Key16), "payload");
        // The spaces around 3 are tolerated by the number parsing, and "payloadabc" loses its last
        // three characters.
        EXPECT_EQ(Crypto::Decrypt(EncryptRaw(prefix + marker + "{ 3 }payloadabc", Key16), Key16), "payload");
    }

    TEST(CryptoTest, PrefixAndSaltHaveTheirForm)
    {
        const std::string prefix = Crypto::RandomString(Crypto::startSaltLength);
        ASSERT_EQ(prefix.size(), 32u);
        for (char c : prefix)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) ||
                        std::string("!#$%&*+-.:;=?@").find(c) != std::string::npos)
                << c;

        // Repeated because the salt is random and its character count varies with how its bytes
        // happen to decode.
        for (int i = 0; i < 20; ++i)
        {
            const std::string salt = Crypto::GetSalt(Crypto::endSaltLength);
            EXPECT_LE(Engine::Text::Utf16::Length(salt), 32);
            EXPECT_GT(Engine::Text::Utf16::Length(salt), 0);
            EXPECT_EQ(salt.find('\0'), std::string::npos);
            // Unchanged by a round trip through UTF-16, so the salt is valid UTF-8.
            EXPECT_EQ(Engine::Text::Utf16::ToUtf8(Engine::Text::Utf16::FromUtf8(salt)), salt);
        }
    }

    TEST(CryptoTest, TheKeyTextIsTheStorageKeyUnlessABuildChoosesAnother)
    {
        EXPECT_EQ(Crypto::KeyTextFor("Player_Army"), "Player_Army");
        Crypto::SetKeyTextSource([](const std::string& storageKey) { return "secret:" + storageKey; });
        EXPECT_EQ(Crypto::KeyTextFor("Player_Army"), "secret:Player_Army");
        // The source is shared by the whole process; left in place it would change the key text
        // for later tests.
        Crypto::ResetKeyTextSource();
        EXPECT_EQ(Crypto::KeyTextFor("Player_Army"), "Player_Army");
    }
} // namespace
