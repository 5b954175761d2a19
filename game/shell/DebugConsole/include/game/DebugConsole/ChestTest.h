#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/reflect/Describe.h"
#include "game/ChestSlots/ZelvanChestSlotPanel.h"
#include "game/Rewards/ZelvanRewardChest.h"

namespace Scripts::Runtime::ChestSlots
{
    class IZelvanChestSlotsService;
}

namespace Scripts::Runtime::Rewards
{
    class IZelvanRewardService;
}

namespace Korvel::Framework::MetaRewards
{
    // A test scene's chest controls, bound to its buttons: a chest slot filled with the chest, an
    // acquired chest put in the slot panel, and the chest's rewards rolled and announced as an
    // opened chest's are.
    class ChestTest : public Engine::Behaviour<ChestTest>
    {
    public:
        // The rank the rewards are rolled for.
        static constexpr int32_t TestRank = 3;

        Engine::AssetLink<Scripts::Runtime::Rewards::ZelvanRewardChest> Chest;
        Engine::ObjectRef<Scripts::Runtime::ChestSlots::ZelvanChestSlotPanel> ChestSlots;

        void AddChest();
        void RewardChestAccuired(const Scripts::Runtime::Rewards::ZelvanRewardChest::RewardChest& obj);
        // The answer is not used.
        void GetRewardCount();
        void GetRewards();

    protected:
        void Start() override;

    private:
        Scripts::Runtime::Rewards::IZelvanRewardService* _rewardService = nullptr;
        Scripts::Runtime::ChestSlots::IZelvanChestSlotsService* _slotService = nullptr;
    };
} // namespace Korvel::Framework::MetaRewards

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::MetaRewards::ChestTest>()
{
    using T = Korvel::Framework::MetaRewards::ChestTest;
    return Record<T>("ChestTest").Field("Chest", &T::Chest).Field("ChestSlots", &T::ChestSlots);
}
