#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "framework/Visuals/DynamicMaterial.h"
#include "game/CardWidgets/HeroHeader.h"
#include "game/CardWidgets/UnitUpgradePanel.h"

#include <cstdint>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IPlayerHero;
}

namespace Scripts::Runtime::Screens
{
    // One hero as a card in a list: its header icon, its selection mark and its click.
    class HeroCardPrefab : public Engine::Behaviour<HeroCardPrefab>
    {
    public:
        using IPlayerHero = External_Assets::HexCombat::Scripts::Core::IPlayerHero;

        struct CardHeader
        {
            Engine::ObjectRef<Korvel::Framework::Visuals::DynamicMaterial::DynamicMaterial> Icon;
        };

        CardHeader Header;
        Engine::ObjectRef<Engine::SceneObject> SelectedMark;
        // All optional: the hero's header, the marks of free stat points and of a rank-up on
        // offer, the copies toward the next rank, the maximum mana and the rank.
        Engine::ObjectRef<HeroHeader> HeroHeaderView;
        Engine::ObjectRef<Engine::SceneObject> LevelUpEffect;
        Engine::ObjectRef<Engine::SceneObject> RankUpEffect;
        Engine::ObjectRef<UnitUpgradePanel> UpgradeDetail;
        Engine::ObjectRef<Engine::UI::Text> MannaText;
        Engine::ObjectRef<Engine::UI::Text> RankText;
        Engine::Event<HeroCardPrefab*, IPlayerHero*> OnCardClick;

        // The card id of the hero shown; lists reuse views by it.
        int32_t Id() const { return m_Id; }
        void SetId(int32_t id) { m_Id = id; }

        void SetHeroCard(IPlayerHero* hero);
        IPlayerHero* Hero() const { return m_Hero; }
        void SetSelected(bool selected);
        bool Selected() const { return m_Selected; }

        // Bound to the card's button.
        void Click() { OnCardClick.Invoke(this, m_Hero); }

    private:
        int32_t m_Id = 0;
        IPlayerHero* m_Hero = nullptr;
        bool m_Selected = false;
    };
} // namespace Scripts::Runtime::Screens
