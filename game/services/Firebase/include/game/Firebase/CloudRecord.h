#pragma once

#include "engine/crypto/Bytes.h"
#include "game/SignIn/GameInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Scripts::Runtime::Firebase
{
    // A cloud record as read. Keys the record lacks keep their defaults; keys this does not
    // know ("id", "t", "clr") are ignored.
    struct UserData
    {
        int64_t c = 0;
        std::string d;
        bool p = false;
        bool f = false;
        std::string a;
        bool sn = false;
        int64_t snp = 0;
        std::string snid;
        std::string gi;
        std::string kvid;
        int64_t v = 0;

        int64_t Counter() const { return c; }
        const std::string& Data() const { return d; }
        const std::string& Info() const { return gi; }
        const std::string& KorvId() const { return kvid; }
        int64_t PreviouslySignIn() const { return snp; }
        const std::string& PreviouslySignInProfileId() const { return snid; }
        int64_t Version() const { return v; }

        // std::runtime_error for text that is not a JSON object, or a key of the wrong type.
        // The two flags "p" and "sn" are written as numbers and read from numbers or booleans.
        static UserData Parse(const std::string& json);
    };

    // The layout of a cloud record and of the blob that carries the saved keys.
    namespace CloudRecord
    {
        inline constexpr int32_t DATA_VERSION = 1;
        inline constexpr int32_t BUFFER_VERSION = 1;
        inline constexpr int32_t PROFILE_VERSION = 2;

        using Entries = std::vector<std::pair<std::string, std::string>>;

        // 32 lower-case hexadecimal digits: the MD5 of the UTF-8 of reversed salt, text,
        // reversed text and salt, reversed by 16-bit text units.
        std::string GetMd5(const std::string& salt, const std::string& text);
        // The text reversed by 16-bit text units, in UTF-8 (a pair of surrogates that the
        // reversal splits becomes U+FFFD, as a UTF-8 encoder of 16-bit text makes it).
        std::string Reverse(const std::string& text);

        // The binary body: BUFFER_VERSION, the count, then each key and value as a 7-bit
        // length and its UTF-8 bytes; little-endian.
        Engine::Crypto::Bytes WriteBody(const Entries& entries);
        // The entries of a whole body. std::runtime_error when it is cut short, its count is
        // negative or an entry runs past its end.
        Entries ReadBody(Engine::Crypto::ByteView body);
        // "1;" and the Base64 of the zlib-compressed body.
        std::string WriteBlob(const Entries& entries);
        // The entries of a record's "d": none when it has no ";" or nothing after it;
        // std::runtime_error (or Engine::Crypto::CryptoError) when the rest is not a whole blob.
        std::optional<Entries> ReadBlob(const std::string& data);

        // The record's "gi": Base64 of the summary's JSON in ASCII (anything else becomes "?").
        std::string GameInfoData(const SignIn::GameInfo& info);
    } // namespace CloudRecord
} // namespace Scripts::Runtime::Firebase
