#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "game/CardWidgets/HeroCardPrefab.h"

#include <memory>
#include <vector>

namespace Scripts::Cards
{
    class CardsPlayerHero;
}

namespace Scripts::Runtime::CardScreens
{
    using External_Assets::HexCombat::Scripts::Core::IPlayerHero;

    // The owned hero cards in the given order; views are reused by hero id, and one hero's card
    // can be hidden (the hero tab hides the current hero, shown on its own large card).
    class PlayerHeroesPanel : public Engine::Behaviour<PlayerHeroesPanel>
    {
    public:
        using HeroCardPrefab = Scripts::Runtime::Screens::HeroCardPrefab;

        Engine::ObjectRef<HeroCardPrefab> Prefab;
        // Where the views go; the panel's own object when empty.
        Engine::ObjectRef<Engine::SceneObject> PanelContent;

        Engine::Event<HeroCardPrefab*, IPlayerHero*> OnCardClick;

        void Create(const std::vector<std::shared_ptr<Scripts::Cards::CardsPlayerHero>>& heroes);
        void RefreshFilled(const IPlayerHero& hero, bool filled);
        void Refresh(IPlayerHero* hero);
        // Counts hidden views too; -1 for a hero not listed.
        int GetIndex(const IPlayerHero& hero) const;
        // Every held view in list order, hidden ones included.
        std::vector<HeroCardPrefab*> Cards() const;
        HeroCardPrefab* Find(const IPlayerHero& hero) const;

    protected:
        void OnDestroy() override;

    private:
        void Clicked(HeroCardPrefab* view, IPlayerHero* hero) { OnCardClick.Invoke(view, hero); }

        Engine::Transient<std::vector<Engine::ObjectRef<HeroCardPrefab>>> m_Views;
    };
} // namespace Scripts::Runtime::CardScreens
