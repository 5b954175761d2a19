/*
 * Turns untyped change values into log text, sets unreadable preferences text aside, and changes a
 * StringWrapper's text with an announcement. The three meet in PersistentStateScriptableObject:
 * Set raises the event, and the asset's handler logs both values through ValueText, then saves.
 * The side copy is made when a load cannot parse its text.
 */
#include "engine/core/TypeInfo.h"
#include "engine/storage/Prefs.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/PersistentComponents/PersistentStateChangedEventArgs.h"
#include "framework/PersistentComponents/PersistentStateScriptableObject.h"

#include <cstdint>
#include <sstream>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::ScriptableAssets
{
    std::string SerializedModels::ValueText(const std::any& value)
    {
        if (!value.has_value())
            return {};
        // The pointer form of any_cast gives null on a mismatch and matches the exact type, so a
        // const char* would not count as text here and would end as a type name.
        if (const auto* text = std::any_cast<std::string>(&value))
            return *text;
        if (const auto* flag = std::any_cast<bool>(&value))
            return *flag ? "True" : "False";
        if (const auto* number = std::any_cast<int32_t>(&value))
            return std::to_string(*number);
        if (const auto* number = std::any_cast<int64_t>(&value))
            return std::to_string(*number);
        if (const auto* number = std::any_cast<float>(&value))
        {
            // A stream writes 1.5f as 1.5, where std::to_string would give 1.500000.
            std::ostringstream out;
            out << *number;
            return out.str();
        }
        if (const auto* number = std::any_cast<double>(&value))
        {
            std::ostringstream out;
            out << *number;
            return out.str();
        }
        // Matches a pointer held as the interface type; a shared_ptr<StringWrapper> falls through
        // to its type name. A null state reads as empty text.
        if (const auto* state = std::any_cast<std::shared_ptr<Persistence::IPersistentState>>(&value))
            return *state ? (*state)->ToString() : std::string();
        return Engine::DemangledName(value.type());
    }

    void Persistence::detail::KeepUnreadablePrefsText(const std::string& key, const std::string& text)
    {
        if (text.empty())
            return;
        const std::string side = key + "_corrupt";
        try
        {
            Engine::Storage::Prefs::SetString(side, text);
            LoggingConfiguration::GetLogger("Korvel.Framework.ScriptableAssets.Persistence")
                .Warning("The stored text of {} is kept under {}.", key, side);
        }
        catch (const std::exception& error)
        {
            LoggingConfiguration::GetLogger("Korvel.Framework.ScriptableAssets.Persistence")
                .Warning("The unreadable stored text of {} could not be kept: {}", key, error.what());
        }
    }

    void Persistence::StringWrapper::Set(std::string value)
    {
        SerializedModels::PersistentStateChangedEventArgs args;
        // The old text is copied before the move replaces it. Value is already new when the
        // handlers run, so a handler that saves the sender stores the new text.
        args.ChangedFrom = std::any(Value);
        Value = std::move(value);
        args.ChangedTo = std::any(Value);
        m_Changed.Invoke(this, args);
    }
} // namespace Korvel::Framework::ScriptableAssets
