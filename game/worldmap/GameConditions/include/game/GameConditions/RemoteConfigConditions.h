#pragma once

#include "framework/Commands/Conditions/Condition.h"

#include <string>

namespace Scripts::Runtime::RemoteConfig
{
    class IZelvanRemoteConfigService;
    struct RemoteConfiguration;
} // namespace Scripts::Runtime::RemoteConfig

namespace Scripts::Runtime::Commands::Conditions
{
    // A switch of the remote configuration, read anew at every call so that a newly fetched
    // configuration counts; before the first one the build's defaults do.
    class RemoteConfigCondition : public Korvel::Framework::Conditions::Condition
    {
    public:
        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;

    protected:
        // Before SetContexts there is no configuration service to read.
        bool AskedTooEarly() const;
        const RemoteConfig::RemoteConfiguration& Config() const;

    private:
        const RemoteConfig::IZelvanRemoteConfigService* m_RemoteConfig = nullptr;
    };

    // The challenges are switched on.
    class ChallengesEnabledRemoteConfigCondition final : public RemoteConfigCondition
    {
    public:
        bool IsTrue() override;
        std::string_view TypeName() const override { return "ChallengesEnabledRemoteConfigCondition"; }
    };

    // The Quarn offers are switched on.
    class QuarnOffersABTestCondition final : public RemoteConfigCondition
    {
    public:
        bool IsTrue() override;
        std::string_view TypeName() const override { return "QuarnOffersABTestCondition"; }
    };

    // The first-time offer variant is exactly that one (case counts).
    class FirstTimeOfferVariantEnabledCondition final : public RemoteConfigCondition
    {
    public:
        explicit FirstTimeOfferVariantEnabledCondition(std::string variant) : m_Variant(std::move(variant)) {}

        bool IsTrue() override;
        std::string_view TypeName() const override { return "FirstTimeOfferVariantEnabledCondition"; }

    private:
        std::string m_Variant;
    };

    // The holiday offers' switch is as expected.
    class HolidayOffersEnabledCondition final : public RemoteConfigCondition
    {
    public:
        explicit HolidayOffersEnabledCondition(bool expectedValue) : m_ExpectedValue(expectedValue) {}

        bool IsTrue() override;
        std::string_view TypeName() const override { return "HolidayOffersEnabledCondition"; }

    private:
        bool m_ExpectedValue;
    };

    // The offers test's switch is as expected.
    class OffersABTestCondition final : public RemoteConfigCondition
    {
    public:
        explicit OffersABTestCondition(bool expectedValue) : m_ExpectedValue(expectedValue) {}

        bool IsTrue() override;
        std::string_view TypeName() const override { return "OffersABTestCondition"; }

    private:
        bool m_ExpectedValue;
    };
} // namespace Scripts::Runtime::Commands::Conditions
