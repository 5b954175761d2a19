#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::ChestSlots
{
    class ZelvanChestSlotsService;

    // The row of chest slots on the battle hub: one view per slot of the chest-slot service.
    // So far every view shows an empty slot; the chests and their timers come with the slots.
    class ChestSlotPrefabPanel : public Engine::Behaviour<ChestSlotPrefabPanel>
    {
    public:
        // Designer fields: the view copied once per slot (kept inactive) and where the copies go.
        Engine::ObjectRef<Engine::SceneObject> SlotPrefab;
        Engine::ObjectRef<Engine::SceneObject> SlotsParent;

        void Initialize(Boothstrap::IZelvanGameContext& context);
        // Creates the slot views, once.
        void OnStart();
        void OnUpdate();
        void Refresh();
        void DeInitialize();

        const std::vector<Engine::ObjectRef<Engine::SceneObject>>& Slots() const { return *m_Slots; }
        int32_t Refreshes() const { return *m_Refreshes; }

    private:
        Engine::Transient<ZelvanChestSlotsService*> m_Service;
        Engine::Transient<std::vector<Engine::ObjectRef<Engine::SceneObject>>> m_Slots;
        Engine::Transient<int32_t> m_Refreshes;
    };
} // namespace Scripts::Runtime::ChestSlots
