/*
 * Shows a unit card promotion: the card beside its promoted form, the change in numbers and the
 * stronger abilities. Both SetupDetails overloads hand their card to Setup, which stops early when
 * there is nothing to compare. The services come from SetCardServices and must be set before
 * SetupDetails for the power change and tooltips to appear.
 */
#include "game/RewardScreens/Views/UpgradeUnitCardRewardPrefab.h"

#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/Rewards/UpgradeCardRewardAmount.h"
#include "game/Rewards/UpgradeCardRewardPreview.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <algorithm>
#include <optional>

namespace Scripts::Runtime::Screens::Rewards
{
    void UpgradeUnitCardRewardPrefab::SetCardServices(Scripts::AI::Power::IPowerCalculatorService* powerCalculator,
                                                      Scripts::Runtime::Cards::Units::IZelvanUnitCardService* unitCards,
                                                      ITooltipService* tooltips)
    {
        // The pointers are kept without ownership, so the services must outlive their use by this
        // view.
        m_PowerCalculatorService = powerCalculator;
        m_UnitCardService = unitCards;
        m_TooltipService = tooltips;
    }

    void UpgradeUnitCardRewardPrefab::SetupDetails(const IRewardAmount& reward)
    {
        // Casting a reference throws std::bad_cast for another kind of reward, so this view must
        // only be given upgrade rewards.
        Setup(dynamic_cast<const Scripts::Runtime::Rewards::UpgradeCardRewardAmount&>(reward).UpgradeCard);
    }

    void UpgradeUnitCardRewardPrefab::SetupDetails(const IRewardPreview& preview)
    {
        Setup(dynamic_cast<const Scripts::Runtime::Rewards::UpgradeCardRewardPreview&>(preview).UpgradeCard());
    }

    void UpgradeUnitCardRewardPrefab::Setup(const std::shared_ptr<Scripts::Cards::UnitCard>& card)
    {
        if (card == nullptr)
            return;
        if (GameCardHeader* from = From.Get())
            from->Show(card.get());
        std::optional<Scripts::Cards::UnitCardReference> variant;
        // By now the card itself is shown; without a variant one step up, the remaining parts keep
        // their earlier state.
        if (!card->TryGetVariant(1, variant, false) || !variant.has_value())
            return;
        const std::shared_ptr<Scripts::Cards::UnitCard> promoted = variant->Asset();
        if (promoted == nullptr)
            return;
        if (GameCardHeader* to = To.Get())
            to->Show(promoted.get());

        // These defaults stand when a service is absent: the attributes are compared at level 1
        // with a power change of 0.
        int32_t level = 1;
        float powerChange = 0;
        if (m_PowerCalculatorService != nullptr && m_UnitCardService != nullptr)
        {
            // A card the player does not own yet is compared as one creature at the first level.
            int32_t stackSize = 1;
            if (const auto owned = m_UnitCardService->GetZelvanCard(card);
                owned != nullptr && owned->CurrentStats() != nullptr)
            {
                // An owned card with a count of 0 is still scored as one creature, since an empty
                // stack would say nothing about the promotion.
                stackSize = std::max(1, owned->CurrentStats()->Count());
                level = owned->CurrentStats()->Level();
            }
            // Both forms are built at the same level and scored with the same stack size, so the
            // difference comes from the promotion alone. Scores of 120 before and 150 after give a
            // change of 30.
            const auto before = m_UnitCardService->CreateUnitTemplate(card->Id(), level, 0);
            const auto after = m_UnitCardService->CreateUnitTemplate(variant->Id(), level, 0);
            if (before != nullptr && after != nullptr)
                powerChange = m_PowerCalculatorService->ComputeUnitScore(after.get(), stackSize, level) -
                              m_PowerCalculatorService->ComputeUnitScore(before.get(), stackSize, level);
        }
        // A card read without levels has no numbers to compare.
        if (UnitPromotionStatsPanel* stats = StatsPanel.Get();
            stats != nullptr && card->Levels() > 0 && promoted->Levels() > 0)
            stats->SetStats(card->GetLevelAttributes(level), promoted->GetLevelAttributes(level), powerChange);
        // Runs even when the stats were skipped, because abilities do not depend on the cards
        // having levels.
        if (PromotionUpgradedAbilitiesPanel* abilities = AbilitiesPanel.Get())
            abilities->SetupAbilities(*card, *promoted, m_TooltipService);
    }
} // namespace Scripts::Runtime::Screens::Rewards
