#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "framework/Visuals/DynamicMaterial.h"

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
        Engine::Event<HeroCardPrefab*, IPlayerHero*> OnCardClick;

        // The card id of the hero shown; lists reuse views by it.
        int32_t Id() const { return m_Id; }
        void SetId(int32_t id) { m_Id = id; }

        void SetHeroCard(IPlayerHero* hero) { m_Hero = hero; }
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
