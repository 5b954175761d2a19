#pragma once

#include "game/GameConditions/HaveUnitPredicateCondition.h"

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}

namespace Scripts::Runtime::Commands::Conditions
{
    // Some unit card of the player's army can be upgraded now: it is upgradable and the player
    // holds its next level's price. A card whose upgrade is of another kind counts as affordable.
    class HaveUnitToUpgrade final : public HaveUnitPredicateCondition
    {
    public:
        HaveUnitToUpgrade();

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        std::string_view TypeName() const override { return "HaveUnitToUpgrade"; }

    protected:
        bool IsTrueFor(const Player::ArmyStackCard& card) override;

    private:
        // Each price line in order, up to the first the player is short of (which raises the
        // wallet's shortage event).
        bool HaveResourcesForUpgrade(const Player::ArmyStackCard& card) const;

        Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Conditions
