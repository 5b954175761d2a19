/*
 * Keeps a list of account records, one JSON text per line, and turns the selected one into
 * preference keys and values. Accounts are loaded first, then SelectOverride copies one record
 * into the static SelectedOverride, and ParseProfileData unpacks that copy into UserDataParts.
 * Indexes into the list count from zero, while the numbers a user types and reads count from one.
 * The chosen number is kept separately in the preferences store.
 */
#include "game/DebugConsole/AccountOverrideData.h"

#include "engine/reflect/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Utf16.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Firebase/CloudRecord.h"

#include <exception>

namespace Scripts::Runtime::DebugConsole
{
    std::string AccountOverrideData::SelectedOverride;

    int32_t AccountOverrideData::OverridenID()
    {
        // Gives -1 while no number has been stored.
        return Engine::Storage::Prefs::GetInt(PREFS_KEY, -1);
    }

    void AccountOverrideData::SetOverridenID(int32_t id)
    {
        Engine::Storage::Prefs::SetInt(PREFS_KEY, id);
    }

    void AccountOverrideData::LoadAccountsInput(const std::string& text)
    {
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t i = 0; i <= text.size(); ++i)
        {
            // The loop runs one step past the end, so a last line without a line break is still
            // taken. For "a\r\nb" it adds "a" at 1, skips the empty piece at 2 and adds "b" at 4.
            if (i < text.size() && text[i] != '\r' && text[i] != '\n')
                continue;
            if (i > start)
                lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
        // New accounts go in front of those loaded before, so the older ones move up by the number
        // of new lines and an index held from an earlier load no longer fits.
        lines.insert(lines.end(), m_Accounts.begin(), m_Accounts.end());
        m_Accounts = std::move(lines);
    }

    bool AccountOverrideData::SelectOverride(int32_t id)
    {
        if (id < 0 || id >= GetCount())
        {
            SelectedOverride.clear();
            m_SelectedIndex = -1;
            return false;
        }
        SelectedOverride = m_Accounts[static_cast<size_t>(id)];
        m_SelectedIndex = id;
        // The record itself holds a player's whole save: only its id goes to the log.
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<AccountOverrideData>().Info(
            "Selected account override index-{} \n Profile: {}", id, ProfileId(SelectedOverride));
        return true;
    }

    std::string AccountOverrideData::AccountName() const
    {
        const std::string id = ProfileId(SelectedOverride);
        return "account " + std::to_string(m_SelectedIndex + 1) + (id.empty() ? "" : " (" + id + ")");
    }

    void AccountOverrideData::ParseProfileData()
    {
        if (SelectedOverride.empty())
            return;
        // Emptied before reading, so a record that fails to parse leaves no values of the previous
        // account behind.
        UserDataParts = {};
        Firebase::UserData record;
        try
        {
            record = Firebase::UserData::Parse(SelectedOverride);
        }
        catch (const std::exception& error)
        {
            throw AccountOverrideError("UserData are null after reading from JSON: " + AccountName() + ": " +
                                       error.what());
        }
        if (record.d.empty())
            throw AccountOverrideError("UserData have empty Data after reading from JSON: " + AccountName());
        std::optional<Firebase::CloudRecord::Entries> entries;
        try
        {
            entries = Firebase::CloudRecord::ReadBlob(record.d);
        }
        catch (const std::exception& error)
        {
            throw AccountOverrideError("The saved data of " + AccountName() + " is damaged: " + error.what());
        }
        if (!entries)
            return;
        // Filled apart from UserDataParts, so a repeated key throws without leaving half an
        // account there.
        Engine::InsertionOrderedMap<std::string, std::string> parts;
        for (auto& [key, value] : *entries)
        {
            if (value.empty())
                continue;
            if (parts.ContainsKey(key))
                throw AccountOverrideError("The saved data of " + AccountName() + " holds the key '" + key + "' twice");
            parts.Add(key, std::move(value));
        }
        UserDataParts = std::move(parts);
    }

    int32_t AccountOverrideData::LimitIndex(int32_t typed, int32_t count)
    {
        // Widened first, because subtracting one from the lowest int32_t would overflow. With 5
        // accounts, typed 3 gives 2, 9 gives 4 and 0 gives 0; with none the result is 0, which
        // SelectOverride refuses.
        const int64_t index = static_cast<int64_t>(typed) - 1;
        if (index < 0 || count <= 0)
            return 0;
        return index > count - 1 ? count - 1 : static_cast<int32_t>(index);
    }

    std::string AccountOverrideData::ProfileId(const std::string& record)
    {
        // Parsing with exceptions off gives a discarded value for broken JSON, which is not an
        // object, so the id comes back empty and log and error texts can still be built.
        const auto json = Engine::Reflect::Json::Any::parse(record, nullptr, false);
        if (!json.is_object())
            return {};
        const auto found = json.find("id");
        if (found == json.end())
            return {};
        if (found->is_string())
            return found->get<std::string>();
        if (found->is_number_integer())
            return std::to_string(found->get<int64_t>());
        return {};
    }

    std::string AccountOverrideData::CutValue(const std::string& value)
    {
        // The limit counts UTF-16 units, not bytes of the stored string.
        if (Engine::Text::Utf16::Length(value) <= static_cast<int32_t>(MAX_SHOWN_VALUE))
            return value;
        return Engine::Text::Utf16::Substring(value, 0, static_cast<int32_t>(MAX_SHOWN_VALUE));
    }
} // namespace Scripts::Runtime::DebugConsole
