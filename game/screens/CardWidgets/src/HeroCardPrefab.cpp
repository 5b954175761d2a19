/*
 * Presents a hero on a card: the header, the level-up and rank-up marks, the upgrade detail, mana
 * and rank. Selection is kept separately and does not depend on a hero being set.
 */
#include "game/CardWidgets/HeroCardPrefab.h"

#include "engine/core/SceneObject.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/Players/HeroProperties.h"
#include "game/HeroCards/CardsPlayerHero.h"

#include <string>

namespace Scripts::Runtime::Screens
{
    void HeroCardPrefab::SetHeroCard(IPlayerHero* hero)
    {
        // Null is stored too, but the widgets then keep what they last showed.
        m_Hero = hero;
        if (hero == nullptr)
            return;
        if (auto* header = HeroHeaderView.Get())
            header->SetHero(hero, 0);
        // Upgrading exists just for this kind of hero. For others the cast gives null, so the
        // rank-up mark is hidden and the upgrade detail is left untouched.
        auto* card = dynamic_cast<Scripts::Cards::CardsPlayerHero*>(hero);
        // The mark stays lit while the hero has at least one stat point to hand out.
        if (auto* mark = LevelUpEffect.Get())
            mark->SetActive(hero->StatsToDistribute() > 0);
        if (auto* mark = RankUpEffect.Get())
            mark->SetActive(card != nullptr && card->IsUpgradable());
        if (auto* upgrade = UpgradeDetail.Get(); upgrade != nullptr && card != nullptr)
            upgrade->SetUnit(*card, false);
        if (auto* mana = MannaText.Get())
            mana->SetText(
                hero->Properties()[External_Assets::HexCombat::Scripts::Core::Players::HeroPropertyType::MaxMana]
                    .ToString());
        if (auto* rank = RankText.Get())
            rank->SetText(std::to_string(hero->Rank()));
    }

    void HeroCardPrefab::SetSelected(bool selected)
    {
        m_Selected = selected;
        if (Engine::SceneObject* mark = SelectedMark.Get())
            mark->SetActive(selected);
    }
} // namespace Scripts::Runtime::Screens
