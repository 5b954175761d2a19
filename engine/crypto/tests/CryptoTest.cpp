/*
 * Checks the crypto wrappers against published vectors, by round trips and with damaged input. The
 * digest, AES and Base64 tests pin exact output, so a change of format shows even where encoding
 * and decoding still agree with each other. The EasyCrypt tests also fix the layout of its text: a
 * pad, a digest, then the body.
 */
#include "engine/crypto/Aes128Ecb.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/EasyCrypt.h"
#include "engine/crypto/Gzip.h"
#include "engine/crypto/Md5.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/crypto/Sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
    using namespace Engine::Crypto;

    // Reads two digits a byte; an odd last digit is dropped.
    Bytes FromHex(std::string_view hex)
    {
        Bytes bytes;
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
        return bytes;
    }

    TEST(Sha256Test, KnownDigests)
    {
        EXPECT_EQ(Sha256::Hex(Sha256::Hash("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
        EXPECT_EQ(Sha256::Hex(Sha256::Hash("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    }

    TEST(Md5Test, KnownDigests)
    {
        EXPECT_EQ(Md5::Hex(Md5::Hash("")), "d41d8cd98f00b204e9800998ecf8427e");
        EXPECT_EQ(Md5::Hex(Md5::Hash("The quick brown fox jumps over the lazy dog")),
                  "9e107d9d372bb6826bd81d3542a419d6");
    }

    TEST(Aes128EcbTest, MatchesTheStandardVectorAndAddsAPaddingBlock)
    {
        const Bytes key = FromHex("000102030405060708090a0b0c0d0e0f");
        const Bytes plain = FromHex("00112233445566778899aabbccddeeff");
        const Bytes cipher = Aes128Ecb::Encrypt(key, plain);
        // The 16 plain bytes fill a block exactly, so padding adds a whole second one. Only the
        // first block can be compared with the standard vector.
        ASSERT_EQ(cipher.size(), 32u);
        EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 16), FromHex("69c4e0d86a7b0430d8cdb78070b4c55a"));
        EXPECT_EQ(Aes128Ecb::Decrypt(key, cipher), plain);
    }

    TEST(Aes128EcbTest, AcceptsOnlyAesKeySizes)
    {
        const std::string text = "any text";
        // The key's length is what counts, not the 128 in the class name: 24 and 32 bytes work as
        // well.
        for (size_t size : {16u, 24u, 32u})
        {
            const Bytes key(size, 7);
            EXPECT_EQ(AsString(Aes128Ecb::Decrypt(key, Aes128Ecb::Encrypt(key, AsBytes(text)))), text) << size;
        }
        for (size_t size : {0u, 10u, 15u, 33u})
        {
            const Bytes key(size, 7);
            EXPECT_THROW(Aes128Ecb::Encrypt(key, AsBytes(text)), CryptoError) << size;
            EXPECT_THROW(Aes128Ecb::Decrypt(key, Bytes(16, 0)), CryptoError) << size;
        }
    }

    TEST(Aes128EcbTest, RefusesBrokenCipherText)
    {
        const Bytes key(16, 1);
        const Bytes cipher = Aes128Ecb::Encrypt(key, AsBytes("secret record"));
        // The 13 bytes of text pad to one 16-byte block, so 15 bytes are no whole block.
        EXPECT_THROW(Aes128Ecb::Decrypt(key, Bytes(cipher.begin(), cipher.begin() + 15)), CryptoError);
        EXPECT_THROW(Aes128Ecb::Decrypt(key, Bytes{}), CryptoError);
        EXPECT_THROW(Aes128Ecb::Decrypt(Bytes(16, 2), cipher), CryptoError);
    }

    TEST(Base64Test, EncodesAndDecodesTheStandardVectors)
    {
        using namespace std::string_literals;
        // The last case holds a zero byte, which the s suffix keeps in the string. Its bytes ff fe
        // 00 split into the six-bit values 63, 63, 56 and 0, giving "//4A".
        const std::pair<std::string, std::string> cases[] = {
            {"", ""},
            {"f", "Zg=="},
            {"fo", "Zm8="},
            {"foo", "Zm9v"},
            {"foob", "Zm9vYg=="},
            {"fooba", "Zm9vYmE="},
            {"foobar", "Zm9vYmFy"},
            {"\xff\xfe\x00"s, "//4A"},
        };
        for (const auto& [plain, encoded] : cases)
        {
            EXPECT_EQ(Base64::Encode(plain), encoded);
            EXPECT_EQ(Base64::DecodeToString(encoded), plain) << encoded;
        }
        EXPECT_EQ(Base64::DecodeToString(" Zm9v\r\nYmFy\t"), "foobar");
    }

    TEST(Base64Test, RefusesWhatIsNotBase64)
    {
        // Covers missing or surplus padding, padding in the middle, text after the padding, the
        // URL alphabet's - and _, and a character outside ASCII.
        for (const char* text : {"Zg=", "Zg", "Z===", "====", "Zg==Zg==", "Zm9v!A==", "=Zm9", "Zm=v", "Zm9v-_==", "é="})
            EXPECT_THROW(Base64::Decode(text), CryptoError) << text;
    }

    TEST(GzipTest, RoundTripsAndWritesAValidStreamForEmptyInput)
    {
        const std::string text(5000, 'x');
        const Bytes packed = Gzip::Compress(AsBytes(text));
        ASSERT_GE(packed.size(), 2u);
        // A gzip stream starts with the bytes 1f 8b.
        EXPECT_EQ(packed[0], 0x1f);
        EXPECT_EQ(packed[1], 0x8b);
        EXPECT_LT(packed.size(), text.size());
        EXPECT_EQ(AsString(Gzip::Decompress(packed)), text);

        // Empty input still yields a header and a trailer, so the packed form is not empty.
        const Bytes empty = Gzip::Compress(Bytes{});
        EXPECT_FALSE(empty.empty());
        EXPECT_TRUE(Gzip::Decompress(empty).empty());

        // Two gzip streams laid end to end expand to their joined contents.
        Bytes twice = Gzip::Compress(AsBytes("ab"));
        const Bytes second = Gzip::Compress(AsBytes("cd"));
        twice.insert(twice.end(), second.begin(), second.end());
        EXPECT_EQ(AsString(Gzip::Decompress(twice)), "abcd");

        EXPECT_EQ(AsString(Zlib::Decompress(Zlib::Compress(AsBytes(text)))), text);
    }

    TEST(GzipTest, RefusesBadDataAndStopsAtTheLimit)
    {
        // 100000 bytes need several passes of the 16384-byte chunk, so the limit is tested on the
        // running total: 99999 is refused and exactly 100000 passes.
        const Bytes packed = Gzip::Compress(Bytes(100000, 0));
        EXPECT_THROW(Gzip::Decompress(packed, 99999), CryptoError);
        EXPECT_EQ(Gzip::Decompress(packed, 100000).size(), 100000u);
        // The gzip trailer is 8 bytes long, so cutting 5 leaves the compressed data whole and
        // breaks only the trailer.
        EXPECT_THROW(Gzip::Decompress(Bytes(packed.begin(), packed.end() - 5)), CryptoError);
        EXPECT_THROW(Gzip::Decompress(AsBytes("not gzip at all")), CryptoError);
        EXPECT_THROW(Zlib::Decompress(packed), CryptoError);
    }

    TEST(SecureRandomTest, FillsTheAskedCount)
    {
        const Bytes a = SecureRandom::Generate(32);
        const Bytes b = SecureRandom::Generate(32);
        EXPECT_EQ(a.size(), 32u);
        // Two equal draws of 32 random bytes are too unlikely to make this fail by chance.
        EXPECT_NE(a, b);
        EXPECT_TRUE(SecureRandom::Generate(0).empty());
    }

    // Any 66 distinct characters; the game's own come from its settings.
    constexpr std::string_view TestAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.!";

    TEST(EasyCryptTest, ARepliesRoundTripsAndATamperedOneDecipheresToFalse)
    {
        EXPECT_EQ(EasyCrypt::sha256_hash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
        const std::string reply = R"({"status":"success","result":[{"type":"addGold","value":"500"}]})";
        const std::string text = EasyCrypt::Encrypt(reply, "reply-key", TestAlphabet);
        // The pad takes 66 pairs (132 characters), the digest 64, and each byte of the reply two.
        EXPECT_EQ(text.size(), 132u + 64u + 2 * reply.size());
        EXPECT_EQ(EasyCrypt::Decrypt(text, "reply-key", TestAlphabet), reply);
        EXPECT_NE(EasyCrypt::Encrypt(reply, "reply-key", TestAlphabet), text) << "a fresh pad each time";

        std::string digestChanged = text;
        // Index 140 falls in the digest, which spans 132 to 195. The replacement is still a
        // hexadecimal digit, so only the value is wrong.
        digestChanged[140] = digestChanged[140] == '0' ? '1' : '0';
        std::string bodyChanged = text;
        // The body starts at 196, so index 200 is inside it; the new character also belongs to the
        // alphabet.
        bodyChanged[200] = bodyChanged[200] == 'A' ? 'B' : 'A';
        for (const std::string& bad : {digestChanged, bodyChanged, text.substr(0, text.size() - 1), text.substr(0, 100),
                                       std::string("<html>not a reply</html>")})
            EXPECT_EQ(EasyCrypt::Decrypt(bad, "reply-key", TestAlphabet), "false") << bad.size();
        EXPECT_EQ(EasyCrypt::Decrypt(text, "another-key", TestAlphabet), "false");
        // Dropping the leading A and adding a second B keeps the length at 66, so the repeat is
        // the only flaw.
        EXPECT_EQ(EasyCrypt::Decrypt(text, "reply-key", std::string(TestAlphabet).substr(1) + "B"), "false")
            << "an alphabet with a repeated character fails every text";
        // Encrypt throws on an unusable alphabet, whereas Decrypt answers "false" above.
        EXPECT_THROW(EasyCrypt::Encrypt(reply, "reply-key", "ABC"), std::invalid_argument);
    }

    TEST(EasyCryptTest, AReplyLaidOutByHandDeciphers)
    {
        // A zero pad: each pad pair is worth its key digit's character code, each body pair its byte.
        const std::string keyDigest = EasyCrypt::sha256_hash("k");
        // Writes a value as two base-66 digits, high one first: 104 is 1 * 66 + 38, so 'h' becomes
        // "Bm".
        auto pair = [](int value) {
            return std::string{TestAlphabet[static_cast<size_t>(value / 66)],
                               TestAlphabet[static_cast<size_t>(value % 66)]};
        };
        std::string text;
        // The key digest has 64 characters for 66 pad pairs, so the last two pairs use its first
        // two again.
        for (size_t j = 0; j < 66; ++j)
            text += pair(static_cast<unsigned char>(keyDigest[j % 64]));
        // The digest is taken over the decimal byte codes written one after another, not over the
        // text itself.
        text += EasyCrypt::sha256_hash("104105"); // "h" is 104, "i" 105
        text += pair('h') + pair('i');
        EXPECT_EQ(EasyCrypt::Decrypt(text, "k", TestAlphabet), "hi");
    }
} // namespace
