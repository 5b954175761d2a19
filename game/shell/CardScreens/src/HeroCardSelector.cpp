/*
 * Shows a hero on a selectable card and reports clicks together with that hero. Setting a hero
 * ends deselected; selecting then offers either the info button or the upgrade button.
 */
#include "game/CardScreens/HeroCardSelector.h"

#include "engine/core/SceneObject.h"
#include "game/Combat/Players/HeroProperties.h"
#include "game/HeroCards/CardsPlayerHero.h"

#include <string>

namespace Scripts::Runtime::CardScreens
{
    void HeroCardSelector::SetHeroCard(IPlayerHero* hero)
    {
        card = hero;
        if (hero != nullptr)
        {
            if (auto* header = HeroHeader.Get())
                header->SetHero(hero, 0);
            if (auto* mana = Mana.Get())
                mana->SetText(
                    hero->Properties()[External_Assets::HexCombat::Scripts::Core::Players::HeroPropertyType::MaxMana]
                        .ToString());
            if (auto* rank = Rank.Get())
                rank->SetText(std::to_string(hero->Rank()));
        }
        Deselect();
    }

    void HeroCardSelector::Select()
    {
        SelectableCardPrefab::Select();
        const auto* owned = dynamic_cast<const Scripts::Cards::CardsPlayerHero*>(card);
        // One unspent stat point is enough to offer the upgrade button, even if the card itself is
        // not upgradable. The info button takes the opposite state, so the two are not offered
        // together.
        const bool upgrade =
            card != nullptr && (card->StatsToDistribute() >= 1 || (owned != nullptr && owned->IsUpgradable()));
        if (auto* info = InfoButton.Get())
            info->SetActive(!upgrade);
        if (auto* button = UpgradeButton.Get())
            button->SetActive(upgrade);
    }

    // Clickable gates only the base class click; OnCardClick is raised in both cases.
    void HeroCardSelector::Click()
    {
        if (Clickable)
            SelectableCardPrefab::Click();
        OnCardClick.Invoke(this, card);
    }

    void HeroCardSelector::InfoClick()
    {
        Deselect();
        OnInfoClick.Invoke(this, card);
    }
} // namespace Scripts::Runtime::CardScreens
