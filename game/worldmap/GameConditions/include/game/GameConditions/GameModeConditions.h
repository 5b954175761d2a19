/*
 * Four conditions on which game mode is open or running, each asking one service for its state.
 * The service pointers start as null and are not owned, so SetContexts comes before IsTrue and the
 * services must outlive the conditions. Forward declarations suffice for the pointers and keep the
 * service headers out of this one.
 */
#pragma once

#include "framework/Commands/Conditions/Condition.h"

namespace Scripts::Runtime::Adventure
{
    class IAdventureService;
}

namespace Scripts::Runtime::Competitions
{
    class ICompetitionsService;
}

namespace Scripts::Runtime::Map
{
    class IMapService;
}

namespace Scripts::Runtime::Commands::Conditions
{
    // Whether an adventure is in progress equals the expected state.
    class AdventureInProgressCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        // The expected state makes one class serve both ways: true asks for a running adventure,
        // while false holds when none is in progress.
        explicit AdventureInProgressCondition(bool shouldBeRunning) : m_ShouldBeRunning(shouldBeRunning) {}

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "AdventureInProgressCondition"; }

    private:
        bool m_ShouldBeRunning;
        // Unlike the map and competition pointers below, the adventure pointers are not const, so
        // non-const members of the service can be called through them.
        Adventure::IAdventureService* m_Adventure = nullptr;
    };

    // The adventures are unlocked.
    class AdventureUnlockedCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "AdventureUnlockedCondition"; }

    private:
        Adventure::IAdventureService* m_Adventure = nullptr;
    };

    // The map played now is an adventure map.
    class AdventureMapOpenedCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "AdventureMapOpenedCondition"; }

    private:
        // Read from the map service, not the adventure service: this asks about the map being
        // played, not about whether an adventure is in progress.
        const Map::IMapService* m_MapService = nullptr;
    };

    // A competition is active and the player may take part.
    class CompetitionsActiveCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "CompetitionsActiveCondition"; }

    private:
        const Competitions::ICompetitionsService* m_Competitions = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Conditions
