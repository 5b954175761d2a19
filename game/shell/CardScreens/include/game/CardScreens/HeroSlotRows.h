#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Components/Panels/GenericItemPanel.h"
#include "game/CardWidgets/ArmyPanel.h"
#include "game/Combat/ICombatModification.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/CombatModificators/UnitTemplateStackDisplay.h"
#include "game/UI/CombatScreen/HeroSpellPrefab.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::CardScreens
{
    using Scripts::Runtime::Screens::UnitStackDisplay;
    using Scripts::Runtime::Screens::UnitStackPointer;
    using Scripts::UI::CombatModificators::UnitTemplateStackDisplay;

    // A filled place of the hero's army row, which can be taken out or looked at.
    class HeroArmyUnitSlot : public Engine::Behaviour<HeroArmyUnitSlot, UnitStackDisplay>
    {
    public:
        Engine::Event<HeroArmyUnitSlot*, UnitStackPointer> OnRemoveClick;
        Engine::Event<HeroArmyUnitSlot*, UnitStackPointer> OnUnitClick;

        // Bound to the slot's buttons.
        void RemoveClick() { OnRemoveClick.Invoke(this, Stack); }
        void UnitClick() { OnUnitClick.Invoke(this, Stack); }
    };

    // A free place of a slot row, locked when it lies past what the hero may fill.
    class EmptyArmySlot : public Engine::Behaviour<EmptyArmySlot>
    {
    public:
        // The place in the row, from 1.
        int Index = 0;
        Engine::ObjectRef<Engine::UI::Image> LockedImage;

        void Locked();
    };

    // The free places after the filled ones, up to the row's maximum.
    class EmptySlotsRow
    {
    public:
        Engine::ObjectRef<EmptyArmySlot> EmptySlotPrefab;

        const std::vector<Engine::ObjectRef<EmptyArmySlot>>& EmptySlots() const { return *m_EmptySlots; }

    protected:
        void AddEmptySlots(Engine::SceneObject* content, int filled, int heroArmySize, int maxArmySize);
        void ClearEmptySlots();

    private:
        Engine::Transient<std::vector<Engine::ObjectRef<EmptyArmySlot>>> m_EmptySlots;
    };

    // The hero's army as a row: its stacks, then open places up to the hero's army size, then
    // locked ones up to the maximum.
    class HeroArmyPanel
        : public Engine::Behaviour<HeroArmyPanel, Korvel::Framework::Components::Panels::GenericItemPanel<
                                                      UnitStackPointer, HeroArmyUnitSlot>>,
          public EmptySlotsRow
    {
    public:
        // (slot, stack), as the slot raised it.
        Engine::Event<HeroArmyUnitSlot*, UnitStackPointer> OnRemoveClick;
        Engine::Event<HeroArmyUnitSlot*, UnitStackPointer> OnUnitClick;

        void Init(const std::vector<UnitStackPointer>& units, int heroArmySize, int maxArmySize);
        void Clear() override;

    protected:
        void SetupPrefab(const UnitStackPointer& stack, HeroArmyUnitSlot* slot) override;

    private:
        void Removed(HeroArmyUnitSlot* slot, UnitStackPointer stack) { OnRemoveClick.Invoke(slot, std::move(stack)); }
        void Clicked(HeroArmyUnitSlot* slot, UnitStackPointer stack) { OnUnitClick.Invoke(slot, std::move(stack)); }
    };

    // The hero's spells as a row, with open and locked places like the army's.
    class HeroSpellsPanel
        : public Engine::Behaviour<HeroSpellsPanel,
                                   Korvel::Framework::Components::Panels::GenericItemPanel<
                                       Scripts::UI::CombatScreen::SpellPtr, Scripts::UI::CombatScreen::HeroSpellSlot>>,
          public EmptySlotsRow
    {
    public:
        using SpellPtr = Scripts::UI::CombatScreen::SpellPtr;
        using HeroSpellSlot = Scripts::UI::CombatScreen::HeroSpellSlot;
        using HeroSpellPrefab = Scripts::UI::CombatScreen::HeroSpellPrefab;

        Engine::Event<HeroSpellSlot*, SpellPtr> OnRemoveClick;
        Engine::Event<HeroSpellPrefab*, SpellPtr> OnSpellClick;

        void Init(const std::vector<SpellPtr>& spells, int heroArmySize, int maxArmySize);
        void Clear() override;

    protected:
        void SetupPrefab(const SpellPtr& spell, HeroSpellSlot* slot) override;

    private:
        void Removed(HeroSpellSlot* slot, SpellPtr spell) { OnRemoveClick.Invoke(slot, std::move(spell)); }
        void Clicked(HeroSpellPrefab* slot, SpellPtr spell) { OnSpellClick.Invoke(slot, std::move(spell)); }
    };
} // namespace Scripts::Runtime::CardScreens
