/*
 * Fills the one shared instance of each payload type and returns its address, so publishing needs
 * no new payload object. Each Create writes every field of its record, so nothing of the previous
 * message stays behind, but a pointer kept from an earlier call then shows the new values.
 */
#include "game/Events/ChestSlotUnlockedArgs.h"
#include "game/Events/MapInfoDialogArgs.h"
#include "game/Events/QuestFinishedArgs.h"

#include <utility>

namespace Scripts::Runtime::Events
{
    ChestSlotUnlockedArgs* ChestSlotUnlockedArgs::Create(
        int32_t slotIndex, Korvel::Framework::MetaRewards::RewardChest::RewardChest* chest,
        Korvel::Framework::Currencies::CurrencyChange* cost)
    {
        ChestSlotUnlockedArgs& shared = Shared();
        shared.SlotIndex = slotIndex;
        // Only the addresses of the chest and cost are stored; the caller keeps both objects
        // alive.
        shared.Chest = chest;
        shared.Cost = cost;
        return &shared;
    }

    MapInfoDialogArgs* MapInfoDialogArgs::Create(std::string caption, std::string description)
    {
        MapInfoDialogArgs& shared = Shared();
        shared.Caption = std::move(caption);
        shared.Description = std::move(description);
        return &shared;
    }

    QuestFinishedArgs* QuestFinishedArgs::Create(
        Korvel::Framework::Goals::GoalValue<Scripts::Runtime::Quests::ZelvanGoal>* quest, std::string type)
    {
        QuestFinishedArgs& shared = Shared();
        shared.Quest = quest;
        shared.QuestType = std::move(type);
        return &shared;
    }
} // namespace Scripts::Runtime::Events
