#pragma once

#include "framework/Commands/Conditions/Condition.h"

namespace Scripts::Runtime::Analytics
{
    class IZelvanCrossPromoService;
    class IZelvanRateUsService;
} // namespace Scripts::Runtime::Analytics

namespace Scripts::Runtime::Firebase
{
    class IFirebaseDBService;
}

namespace Scripts::Runtime::Player
{
    class IPlayerSettingsService;
}

namespace Scripts::Runtime::Commands::Conditions
{
    // The active promotion item may be offered: shown fewer times than its limit, its picture
    // loaded and its app not installed.
    class IsCrossPromoAvailable final : public Korvel::Framework::Conditions::Condition
    {
    public:
        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "IsCrossPromoAvailable"; }

    private:
        Analytics::IZelvanCrossPromoService* m_CrossPromoService = nullptr;
    };

    // The active promotion item was shown, its app is installed now and its reward not yet given.
    class IsCrossPromoInstalled final : public Korvel::Framework::Conditions::Condition
    {
    public:
        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "IsCrossPromoInstalled"; }

    private:
        Analytics::IZelvanCrossPromoService* m_CrossPromoService = nullptr;
    };

    // The rate-us prompt may show, and its cooldown is over.
    class ShouldShowRateUs final : public Korvel::Framework::Conditions::Condition
    {
    public:
        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "ShouldShowRateUs"; }

    private:
        const Analytics::IZelvanRateUsService* m_RateUsService = nullptr;
    };

    // The cloud save keeps the linked profile of an earlier sign-in.
    class HavePreviousSignInInfo final : public Korvel::Framework::Conditions::Condition
    {
    public:
        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "HavePreviousSignInInfo"; }

    private:
        const Firebase::IFirebaseDBService* m_FirebaseDBService = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Conditions

namespace Scripts::Runtime::Commands
{
    // Whether the player's saved consent equals the expected state.
    class GDPRAgreed final : public Korvel::Framework::Conditions::Condition
    {
    public:
        explicit GDPRAgreed(bool shouldAgreed) : m_ShouldAgreed(shouldAgreed) {}

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "GDPRAgreed"; }

    private:
        bool m_ShouldAgreed;
        Player::IPlayerSettingsService* m_PlayerSettings = nullptr;
    };
} // namespace Scripts::Runtime::Commands
