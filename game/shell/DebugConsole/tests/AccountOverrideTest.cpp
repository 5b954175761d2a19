/*
 * Checks how pasted account records are split into a list, chosen by index and unpacked into key
 * and value parts. LoadAccountsInput fills the list, SelectOverride puts one record into the
 * static SelectedOverride, and ParseProfileData then reads that record into UserDataParts, so the
 * tests call them in that order. Good records come from the blob writer and damaged ones from
 * hand-made bytes.
 */
#include "engine/crypto/Bytes.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TestPrefs.h"
#include "game/DebugConsole/AccountOverrideData.h"
#include "game/Firebase/CloudRecord.h"
#include "game/Firebase/ZipHelper.h"

#include "CloudRecordLine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using Scripts::Runtime::DebugConsole::AccountOverrideData;
using Scripts::Runtime::DebugConsole::AccountOverrideError;
namespace CloudRecord = Scripts::Runtime::Firebase::CloudRecord;

namespace
{
    using DebugConsoleTesting::Record;

    // A blob of hand-made bytes, for the damage the writer never makes.
    std::string RawBlob(const std::vector<uint8_t>& body)
    {
        // The "1;" in front gets the text past the missing-separator case that the plain "1"
        // record shows, so the parser goes on to unpack these bytes.
        return "1;" + Scripts::Runtime::Firebase::ZipHelper::Compress(Engine::Crypto::ByteView(body));
    }

    std::vector<std::pair<std::string, std::string>> Parts(const AccountOverrideData& data)
    {
        // Plain pairs let a single comparison cover keys, values and their order.
        std::vector<std::pair<std::string, std::string>> parts;
        for (const auto& [key, value] : data.UserDataParts)
            parts.emplace_back(key, value);
        return parts;
    }

    class AccountOverrideTest : public ::testing::Test
    {
    protected:
        // SelectedOverride is static and outlives the data object, so a choice left here would
        // still be set when the next test starts.
        ~AccountOverrideTest() override { AccountOverrideData::SelectedOverride.clear(); }
    };

    TEST_F(AccountOverrideTest, ARecordOfTheBlobWriterParsesBack)
    {
        AccountOverrideData data;
        // The blank line and the stray carriage returns must not count as accounts: two records go
        // in and GetCount has to be 2.
        data.LoadAccountsInput(
            Record("p-one", CloudRecord::WriteBlob({{"Gold", "120"}, {"Empty", ""}, {"Gems", "7"}})) + "\r\n\n" +
            Record("p-two", "1") + "\r");
        ASSERT_EQ(data.GetCount(), 2);

        ASSERT_TRUE(data.SelectOverride(0));
        data.ParseProfileData();
        // Keys with an empty text are left out.
        EXPECT_EQ(Parts(data), (std::vector<std::pair<std::string, std::string>>{{"Gold", "120"}, {"Gems", "7"}}));
        EXPECT_EQ(AccountOverrideData::ProfileId(AccountOverrideData::SelectedOverride), "p-one");

        // No ";" in the data: nothing, and no error.
        ASSERT_TRUE(data.SelectOverride(1));
        data.ParseProfileData();
        EXPECT_TRUE(data.UserDataParts.Empty());
    }

    TEST_F(AccountOverrideTest, NewLinesComeBeforeTheAccountsHeld)
    {
        AccountOverrideData data;
        data.m_Accounts = {"old"};
        data.LoadAccountsInput("first\nsecond");
        EXPECT_EQ(data.m_Accounts, (std::vector<std::string>{"first", "second", "old"}));
    }

