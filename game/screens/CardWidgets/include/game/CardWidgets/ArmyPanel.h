#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Text.h"
#include "framework/Components/Panels/GenericItemPanel.h"
#include "game/CardWidgets/UnitSlot.h"

#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class ICombatModification;
    class IUnitStack;
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Screens
{
    using UnitStackPointer = std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IUnitStack>;

    // One unit stack: the unit's portrait and its creatures.
    class UnitStackDisplay : public Engine::Behaviour<UnitStackDisplay>
    {
    public:
        using Modification = std::shared_ptr<External_Assets::HexCombat::Scripts::Core::ICombatModification>;

        Engine::ObjectRef<UnitSlot> Slot;
        // Optional.
        Engine::ObjectRef<Engine::UI::Text> CountText;
        UnitStackPointer Stack;

        virtual void SetUnit(UnitStackPointer stack);
        // A plain display has nowhere to show the battle's rules; the one that does overrides this.
        virtual void AddCombatModificator(const Modification& modification) { (void)modification; }
    };

    // A row of unit stacks: an army, or the creatures it lost. Each stack may show the icons of
    // battle rules that touch it.
    class ArmyPanel
        : public Engine::Behaviour<
              ArmyPanel, Korvel::Framework::Components::Panels::GenericItemPanel<UnitStackPointer, UnitStackDisplay>>
    {
    public:
        using Stack = UnitStackPointer;
        using Modification = UnitStackDisplay::Modification;

        void Create(std::vector<Stack> army);
        void Clear() override;
        // The stacks of the last Create, in row order.
        const std::vector<Stack>& Stacks() const { return *m_Stacks; }

        // Ignored for a position outside the row.
        void AddCombatModificator(size_t stack, const Modification& modification);

    protected:
        using GenericItemPanel::SetupPrefab;
        UnitStackDisplay* Instantiete(const Stack& stack) override;
        void SetupPrefab(const Stack& stack, UnitStackDisplay* display) override;

    private:
        Engine::Transient<std::vector<Stack>> m_Stacks;
    };

    // The parts of a stack display on its template object: a square portrait with the count at
    // its foot.
    void BuildUnitStackDisplay(UnitStackDisplay* display, float size);
    // A row of stacks on the object, each shown with a copy of the display template.
    ArmyPanel* BuildArmyPanel(Engine::SceneObject* object, UnitStackDisplay* prefab);
} // namespace Scripts::Runtime::Screens
