#pragma once

#include "engine/core/InsertionOrderedMap.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Scripts::Runtime::DebugConsole
{
    // A cloud record of the override list that cannot be read: the message names the account.
    class AccountOverrideError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // Exported cloud profile records, one per line, for looking at real players' saved data.
    // One is selected by index; its "d" is read through the cloud save's own blob reader into
    // the saved keys and their texts.
    class AccountOverrideData
    {
    public:
        static constexpr const char* PREFS_KEY = "AccountOverrideID";
        // A shown value is cut to this many characters.
        static constexpr size_t MAX_SHOWN_VALUE = 16000;

        // The text of the selected record; empty when none is.
        static std::string SelectedOverride;
        // The stored choice, the 1-based number the developer typed; -1 when none is stored.
        static int32_t OverridenID();
        static void SetOverridenID(int32_t id);

        std::vector<std::string> m_Accounts;
        Engine::InsertionOrderedMap<std::string, std::string> UserDataParts;

        // The non-empty lines of the text (any line ending), followed by the accounts already held.
        void LoadAccountsInput(const std::string& text);
        int32_t GetCount() const { return static_cast<int32_t>(m_Accounts.size()); }

        // For an index inside the list: selects that record and logs the index and its profile
        // id. Otherwise clears the selection. The index selected is remembered for errors.
        bool SelectOverride(int32_t id);

        // Reads the selected record's saved keys into UserDataParts (keys with an empty text are
        // left out). AccountOverrideError, naming the account, for a record that is not a cloud
        // record, has no data or whose data is damaged; UserDataParts is then empty.
        void ParseProfileData();

        // The 0-based index for a typed 1-based number, limited to the list.
        static int32_t LimitIndex(int32_t typed, int32_t count);
        // The record's "id"; empty when it has none or is not JSON.
        static std::string ProfileId(const std::string& record);
        // The first MAX_SHOWN_VALUE characters (UTF-16 units, as the game counted them).
        static std::string CutValue(const std::string& value);

    private:
        std::string AccountName() const;

        int32_t m_SelectedIndex = -1;
    };
} // namespace Scripts::Runtime::DebugConsole
