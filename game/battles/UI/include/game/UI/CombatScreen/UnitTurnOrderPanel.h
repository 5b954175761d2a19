#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/IUnit.h"
#include "game/UI/CombatScreen/UnitTurnOrderSlot.h"

#include <vector>

namespace Scripts::UI::CombatScreen
{
    // The portraits and placeholders of one unit, one pair per row that holds it.
    struct UnitScrollSlot
    {
        External_Assets::HexCombat::Scripts::Core::IUnit* Unit = nullptr;
        std::vector<Engine::ObjectRef<UnitTurnOrderSlot>> Slot;
        std::vector<Engine::ObjectRef<Engine::Transform>> Following;
    };

    // The band of unit portraits showing this turn's order, an end-of-turn marker and the
    // predicted order of the turns after it; the playing unit sits lifted in its own spot.
    // It shows the two queues the combat core keeps and computes no order itself.
    class UnitTurnOrderPanel : public Engine::Behaviour<UnitTurnOrderPanel>
    {
    public:
        using IUnit = External_Assets::HexCombat::Scripts::Core::IUnit;

        static constexpr float DropHeight = -150.0f;

        Engine::ObjectRef<UnitTurnOrderSlot> SlotPrefab;
        Engine::ObjectRef<Engine::SceneObject> EndTurnPrefab;
        Engine::ObjectRef<Engine::UI::HorizontalLayout> TurnOrderPrefab;
        Engine::ObjectRef<Engine::Transform> GraphicsParent;
        Engine::ObjectRef<Engine::SceneObject> LayoutParent;
        Engine::ObjectRef<Engine::Transform> ActiveUnit;
        Engine::ObjectRef<Engine::UI::ScrollView> UnitsScroller;
        Engine::Event<UnitTurnOrderSlot*> OnSlotClicked;
        int TurnsPredicted = 2;
        float AnimationTime = 0.7f;

        void Create(const External_Assets::HexCombat::Scripts::Core::BattleContext& context);
        void Clear();
        void Refresh(IUnit* unit);
        void SetPlayingUnit(IUnit* unit);
        void PushUnitToindex(IUnit* unit, int index);
        void UnitDied(IUnit* unit);
        // Joins the current turn's row at the end of the frame.
        Engine::Task<> UnitSummoned(IUnit* unit);

        // The content's anchored position that puts the placeholder at `index` one slot
        // left of the band; a negative index counts as 0.
        static Engine::Vector2 ScrollPosition(float slotWidth, float spacing, int index);

        const std::vector<UnitScrollSlot>& Units() const { return *m_Units; }
        const std::vector<Engine::ObjectRef<Engine::UI::HorizontalLayout>>& Rows() const { return *m_TurnsLayputs; }
        const std::vector<Engine::ObjectRef<Engine::SceneObject>>& Markers() const { return *m_EndTurner; }
        IUnit* PlayingUnit() const { return m_CurrentUnit; }
        int VisibleShift() const { return m_VisibleShift; }

    protected:
        void Start() override { TakeSlotSize(); }

    private:
        void TakeSlotSize();
        float Spacing() const;
        UnitScrollSlot* Find(const IUnit* unit);
        void AddToRow(UnitScrollSlot& entry, int row);
        void Resize();
        void ScrollTo(int index);
        void Follow(UnitTurnOrderSlot* portrait, Engine::Transform* target);
        bool OutOfView(Engine::Transform* placeholder) const;

        Engine::Transient<std::vector<UnitScrollSlot>> m_Units;
        IUnit* m_CurrentUnit = nullptr;
        Engine::Transient<std::vector<Engine::ObjectRef<Engine::SceneObject>>> m_EndTurner;
        Engine::Transient<std::vector<Engine::ObjectRef<Engine::UI::HorizontalLayout>>> m_TurnsLayputs;
        Engine::Vector2 m_SlotSize;
        bool m_SlotSizeTaken = false;
        int m_VisibleShift = 0;
    };
} // namespace Scripts::UI::CombatScreen
