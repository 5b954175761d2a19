#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/ScrollView.h"
#include "game/CardScreens/AbilityLevelRow.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/Players/HeroAbility.h"

#include <vector>

namespace Scripts::Runtime::Player
{
    class IPlayerHeroes;
}

namespace Scripts::Runtime::CardScreens
{
    using External_Assets::HexCombat::Scripts::Core::IPlayerHero;

    // The levels of one hero ability, one row each; rows are reused from one ability to the next.
    class AbilityLevelsPanel : public Engine::Behaviour<AbilityLevelsPanel>
    {
    public:
        using HeroAbility = External_Assets::HexCombat::Scripts::Core::Players::HeroAbility;

        Engine::ObjectRef<AbilityLevelRow> Prefab;
        // Where the rows go; the panel's own object when empty.
        Engine::ObjectRef<Engine::SceneObject> PanelContent;
        // Optional.
        Engine::ObjectRef<Engine::UI::ScrollView> Scroll;

        // (row, its index).
        Engine::Event<AbilityLevelRow*, int> OnRowClick;

        void Create(const HeroAbility& ability, IPlayerHero* hero,
                    const Scripts::Runtime::Player::IPlayerHeroes& heroes);
        // The shown rows in level order.
        std::vector<AbilityLevelRow*> Rows() const;
        void ScrollToIndex(int index);

    private:
        void Clicked(AbilityLevelRow* row, int index) { OnRowClick.Invoke(row, index); }

        Engine::Transient<std::vector<Engine::ObjectRef<AbilityLevelRow>>> m_Rows;
    };
} // namespace Scripts::Runtime::CardScreens
