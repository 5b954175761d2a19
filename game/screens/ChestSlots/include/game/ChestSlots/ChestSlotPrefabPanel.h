#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "framework/Components/Panels/RecyclablePrefabPanel.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/ChestSlots/ChestSlotPrefab.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::ChestSlots
{
    class IZelvanChestSlotsService;

    // The hub's chest bar: one view per slot of the chest-slot service, each re-read every frame.
    // A tap on a slot goes to the service.
    class ChestSlotPrefabPanel
        : public Engine::Behaviour<ChestSlotPrefabPanel,
                                   Korvel::Framework::Components::Panels::RecyclablePrefabPanel<ChestSlotPrefab>>
    {
    public:
        void Initialize(Boothstrap::IZelvanGameContext& context);
        // Creates the views, one per slot.
        void OnStart();
        void OnUpdate();
        void Refresh();
        void DeInitialize();

        // None outside the views.
        ChestSlotPrefab* GetSlot(int32_t index);
        const std::vector<ChestSlotPrefab*>& Slots() const { return *m_Instances; }
        int32_t Refreshes() const { return *m_Refreshes; }

    protected:
        ChestSlotPrefab* InstantiatePrefab() override;
        void SetupPrefab(ChestSlotPrefab* prefab, int index) override;

    private:
        void HandleSlotClicked(int32_t slotIndex);

        Engine::Transient<IZelvanChestSlotsService*> m_Service;
        Engine::Transient<Arena::IBattleProgressService*> m_BattleProgress;
        Engine::Transient<int32_t> m_Refreshes;
    };
} // namespace Scripts::Runtime::ChestSlots
