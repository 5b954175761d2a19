/*
 * Resolves a stored asset address to a unit card ability on first use and keeps the result. In
 * JSON the link is just its address, with null standing for an empty one.
 */
#include "game/Units/UnitCardAbilityLink.h"

#include "engine/assets/AssetLink.h"
#include "engine/reflect/FormatError.h"
#include "engine/reflect/Json.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Units/UnitCardAbility.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Units
{
    const UnitCardAbility* UnitCardAbilityLink::Get() const
    {
        // Loads again if the cached ability has been destroyed. Without an address there is
        // nothing to load, so the current pointer is returned as it is.
        if ((m_Ability == nullptr || m_Ability->IsDestroyed()) && !m_Address.empty())
        {
            m_Ability = nullptr;
            m_Loaded = Engine::detail::LoadLinked(m_Address, m_Reported);
            // m_Loaded holds the asset, while m_Ability is a typed pointer into it; an asset of
            // another type leaves it null.
            m_Ability = dynamic_cast<const UnitCardAbility*>(m_Loaded.get());
            if (m_Loaded != nullptr && m_Ability == nullptr && !m_Reported)
            {
                // A failed link is tried again on later calls, so this flag keeps the log to one
                // message.
                m_Reported = true;
                LoggingConfiguration::GetLogger<UnitCardAbilityLink>().Error(
                    "The asset '{}' is not a unit card ability", m_Address);
            }
        }
        return m_Ability;
    }
} // namespace Scripts::Runtime::Units

void Engine::Reflect::JsonConverter<Scripts::Runtime::Units::UnitCardAbilityLink>::Write(
    const Scripts::Runtime::Units::UnitCardAbilityLink& value, Json::Any& out)
{
    if (value.Address().empty())
        out = nullptr;
    else
        out = value.Address();
}

void Engine::Reflect::JsonConverter<Scripts::Runtime::Units::UnitCardAbilityLink>::Read(
    const Json::Any& in, Scripts::Runtime::Units::UnitCardAbilityLink& value)
{
    if (in.is_null())
        value = {};
    else if (in.is_string())
        value = Scripts::Runtime::Units::UnitCardAbilityLink(in.get<std::string>());
    else
        throw FormatError("", "an ability is the address of a unit card ability asset");
}
