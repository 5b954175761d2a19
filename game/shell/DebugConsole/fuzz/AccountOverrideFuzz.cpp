// An account override list as the debug start scene reads it: the lines, then each record's
// saved data. A record that cannot be read (AccountOverrideError) is a clean outcome; anything
// else is a finding.
#include "engine/testing/Fuzz.h"
#include "game/DebugConsole/AccountOverrideData.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Scripts::Runtime::DebugConsole::AccountOverrideData;
    using Scripts::Runtime::DebugConsole::AccountOverrideError;
    Engine::Testing::Fuzz::QuietLogs();
    AccountOverrideData accounts;
    accounts.LoadAccountsInput(std::string(Engine::Testing::Fuzz::Text(data, size)));
    for (int32_t i = 0; i < accounts.GetCount(); ++i)
    {
        if (!accounts.SelectOverride(i))
            continue;
        try
        {
            accounts.ParseProfileData();
        }
        catch (const AccountOverrideError&)
        {
        }
        for (const auto& [key, value] : accounts.UserDataParts)
            (void)AccountOverrideData::CutValue(value);
    }
    AccountOverrideData::SelectedOverride.clear();
    return 0;
}
