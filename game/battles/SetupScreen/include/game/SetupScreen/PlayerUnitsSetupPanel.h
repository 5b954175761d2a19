#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/Dropdown.h"
#include "game/Combat/IPlayerBrain.h"
#include "game/Combat/Players/HeroCardReference.h"
#include "game/PlayerSetup/CardZelvanPlayerSetup.h"
#include "game/Players/BasicEffects.h"
#include "game/SetupScreen/UnitStackSlot.h"

#include <array>
#include <memory>
#include <vector>

namespace Scripts::AI::Power
{
    class IPowerCalculatorService;
}
namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameContext;
}
namespace Scripts::Cards
{
    class GamePlayHero;
}

namespace Scripts::UI::SetupScreen
{
    // One side of a test battle: its hero, who plays it and its unit stacks, one row each in the
    // order they were dropped.
    class PlayerUnitsSetupPanel : public Engine::Behaviour<PlayerUnitsSetupPanel>
    {
    public:
        using IPlayerBrain = External_Assets::HexCombat::Scripts::Core::IPlayerBrain;
        using IUnitTemplate = External_Assets::HexCombat::Scripts::Core::IUnitTemplate;
        using HeroCardReference = External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference;
        using CardUnitStack = Scripts::Runtime::Units::CardUnitStack;

        // The terms naming the brains offered, in list order: touch input, the simple computer
        // brain, the computer brain that also casts spells.
        static constexpr std::array<const char*, 3> BrainTerms{"Brains/Touch", "Brains/Computer",
                                                               "Brains/ComputerCasting"};

        // Designer fields.
        int PlayerNumber = 0;
        Engine::ObjectRef<UnitStackSlot> UnitPrefab;
        Engine::AssetLink<External_Assets::HexCombat::Scripts::Core::Players::BasicEffects> BasicHeroEffects;
        Engine::ObjectRef<Engine::SceneObject> SlotParent;
        Engine::ObjectRef<Engine::UI::Dropdown> BrainDropdown;
        Engine::ObjectRef<Engine::UI::Dropdown> HeroDropdown;
        Engine::AssetLink<External_Assets::HexCombat::Scripts::Core::Players::HeroChoser> HeroChoser;

        // Brains, set-up and option lists; the first side starts played by touch input, the
        // second by the simple computer brain.
        void Init(Scripts::Runtime::Boothstrap::IZelvanGameContext& context,
                  Scripts::AI::Power::IPowerCalculatorService* powerCalculator);
        // The side's hero becomes the offered hero at the index; once the side has a player, its
        // hero is replaced and its brain, effects, army and rows stay.
        void HeroChange(int index);
        void BrainChange(int index);
        // A stack of one creature of the entry's unit, on a template of its own at level 1.
        std::shared_ptr<CardUnitStack> MakeStack(const IUnitTemplate& entry) const;
        void AddUnit(std::shared_ptr<CardUnitStack> stack);
        // Removes the row and the row's own stack.
        void RemoveUnit(UnitStackSlot* row);
        void ClearUnits();

        const std::shared_ptr<Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup>& Setup() const { return *m_Setup; }
        const std::vector<Engine::ObjectRef<UnitStackSlot>>& SlotsStack() const { return *m_SlotsStack; }
        const std::vector<HeroCardReference>& OfferedHeroes() const { return *m_Heroes; }
        int HeroIndex() const { return m_HeroIndex; }
        // The offered hero card chosen; null before the first choice.
        const HeroCardReference* ChosenHero() const;
        int BrainIndex() const { return m_BrainIndex; }
        const std::array<std::shared_ptr<IPlayerBrain>, 3>& Brains() const { return *m_Brains; }
        std::shared_ptr<IPlayerBrain> CurrentBrain() const;
        // The side's battle copy of its hero.
        const std::shared_ptr<Scripts::Cards::GamePlayHero>& Hero() const { return *m_Hero; }
        const External_Assets::HexCombat::Scripts::Core::Players::BasicEffects* Effects() const
        {
            return BasicHeroEffects.Get();
        }

    protected:
        void Start() override;
        void OnDestroy() override;

    private:
        void OnHeroValue(int index) { HeroChange(index); }
        void OnBrainValue(int index) { BrainChange(index); }

        Engine::Transient<std::shared_ptr<Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup>> m_Setup;
        Engine::Transient<std::vector<Engine::ObjectRef<UnitStackSlot>>> m_SlotsStack;
        Engine::Transient<std::vector<HeroCardReference>> m_Heroes;
        Engine::Transient<std::array<std::shared_ptr<IPlayerBrain>, 3>> m_Brains;
        Engine::Transient<std::shared_ptr<Scripts::Cards::GamePlayHero>> m_Hero;
        Scripts::AI::Power::IPowerCalculatorService* m_PowerCalculator = nullptr;
        Scripts::Runtime::Cards::Units::IZelvanUnitCardService* m_UnitCards = nullptr;
        int m_HeroIndex = -1;
        int m_BrainIndex = 0;
        bool m_Listening = false;
    };
} // namespace Scripts::UI::SetupScreen
