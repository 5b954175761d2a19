/*
 * Switches notification badges for a hero: one for unspent stat points, one for abilities that can
 * be upgraded now. Initialize must come first, as without the hero service the abilities badge
 * stays off.
 */
#include "game/CardScreens/HeroNotificationsWidget.h"

#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/IPlayerHeroes.h"

#include <algorithm>

namespace Scripts::Runtime::CardScreens
{
    void HeroNotificationsWidget::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_HeroService = context.ServiceLocator().Get<Scripts::Runtime::Player::IPlayerHeroes>();
    }

    void HeroNotificationsWidget::SetHero(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero)
    {
        if (auto* badge = StatsNotification.Get())
            badge->SetActive(hero != nullptr && hero->StatsToDistribute() > 0);
        auto* card = dynamic_cast<Scripts::Cards::CardsPlayerHero*>(hero);
        // One ability must pass both checks, being allowed at the hero's rank and affordable. The
        // level asked about is the next one, so an ability at level 2 is tested for 3.
        const bool upgradable = card != nullptr && m_HeroService != nullptr &&
                                std::any_of(card->Abilities.begin(), card->Abilities.end(),
                                            [this, card](const auto& ability)
                                            {
                                                const int32_t next = ability.AbilityLevel + 1;
                                                return m_HeroService->CanUpgradeAbility(ability, next, card->Rank()) &&
                                                       m_HeroService->HaveAbilityUpgradeCost(ability, next);
                                            });
        // Set on every call, so a badge from the previous hero is also switched off.
        if (auto* badge = AbilitiesNotification.Get())
            badge->SetActive(upgradable);
    }

    // Independent of SetHero, which does not touch this mark; the caller decides when it shows.
    void HeroNotificationsWidget::EnableAbilitiesButtonNotification(bool enable)
    {
        if (auto* mark = AbilitiesButtonNotification.Get())
            mark->SetActive(enable);
    }
} // namespace Scripts::Runtime::CardScreens
