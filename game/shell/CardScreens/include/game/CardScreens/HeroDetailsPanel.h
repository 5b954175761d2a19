#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "game/CardScreens/HeroStatsPanel.h"
#include "game/CardWidgets/ArmyPanel.h"
#include "game/CardWidgets/HeroHeader.h"

namespace Scripts::Runtime::CardScreens
{
    // A hero of a picker list: its header with faction, its stats and its army; tapped, it
    // reports the hero.
    class HeroDetailsPanel : public Engine::Behaviour<HeroDetailsPanel>
    {
    public:
        using IPlayerHero = External_Assets::HexCombat::Scripts::Core::IPlayerHero;

        Engine::ObjectRef<Scripts::Runtime::Screens::FractionHeroHeader> HeroHeader;
        Engine::ObjectRef<HeroStatsPanel> HeroStats;
        Engine::ObjectRef<Scripts::Runtime::Screens::ArmyPanel> HeroArmy;

        Engine::Event<HeroDetailsPanel*, IPlayerHero*> OnClick;

        void SetHero(IPlayerHero* shown);
        // Bound to the panel's button.
        void Click() { OnClick.Invoke(this, hero); }
        IPlayerHero* Hero() const { return hero; }

    private:
        IPlayerHero* hero = nullptr;
    };
} // namespace Scripts::Runtime::CardScreens
