/*
 * Fills the chest bar with one ChestSlotPrefab per slot of the slots service, refreshes them on
 * every update and passes their clicks back to that service. Initialize must run before OnStart,
 * since without the service no slots are created.
 */
#include "game/ChestSlots/ChestSlotPrefabPanel.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/ChestSlots/IZelvanChestSlotsService.h"

namespace Scripts::Runtime::ChestSlots
{
    void ChestSlotPrefabPanel::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        *m_Service = locator.Get<IZelvanChestSlotsService>();
        *m_BattleProgress = locator.Get<Arena::IBattleProgressService>();
        if (*m_Service == nullptr)
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ChestSlotPrefabPanel>().Error(
                "The chest bar shows no slots: IZelvanChestSlotsService is not registered");
    }

    void ChestSlotPrefabPanel::OnStart()
    {
        if (*m_Service == nullptr || Prefab.Get() == nullptr)
            return;
        Create((*m_Service)->SlotsCount());
    }

    // The click listener is attached where a view is made, not in SetupPrefab, so setting a view
    // up again does not add a second one.
    ChestSlotPrefab* ChestSlotPrefabPanel::InstantiatePrefab()
    {
        ChestSlotPrefab* view = RecyclablePrefabPanel::InstantiatePrefab();
        view->OnSlotClick().Add({this, &ChestSlotPrefabPanel::HandleSlotClicked});
        return view;
    }

    void ChestSlotPrefabPanel::SetupPrefab(ChestSlotPrefab* prefab, int index)
    {
        prefab->Owner()->SetName("Slot" + std::to_string(index));
        prefab->Setup(index, *m_Service, *m_BattleProgress);
    }

    void ChestSlotPrefabPanel::HandleSlotClicked(int32_t slotIndex)
    {
        if (*m_Service != nullptr)
            (*m_Service)->OnSlotClicked(slotIndex);
    }

    void ChestSlotPrefabPanel::OnUpdate()
    {
        Refresh();
    }

    // The counter goes up even when there is no service and no view is refreshed.
    void ChestSlotPrefabPanel::Refresh()
    {
        ++*m_Refreshes;
        if (*m_Service == nullptr)
            return;
        for (ChestSlotPrefab* view : *m_Instances)
            view->RefreshSlot();
    }

    ChestSlotPrefab* ChestSlotPrefabPanel::GetSlot(int32_t index)
    {
        // The negative check comes first because the cast would turn -1 into a huge index. With 4
        // slots, 0 to 3 give a view, 4 and -1 give null.
        if (index < 0 || static_cast<size_t>(index) >= m_Instances->size())
            return nullptr;
        return (*m_Instances)[static_cast<size_t>(index)];
    }

    void ChestSlotPrefabPanel::DeInitialize()
    {
        for (ChestSlotPrefab* view : *m_Instances)
            view->OnSlotClick().Remove({this, &ChestSlotPrefabPanel::HandleSlotClicked});
        // Recycled views keep the listener they got in InstantiatePrefab, so they are detached as
        // well. Clearing the service afterwards turns later refreshes and clicks into no-ops.
        for (ChestSlotPrefab* view : *m_InstancesRecyclabe)
            view->OnSlotClick().Remove({this, &ChestSlotPrefabPanel::HandleSlotClicked});
        *m_Service = nullptr;
    }
} // namespace Scripts::Runtime::ChestSlots
