/*
 * Keeps a test's promotion gates in one deque and answers each query from it. Add puts gates in,
 * GetMapPromotion finds them by id, and the captions, the met mark and the unlock all go through
 * that lookup, so a change of state shows in every later answer. Affordable is the budget for
 * unlocks, and Met and Unlocked record the calls in order for a test to check.
 */
#pragma once

#include "game/MapPromotions/IMapPromotionService.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace Scripts::Testing
{
    // Promotion gates that the test adds; unlocking pays from a count of affordable unlocks and
    // makes the gate Unlocked. It writes down the gates met and unlocked.
    class FakeMapPromotions final : public Scripts::Cards::IMapPromotionService
    {
    public:
        ENGINE_DECLARE_BASES(FakeMapPromotions, Scripts::Cards::IMapPromotionService);
        using MapPromotionData = Scripts::Cards::MapPromotionData;
        using DungeonState = Scripts::Runtime::Map::DungeonState;

        // The gate, kept at a stable address; its settings are the caller's.
        MapPromotionData& Add(int32_t id, Miskana::Settings::MapPromotionSettings* settings,
                              DungeonState state = DungeonState::Locked)
        {
            // A deque keeps references to its elements valid when more are added at the end, so
            // the returned gate and the pointers handed out below survive later calls to Add. A
            // vector would move its elements as it grew.
            return Gates.emplace_back(MapPromotionData{id, state, false, settings});
        }

        // Where every unit is promoted; none by default.
        std::string Location;
        std::string GetPromotionLocation(const Scripts::Cards::UnitCard&) override { return Location; }
        // The lookup by id answers an empty string whatever Location holds; only the overload that
        // takes a card reads it.
        std::string GetPromotionLocation(int32_t) override { return ""; }
        std::string GetDungeonEnterScreenCaption(int32_t id) override
        {
            return GetMapPromotion(id) != nullptr ? "Enter caption " + std::to_string(id) : "";
        }
        std::string GetDungeonLocationCaption(int32_t id) override
        {
            return GetMapPromotion(id) != nullptr ? "Location caption " + std::to_string(id) : "";
        }
        std::optional<std::vector<MapPromotionData*>> GetPromotions(Scripts::Runtime::Map::DungeonClass which) override
        {
            std::vector<MapPromotionData*> found;
            for (MapPromotionData& gate : Gates)
                if (gate.Settings != nullptr && gate.PromotionClass() == which)
                    found.push_back(&gate);
            // No match is reported as an absent value, so a caller never gets a present but empty
            // list.
            if (found.empty())
                return std::nullopt;
            return found;
        }
        const std::vector<MapPromotionData>& GetAllMapPromotions() override
        {
            // The interface wants a vector, so the gates are copied into one that outlives the
            // call. The copy is a snapshot: a later unlock shows in it only after the next call,
            // which rewrites the same vector.
            All.assign(Gates.begin(), Gates.end());
            return All;
        }
        // With duplicate ids the gate added first is found and the later ones are out of reach by
        // id. The pointer leads to the stored gate, so writes through it last.
        MapPromotionData* GetMapPromotion(int32_t id) override
        {
            for (MapPromotionData& gate : Gates)
                if (gate.ID == id)
                    return &gate;
            return nullptr;
        }
        void SetMapPromotionMet(int32_t id) override
        {
            // The id is written down before the lookup, so Met also lists ids that have no gate.
            Met.push_back(id);
            if (MapPromotionData* gate = GetMapPromotion(id))
                gate->State = DungeonState::Locked;
        }
        bool UnlockMapPromotionGate(int32_t id) override
        {
            MapPromotionData* gate = GetMapPromotion(id);
            // A refused unlock changes nothing: no payment, no state, no record. With Affordable
            // at 1, the first unlock of a known gate returns true and leaves 0, and the next
            // returns false.
            if (gate == nullptr || Affordable <= 0)
                return false;
            --Affordable;
            gate->State = DungeonState::Unlocked;
            Unlocked.push_back(id);
            return true;
        }
        void MapPromotionFinished(int32_t) override {}
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>> GetRewardPreview(
            int32_t) override
        {
            return {};
        }
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>> GetRewards(
            int32_t) override
        {
            return {};
        }
        void RewardWasClaimed(int32_t) override {}

        std::deque<MapPromotionData> Gates;
        int Affordable = 0;
        std::vector<int32_t> Met;
        std::vector<int32_t> Unlocked;

    private:
        std::vector<MapPromotionData> All;
    };
} // namespace Scripts::Testing
