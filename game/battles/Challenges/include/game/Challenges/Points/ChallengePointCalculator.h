#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingObject.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Challenges
{
    // Turns one counted event into challenge points.
    template <typename TContext> class ChallengePointCalculator
    {
    public:
        virtual ~ChallengePointCalculator() = default;
        virtual int32_t GetPoints(const TContext& context) const = 0;
    };

    // The base of every point-calculator record (sub-collection "PointCalculators").
    class ChallengePointsSettingsBase : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_ABSTRACT_SETTING(ChallengePointsSettingsBase, Korvel::Framework::Settings::SettingObject);

    protected:
        ChallengePointsSettingsBase() = default;
        ChallengePointsSettingsBase(const ChallengePointsSettingsBase&) = default;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ChallengePointsSettingsBase>("ChallengePointsSettingsBase")
                .Base<Korvel::Framework::Settings::SettingObject>();
        }
    };

    // A record that makes calculators over one context type.
    template <typename TContext> class ChallengePointsSettings : public ChallengePointsSettingsBase
    {
    public:
        KORVEL_ABSTRACT_SETTING(ChallengePointsSettings, ChallengePointsSettingsBase);

        // A new calculator bound to this record; a table with a key twice is
        // std::invalid_argument naming the key.
        virtual std::unique_ptr<ChallengePointCalculator<TContext>> GetCalculator() const = 0;

    protected:
        ChallengePointsSettings() = default;
        ChallengePointsSettings(const ChallengePointsSettings&) = default;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ChallengePointsSettings>("ChallengePointsSettings")
                .template Base<ChallengePointsSettingsBase>();
        }
    };
} // namespace Scripts::Runtime::Challenges
