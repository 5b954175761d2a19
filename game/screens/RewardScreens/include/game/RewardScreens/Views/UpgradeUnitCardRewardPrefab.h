/*
 * Declares the reward view for a unit card's promotion, built around two card headers and two
 * optional panels. Content arrives through the SetupDetails overrides, which take a granted reward
 * or a preview, or through Setup, which takes the card itself.
 */
#pragma once

#include "engine/core/ObjectRef.h"
#include "game/CardWidgets/GameCardHeader.h"
#include "game/CardWidgets/PromotionUpgradedAbilitiesPanel.h"
#include "game/CardWidgets/UnitStatsPanel.h"
#include "game/Rewards/Views/RewardPrefab.h"

#include <memory>

namespace Scripts::Cards
{
    // A forward declaration is enough, as the header names this class only inside a shared_ptr
    // reference.
    class UnitCard;
}

namespace Scripts::AI::Power
{
    class IPowerCalculatorService;
}

namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}

namespace Scripts::Runtime::Screens::Rewards
{
    // A unit card's promotion: the card, its promoted form, what grows and the abilities that
    // become stronger. Without the card services it shows no change of power.
    class UpgradeUnitCardRewardPrefab final
        : public Engine::Behaviour<UpgradeUnitCardRewardPrefab, Scripts::Runtime::Rewards::Views::RewardPrefab>
    {
    public:
        Engine::ObjectRef<GameCardHeader> From;
        Engine::ObjectRef<GameCardHeader> To;
        // Optional.
        Engine::ObjectRef<UnitPromotionStatsPanel> StatsPanel;
        // Optional.
        Engine::ObjectRef<PromotionUpgradedAbilitiesPanel> AbilitiesPanel;

        void SetCardServices(Scripts::AI::Power::IPowerCalculatorService* powerCalculator,
                             Scripts::Runtime::Cards::Units::IZelvanUnitCardService* unitCards,
                             ITooltipService* tooltips);
        void Setup(const std::shared_ptr<Scripts::Cards::UnitCard>& card);

    protected:
        void SetupDetails(const IRewardAmount& reward) override;
        void SetupDetails(const IRewardPreview& preview) override;

    private:
        // Borrowed, like the two below: the raw pointers start as null and this class declares no
        // destructor to free them, so each service has to outlive the view's use of it.
        Scripts::AI::Power::IPowerCalculatorService* m_PowerCalculatorService = nullptr;
        Scripts::Runtime::Cards::Units::IZelvanUnitCardService* m_UnitCardService = nullptr;
        ITooltipService* m_TooltipService = nullptr;
    };
} // namespace Scripts::Runtime::Screens::Rewards
