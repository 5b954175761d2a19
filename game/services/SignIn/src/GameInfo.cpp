/*
 * Reads a GameInfo from Base64-encoded JSON and builds its localized one-line description. Neither
 * step lets a std::exception out: bad input gives default values, and a failed description gives
 * an empty string.
 */
#include "game/SignIn/GameInfo.h"

#include "engine/crypto/Base64.h"
#include "engine/reflect/FieldJson.h"
#include "engine/text/NumberFormat.h"
#include "framework/Localization/Terms.h"

namespace Scripts::Runtime::SignIn
{
    GameInfo::GameInfo(const std::string& data)
    {
        // Empty text keeps the members' default values and never reaches the decoder.
        if (data.empty())
            return;
        try
        {
            *this = Engine::Reflect::FieldJson::FromJson<GameInfo>(Engine::Crypto::Base64::DecodeToString(data));
        }
        catch (const std::exception&)
        {
            *this = GameInfo();
        }
    }

    std::string GameInfo::GetGameInfoDesc() const
    {
        try
        {
            // The localized term supplies the format, so its placeholders have to fit the three
            // values passed below.
            const std::string format = Korvel::Framework::Core::Localization::Terms::Text("Progress/Info");
            return Engine::Text::Format(format, {a, bp, ls.DateTime()});
        }
        catch (const std::exception&)
        {
            return {};
        }
    }
} // namespace Scripts::Runtime::SignIn
