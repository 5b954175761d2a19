#pragma once

#include "game/Firebase/PersistentObjectBase.h"
#include "game/MapPromotions/MapPromotionData.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Scripts::Cards
{
    // The saved promotion states ("MapPromotion_Data"), brought up to date with the promotion
    // settings after every load, and found by class and by id.
    class MapPromotionUserData final
        : public Scripts::Runtime::Firebase::PersistentObjectBase<std::shared_ptr<MapPromotionsData>>
    {
    public:
        static constexpr const char* PersistenceKey = "MapPromotion_Data";

        // Registers with the manager.
        explicit MapPromotionUserData(Korvel::Framework::Persistence::IPersistenceManager& persistenceManager);

        std::string Key() const override { return PersistenceKey; }
        // Loads once; a later call does nothing.
        void Load() override;

        void OnLoadSuccessful(std::shared_ptr<MapPromotionsData> loadedData) override;
        void OnLoadUnSuccessful() override;
        std::shared_ptr<MapPromotionsData> OnSave() override { return m_MapPromotionsData; }

        // A copy of the class's list; none when the class has no promotion.
        std::optional<std::vector<MapPromotionData*>> GetPromotions(
            Scripts::Runtime::Map::DungeonClass dungeonClass) const;
        // Every saved entry, those whose promotion is gone from the settings included.
        const std::vector<MapPromotionData>& GetAllMapPromotions() const { return m_MapPromotionsData->Data; }
        // Null for an id without a promotion in the settings.
        MapPromotionData* GetMapPromotionData(int32_t mapPromotionId) const;

    private:
        void Loaded(std::shared_ptr<MapPromotionsData> data);
        void UpdateWithSettings();
        void CreateLookUpTables();

        std::shared_ptr<MapPromotionsData> m_MapPromotionsData = std::make_shared<MapPromotionsData>();
        // Ordered by class so that nothing depends on hashing.
        std::map<Scripts::Runtime::Map::DungeonClass, std::vector<MapPromotionData*>> m_ClassLookUpTable;
        std::unordered_map<int32_t, MapPromotionData*> m_IDLookUpTable;
        bool m_Loaded = false;
    };
} // namespace Scripts::Cards