    TEST_F(AccountOverrideTest, TypedNumbersAreLimitedToTheList)
    {
        struct Case
        {
            int32_t Typed;
            int32_t Count;
            int32_t Index;
        };
        // Typed numbers start at 1 and indexes at 0, so 2 of 3 gives 1. Below the range, 0 and -3
        // give 0; above it, 9 gives 2, the last entry. An empty list also gives 0, which is no
        // entry there, so SelectOverride has to refuse it, as checked next.
        for (const Case& c : std::vector<Case>{{1, 3, 0}, {0, 3, 0}, {-3, 3, 0}, {2, 3, 1}, {9, 3, 2}, {5, 0, 0}})
            EXPECT_EQ(AccountOverrideData::LimitIndex(c.Typed, c.Count), c.Index) << c.Typed << " of " << c.Count;

        AccountOverrideData empty;
        EXPECT_FALSE(empty.SelectOverride(AccountOverrideData::LimitIndex(1, 0)));
        EXPECT_EQ(AccountOverrideData::SelectedOverride, "");

        AccountOverrideData one;
        one.LoadAccountsInput(Record("p", "1"));
        ASSERT_TRUE(one.SelectOverride(0));
        // A refused index also drops the choice made just before, so the record of "p" must be
        // gone afterwards.
        EXPECT_FALSE(one.SelectOverride(-1));
        EXPECT_EQ(AccountOverrideData::SelectedOverride, "");
    }

    TEST_F(AccountOverrideTest, DamagedRecordsFailNamingTheAccount)
    {
        struct Case
        {
            std::string Name;
            std::string Line;
            std::string Message;
        };
        const std::vector<Case> cases = {
            {"not a record", "not json at all", "UserData are null after reading from JSON: account 1"},
            {"no data", Record("p-1", ""), "UserData have empty Data after reading from JSON: account 1 (p-1)"},
            {"not base64", Record("p-2", "1;!!!"), "The saved data of account 1 (p-2) is damaged"},
            {"negative count", Record("p-3", RawBlob({1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff})), "negative"},
            {"count past the end", Record("p-4", RawBlob({1, 0, 0, 0, 0x40, 0x42, 0x0f, 0, 1, 'a', 1, 'b'})),
             "cut short"},
            {"over-long length", Record("p-5", RawBlob({1, 0, 0, 0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01})),
             "over 32 bits"},
            {"string past the end", Record("p-6", RawBlob({1, 0, 0, 0, 1, 0, 0, 0, 0x7f, 'a'})), "cut short"},
            {"key twice", Record("p-7", CloudRecord::WriteBlob({{"Gold", "1"}, {"Gold", "2"}})), "'Gold' twice"},
        };
        // Even the line that is not JSON can be selected; the damage shows when ParseProfileData
        // reads it. Message is matched as a part of the error text, so a short fragment is enough.
        for (const Case& c : cases)
        {
            AccountOverrideData data;
            data.LoadAccountsInput(c.Line);
            ASSERT_TRUE(data.SelectOverride(0)) << c.Name;
            try
            {
                data.ParseProfileData();
                // Without this, a record that parses with no error would pass the test unnoticed.
                ADD_FAILURE() << c.Name << ": no error";
            }
            catch (const AccountOverrideError& error)
            {
                EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos)
                    << c.Name << ": " << error.what();
            }
            // Nothing read before the failure may remain. The record with the key twice starts
            // with a good pair, Gold and 1, and even that must be gone.
            EXPECT_TRUE(data.UserDataParts.Empty()) << c.Name;
        }
    }

    TEST_F(AccountOverrideTest, ShownValuesAreCut)
    {
        const std::string longValue(16005, 'x');
        EXPECT_EQ(AccountOverrideData::CutValue(longValue).size(), 16000u);
        EXPECT_EQ(AccountOverrideData::CutValue("short"), "short");
        // Counted in the game's 16-bit units: "é" is one.
        const std::string accented = std::string(15999, 'x') + "\xC3\xA9" + "yz";
        // 15999 letters and the accented one make 16000 units but 16001 bytes. A cut by bytes
        // would split the last character; this one keeps it whole and drops "yz".
        EXPECT_EQ(AccountOverrideData::CutValue(accented), std::string(15999, 'x') + "\xC3\xA9");
    }

    TEST_F(AccountOverrideTest, TheStoredChoiceIsMinusOneUntilSet)
    {
        Engine::Storage::Testing::ScopedPrefs prefs;
        EXPECT_EQ(AccountOverrideData::OverridenID(), -1);
        AccountOverrideData::SetOverridenID(2);
        EXPECT_EQ(AccountOverrideData::OverridenID(), 2);
        // Reads the preference directly to pin the key under which the choice is stored.
        EXPECT_EQ(Engine::Storage::Prefs::GetInt("AccountOverrideID"), 2);
    }
} // namespace
