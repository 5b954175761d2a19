/*
 * Supplies the player's progress from plain containers that a test fills: dungeons, chest slots,
 * the current map, heroes and the army. FakeDungeons implements its service interface in full,
 * while the other classes derive from stubs and override just the answers a test needs to set. The
 * fields are independent of each other, so a test has to set each one its condition reads. Claimed
 * and Asked work the other way round and record what the code under test did.
 */
#pragma once

#include "game/Campaing/ICampaignService.h"
#include "game/ChestSlots/IZelvanChestSlotsService.h"
#include "game/Dungeons/IDungeonService.h"
#include "game/FoundationTesting/FakeTutorialManager.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/Map/MapInstance.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/ProfileTesting/PlayerArmyHealingStub.h"
#include "game/ProfileTesting/PlayerArmyStub.h"
#include "game/ProfileTesting/PlayerHeroesStub.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/ScreensTesting/ChestSlotsServiceStub.h"
#include "game/Units/UnitArmy.h"
#include "game/WorldmapTesting/FakeCampaigns.h"
#include "game/WorldmapTesting/MapServiceStub.h"
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The player's progress as the conditions read it, set by a test.
namespace CommandsTesting
{
    using Scripts::Cards::CardsPlayerHero;

    using FakeTutorials = Scripts::Testing::FakeTutorialManager;

    using Scripts::Testing::FakeCampaigns;

    // Dungeon records, rewards and chests by id; the claims recorded are listed.
    class FakeDungeons final : public Scripts::Runtime::Dungeons::IDungeonService
    {
    public:
        // Only lookups, rewards and claims carry data. Entering, unlocking or finishing a dungeon
        // changes no record, and IsFinished answers false whatever the record says.
        ENGINE_DECLARE_BASES(FakeDungeons, IDungeonService);
        using DungeonData = Scripts::Runtime::Dungeons::DungeonData;
        std::map<int32_t, DungeonData> Records;
        std::map<int32_t, std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>>>
            Rewards;
        std::map<int32_t, std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest>> Chests;
        // Ids are appended in call order, repeats included, and a claim leaves Rewards and Chests
        // as they were.
        std::vector<int32_t> Claimed;

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        void OnUpdate() override {}
        void OnStart() override {}
        int32_t CurrentDungeon() const override { return -1; }
        // The records of one class, by id; none for a class without an entry.
        std::optional<std::vector<DungeonData*>> GetDungeons(Scripts::Runtime::Map::DungeonClass kind) override
        {
            auto ids = ByClass.find(kind);
            // A class that is missing from ByClass gives an absent value, whereas a class entered
            // with no ids gives an empty list.
            if (ids == ByClass.end())
                return std::nullopt;
            std::vector<DungeonData*> found;
            for (int32_t id : ids->second)
                found.push_back(GetDungeon(id));
            return found;
        }
        std::map<Scripts::Runtime::Map::DungeonClass, std::vector<int32_t>> ByClass;
        DungeonData* GetDungeon(int32_t id) override
        {
            auto found = Records.find(id);
            // The pointer leads into Records, so changes through it last. Adding other records to
            // the map does not invalidate it, but erasing this one does.
            return found != Records.end() ? &found->second : nullptr;
        }
        Engine::Task<> EnterDungeon(int32_t) override { co_return; }
        bool UnlockDungeon(int32_t) override { return false; }
        void SetDungeonAccessible(int32_t) override {}
        void DungeonFinished(int32_t) override {}
        void CelebrationDone(int32_t) override {}
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>> GetRewardPreview(
            int32_t) override
        {
            return {};
        }
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>> GetRewards(
            int32_t id) override
        {
            // The list is returned as a copy, though its rewards are shared. An unknown id gives
            // an empty list, and the lookup leaves an empty entry for it in Rewards.
            return Rewards[id];
        }
        bool IsActive() override { return false; }
        void RewardWasClaimed(int32_t id) override { Claimed.push_back(id); }
        bool TryGetRewardChest(int32_t id,
                               std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest>& chest) override
        {
            auto found = Chests.find(id);
            // The output is written on failure too, so a chest the caller held before the call is
            // replaced by null.
            chest = found != Chests.end() ? found->second : nullptr;
            // Success is judged by the pointer, not by the key: an id entered with a null chest
            // counts as having none.
            return chest != nullptr;
        }
        Miskana::Settings::DungeonSettings* GetSettings(int32_t) override { return nullptr; }
        bool IsFinished(int32_t) override { return false; }
    };

    // The slots that hold a chest, and which slots were asked about.
    class FakeSlots final : public Scripts::Testing::ChestSlotsServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(FakeSlots, ChestSlotsServiceStub);
        std::set<int32_t> Filled;
        // Mutable because the query that records here is const. Repeated questions about a slot
        // are all kept, in order.
        mutable std::vector<int32_t> Asked;

        // Four filled slots mean full: with three entries this is true, with four it is false. It
        // counts entries without looking at their numbers, and the question is not recorded in
        // Asked.
        bool HaveEmptySlot() const override { return Filled.size() < 4; }
        bool IsSlotFilled(int32_t index) const override
        {
            Asked.push_back(index);
            return Filled.contains(index);
        }
    };

    // Owns the map it hands out. Assigning another instance destroys the one before, so a pointer
    // taken from CurrentMap is good only until then.
    class MapServiceWithCurrent final : public Scripts::Testing::MapServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(MapServiceWithCurrent, MapServiceStub);
        std::unique_ptr<Scripts::Runtime::Map::MapInstance> Current;
        Scripts::Runtime::Map::MapInstance* CurrentMap() const override { return Current.get(); }
    };

    class FakeHeroes final : public Scripts::Testing::PlayerHeroesStub
    {
    public:
        ENGINE_DECLARE_BASES(FakeHeroes, PlayerHeroesStub);
        std::vector<std::shared_ptr<CardsPlayerHero>> Owned;
        // Returned by reference, so heroes added to Owned later are seen by a reader that kept the
        // reference.
        const std::vector<std::shared_ptr<CardsPlayerHero>>& PlayerHeroes() const override { return Owned; }
    };

    // Pool, Cards and Score are separate answers: adding units to Pool changes neither the card
    // list nor the score.
    class FakeArmy final : public Scripts::Testing::PlayerArmyStub
    {
    public:
        ENGINE_DECLARE_BASES(FakeArmy, PlayerArmyStub);
        Scripts::Runtime::Units::UnitCardArmy Pool;
        Scripts::Testing::PlayerArmyHealingStub HealingPart;
        std::vector<Scripts::Runtime::Player::ArmyStackCard> Cards;

        // The pool itself is handed out, so units that the code under test adds or removes are
        // visible to the test afterwards. GetCardArmy returns a copy instead, and changes to that
        // are lost.
        Scripts::Runtime::Units::UnitCardArmy& Army() override { return Pool; }
        Scripts::Runtime::Player::IPlayerArmyHealingSubservice& Healing() override { return HealingPart; }
        std::vector<Scripts::Runtime::Player::ArmyStackCard> GetCardArmy() override { return Cards; }
        int64_t Score = 0;
        int64_t GetArmyScore() const override { return Score; }
    };
} // namespace CommandsTesting
