/*
 * Answers questions about remote configuration values. The shared base class stores the service
 * and gives its derived conditions two steps, which each IsTrue takes in order: AskedTooEarly
 * first, then Config. Config falls back to default values while the service has no configuration,
 * so only a missing service forces the answer to false.
 */
#include "game/GameConditions/RemoteConfigConditions.h"

#include "game/GameConditions/RequiredService.h"
#include "game/GameConditions/UnsetContext.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"

namespace Scripts::Runtime::Commands::Conditions
{
    void RemoteConfigCondition::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_RemoteConfig = &RequiredService<RemoteConfig::IZelvanRemoteConfigService>(locator, TypeName());
    }

    bool RemoteConfigCondition::AskedTooEarly() const
    {
        return ContextUnset(m_RemoteConfig, TypeName());
    }

    const RemoteConfig::RemoteConfiguration& RemoteConfigCondition::Config() const
    {
        // Static, because a reference to it is returned and must stay valid after the call. All
        // conditions without a configuration share this one object.
        static const RemoteConfig::RemoteConfiguration defaults;
        // Read without a null check on m_RemoteConfig, so callers have to pass AskedTooEarly
        // first.
        const RemoteConfig::RemoteConfiguration* config = m_RemoteConfig->Config();
        return config != nullptr ? *config : defaults;
    }

    bool ChallengesEnabledRemoteConfigCondition::IsTrue()
    {
        if (AskedTooEarly())
            return false;
        return Config().Challenges.Enabled;
    }

    bool QuarnOffersABTestCondition::IsTrue()
    {
        if (AskedTooEarly())
            return false;
        return Config().QuarnOffersEnabled;
    }

    bool FirstTimeOfferVariantEnabledCondition::IsTrue()
    {
        if (AskedTooEarly())
            return false;
        // Only an exact match passes; without a loaded configuration, m_Variant is compared with
        // the default variant.
        return Config().FirstTimeOfferVariant == m_Variant;
    }

    bool HolidayOffersEnabledCondition::IsTrue()
    {
        if (AskedTooEarly())
            return false;
        return Config().HolidayOffersEnabled == m_ExpectedValue;
    }

    bool OffersABTestCondition::IsTrue()
    {
        if (AskedTooEarly())
            return false;
        return Config().OffersABTestEnabled == m_ExpectedValue;
    }
} // namespace Scripts::Runtime::Commands::Conditions
