/*
 * Presents a card upgrade by setting the unit before and after it side by side, then playing a
 * clip and moving the stats panel on to the upgraded values. Setup builds both unit templates at
 * the player's level and stores the destination stats and power that Play hands over once the
 * clip's time has passed. The stored stats also serve as the sign that Setup found an upgrade, so
 * they are cleared at its start. The animator stays disabled except while Play runs.
 */
#include "game/RewardScreens/Effects/UpgradeUnitRewardDetailEffect.h"

#include "engine/async/Awaiters.h"
#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/Rewards/UpgradeCardRewardAmount.h"
#include "game/Rewards/Views/RewardPrefab.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/ZelvanUnitCard.h"
#include "game/Units/UnitType.h"

namespace Scripts::Runtime::Screens::Rewards
{
    namespace
    {
        // A null unit or a unit without a skin gives a null sprite, so callers can pass a template
        // without checking it.
        std::shared_ptr<Engine::Render::Sprite> UnitSprite(
            const External_Assets::HexCombat::Scripts::Core::IUnitTemplate* unit)
        {
            const auto* skin = unit != nullptr ? unit->UnitSkin() : nullptr;
            return skin != nullptr ? skin->UnitSprite : nullptr;
        }
    } // namespace

    void UpgradeUnitRewardDetailEffect::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_UnitCards = context.ServiceLocator().Get<Cards::Units::IZelvanUnitCardService>();
        m_Power = context.ServiceLocator().Get<AI::Power::IPowerCalculatorService>();
        m_Animator = Owner()->GetComponent<Engine::Animator>();
        // Switched off here so that the clip cannot run before Play turns the animator on.
        if (Engine::Animator* animator = m_Animator.Get())
            animator->SetEnabled(false);
    }

    void UpgradeUnitRewardDetailEffect::Setup(const std::shared_ptr<IRewardAmount>& reward,
                                              Scripts::Runtime::Rewards::Views::RewardPrefab* currentReward)
    {
        // The view passed in is hidden even when the reward turns out to hold no upgrade, because
        // this comes before the checks.
        if (currentReward != nullptr)
            currentReward->Owner()->SetActive(false);
        // Cleared before the early returns below. Otherwise Play and OnChangeEvent could show the
        // destination of an earlier reward.
        m_DestinationUpgrade = nullptr;
        m_DestinationStats.reset();
        const auto* upgrade = dynamic_cast<const Scripts::Runtime::Rewards::UpgradeCardRewardAmount*>(reward.get());
        const auto card = upgrade != nullptr ? upgrade->UpgradeCard : nullptr;
        if (card == nullptr || m_UnitCards == nullptr)
            return;
        const auto owned = m_UnitCards->GetZelvanCard(card->Id());
        // A card the player does not own is compared at level 1 with a count of 0.
        const int32_t level = owned != nullptr && owned->CurrentState() != nullptr ? owned->CurrentState()->Level() : 1;
        const int32_t count = owned != nullptr && owned->CurrentState() != nullptr ? owned->CurrentState()->Count() : 0;
        std::optional<::Scripts::Cards::UnitCardReference> variant;
        if (!card->TryGetVariant(1, variant, false) || !variant.has_value())
            return;
        // The two templates share card and level and differ in the last argument alone, so the
        // comparison shows just what the upgrade changes. The 1 matches the variant looked up
        // above.
        const auto from = m_UnitCards->CreateUnitTemplate(card->Id(), level, 0);
        m_DestinationUpgrade = m_UnitCards->CreateUnitTemplate(card->Id(), level, 1);
        if (Engine::UI::Text* name = NameLabel.Get())
            name->SetText(card->DisplayName());
        if (Engine::UI::Text* rarity = RarityLabel.Get(); rarity != nullptr && card->Rarity() != nullptr)
            rarity->SetText(card->Rarity()->DisplayName());
        if (Engine::UI::Image* icon = UnitFromIcon.Get())
            icon->SetSprite(UnitSprite(from.get()));
        if (Engine::UI::Image* icon = UnitToIcon.Get())
            icon->SetSprite(UnitSprite(m_DestinationUpgrade.get()));
        m_DestinationStats = variant->GetLevelAttributes(level);
        m_DestiantionPower =
            m_Power != nullptr ? m_Power->ComputeUnitScore(m_DestinationUpgrade.get(), count, level) : 0;
        // Both scores use the same count and level. Without a power service both are 0.
        const float fromPower = m_Power != nullptr ? m_Power->ComputeUnitScore(from.get(), count, level) : 0;
        if (UnitStatsPanel* stats = UnitStats.Get())
        {
            // The panel gets a pointer into the optional member, which stays valid until the next
            // Setup resets it.
            stats->SetStats(card->GetLevelAttributes(level), &*m_DestinationStats, false);
            stats->SetPower(fromPower, m_DestiantionPower);
        }
    }

    Engine::Task<> UpgradeUnitRewardDetailEffect::Play(Engine::CancellationToken)
    {
        if (Engine::Animator* animator = m_Animator.Get())
            animator->SetEnabled(true);
        // Without a clip the wait is zero and the stats follow directly.
        const double length = clip != nullptr ? clip->Length : 0.0;
        Engine::Task<> wait = Engine::Delay(length);
        co_await wait;
        // Fetched again after the wait, since the animator may have been destroyed in the
        // meantime.
        if (Engine::Animator* animator = m_Animator.Get())
            animator->SetEnabled(false);
        // A card without an upgrade variant set no destination: its clip plays, nothing more.
        if (m_DestinationStats.has_value())
            if (UnitStatsPanel* stats = UnitStats.Get())
                stats->UpgradeEffect(*m_DestinationStats, m_DestiantionPower);
    }

    void UpgradeUnitRewardDetailEffect::OnChangeEvent()
    {
        // Replaces the card name set by Setup with the label of the upgraded unit. It does nothing
        // when there is no destination.
        if (Engine::UI::Text* name = NameLabel.Get(); name != nullptr && m_DestinationUpgrade != nullptr)
            name->SetText(m_DestinationUpgrade->Label());
    }
} // namespace Scripts::Runtime::Screens::Rewards
