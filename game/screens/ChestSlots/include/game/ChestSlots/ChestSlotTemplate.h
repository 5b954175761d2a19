#pragma once

#include "engine/core/SceneObject.h"
#include "game/ChestSlots/ChestSlotPrefab.h"

namespace Scripts::Runtime::ChestSlots
{
    // The animator controller of a hub chest slot: "Empty", the "Drop" of a new chest, "Wait",
    // "Unlocking" and "Unlocked".
    inline constexpr const char* ChestSlotControllerAddress = "animators/ChestSlot";

    // One chest slot of the hub's chest bar, kept inactive: the chest with the arena it was won in
    // and its countdown, the open or open-for button with the price, and the unlock button, each
    // state with its own background, button picture and text look; a tap anywhere on the slot goes
    // to the bar.
    ChestSlotPrefab* BuildChestSlotTemplate(Engine::SceneObject* parent);
} // namespace Scripts::Runtime::ChestSlots
