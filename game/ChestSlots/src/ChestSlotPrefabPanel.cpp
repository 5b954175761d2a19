/*
 * Builds a row of slot views by copying one prefab per slot. Initialize looks up the service that
 * supplies the slot count, so it has to run before OnStart; each update afterwards only raises the
 * refresh counter. DeInitialize forgets the service but leaves the created views in place.
 */
#include "game/ChestSlots/ChestSlotPrefabPanel.h"

#include "framework/Core/IStarteable.h"
#include "game/BoothstrapCore/StandIns.h"
#include "game/ChestSlots/ZelvanChestSlotsService.h"

#include <string>

namespace Scripts::Runtime::ChestSlots
{
    void ChestSlotPrefabPanel::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        // The service is filed only under its interfaces; it is told apart by its class.
        *m_Service = nullptr;
        auto starteables = context.ServiceLocator().GetAll<Korvel::Framework::Core::IStarteable>(true);
        if (starteables)
            for (auto* each : *starteables)
                if (auto* service = dynamic_cast<ZelvanChestSlotsService*>(each))
                {
                    *m_Service = service;
                    break;
                }
    }

    void ChestSlotPrefabPanel::OnStart()
    {
        // Existing views make a repeated start harmless. A start that created none, for lack of a
        // prefab or slots, can be tried again.
        if (!m_Slots->empty())
            return;
        Engine::SceneObject* prefab = SlotPrefab.Get();
        // The copies go under the panel's own object when no parent is assigned.
        Engine::SceneObject* parent = SlotsParent.Get() != nullptr ? SlotsParent.Get() : Owner();
        const int32_t count = *m_Service != nullptr ? (*m_Service)->SlotsCount() : 0;
        if (prefab == nullptr)
            return;
        for (int32_t slot = 0; slot < count; ++slot)
        {
            Engine::SceneObject* view = Engine::Instantiate(prefab, parent, false);
            view->SetName("Slot" + std::to_string(slot));
            // The prefab is kept inactive and a copy inherits that, so each view must be switched
            // on. A count of 3 gives Slot0, Slot1 and Slot2.
            view->SetActive(true);
            m_Slots->emplace_back(view);
        }
        Boothstrap::StandIns::Say("chest slots", "the real panel would show each slot's chest and unlock timer; " +
                                                     std::to_string(count) + " empty slots shown");
    }

    void ChestSlotPrefabPanel::OnUpdate()
    {
        Refresh();
    }

    void ChestSlotPrefabPanel::Refresh()
    {
        ++*m_Refreshes;
    }

    void ChestSlotPrefabPanel::DeInitialize()
    {
        *m_Service = nullptr;
    }
} // namespace Scripts::Runtime::ChestSlots
