#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "framework/MetaRewards/Interfaces/IRewardPreview.h"
#include "game/MapPromotions/MapPromotionData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Scripts::Cards
{
    class UnitCard;

    // The map promotions: their states, the unlock payment, the reward claim and the texts the
    // map, dungeon and unit card screens show. An id without an entry is an error for the calls
    // that change or reward a promotion.
    class IMapPromotionService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IMapPromotionService, Korvel::Framework::Core::IService);

        // Where the unit can be promoted: a promotion gate's map, else a dungeon, else "".
        virtual std::string GetPromotionLocation(const UnitCard& unit) = 0;
        // The captions with the name of the promotion's map; "" for an id without entry.
        virtual std::string GetPromotionLocation(int32_t mapPromotionID) = 0;
        virtual std::string GetDungeonEnterScreenCaption(int32_t mapPromotionID) = 0;
        virtual std::string GetDungeonLocationCaption(int32_t mapPromotionID) = 0;
        virtual std::optional<std::vector<MapPromotionData*>> GetPromotions(
            Scripts::Runtime::Map::DungeonClass dungeonClass) = 0;
        virtual const std::vector<MapPromotionData>& GetAllMapPromotions() = 0;
        virtual MapPromotionData* GetMapPromotion(int32_t mapPromotionId) = 0;
        // The hero has reached the gate.
        virtual void SetMapPromotionMet(int32_t mapPromotionId) = 0;
        // Pays the unlock price; false, changing nothing, when the wallet holds too little.
        virtual bool UnlockMapPromotionGate(int32_t mapPromotionId) = 0;
        // The promotion battle is won: the reward claim is queued and run now.
        virtual void MapPromotionFinished(int32_t mapPromotionId) = 0;
        virtual std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>>
        GetRewardPreview(int32_t mapPromotionId) = 0;
        virtual std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>> GetRewards(
            int32_t mapPromotionId) = 0;
        virtual void RewardWasClaimed(int32_t mapPromotionId) = 0;
    };
} // namespace Scripts::Cards
