/*
 * Declares the class that turns requests by promotion id into changes of saved entries, currency
 * payments and reward claims, and that fills caption texts with place names. The entries live in a
 * MapPromotionUserData which the service owns, while the command service and the wallet are
 * borrowed from the locator. Initialize must come first, since it fetches the services and creates
 * the record; OnStart then loads the entries, and until that load the record is empty. A method
 * that changes an entry also saves the record before it returns.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/IUpdateable.h"
#include "framework/Localization/LocalizedTermId.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/MapPromotions/IMapPromotionService.h"
#include "game/MapPromotions/MapPromotionUserData.h"

#include <memory>

namespace Scripts::Runtime::Commands
{
    // A declaration is enough for this and the next two services, because the class holds them
    // only by pointer; the source file includes their full headers.
    class ICommandService;
}
namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}
namespace Scripts::Runtime::DebugService
{
    class IDebugService;
}

namespace Scripts::Cards
{
    // The map promotion service, a designer asset: its four captions are format texts whose {0}
    // is a place name. It loads the saved states when it starts and queues again the claims of
    // finished promotions whose reward was never claimed.
    class MapPromotionService : public Engine::DataAssetOf<MapPromotionService>,
                                public IMapPromotionService,
                                public Scripts::Runtime::Boothstrap::IInitializableContext,
                                public Korvel::Framework::Core::IStarteable,
                                public Korvel::Framework::Core::IUpdateable
    {
    public:
        ENGINE_DECLARE_BASES(MapPromotionService, IMapPromotionService,
                             Scripts::Runtime::Boothstrap::IInitializableContext, Korvel::Framework::Core::IStarteable,
                             Korvel::Framework::Core::IUpdateable);

        MapPromotionService() = default;
        // Written by hand because the unique_ptr member rules out an implicit copy. Only the
        // captions are taken over, so a copy needs its own Initialize before any other use.
        MapPromotionService(const MapPromotionService& other);

        // Takes the command service, the wallet and the persistence manager (all required) and
        // the debug menu (there is none in this build) from the locator.
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void OnStart() override;
        void OnUpdate() override {}

        std::string GetPromotionLocation(const UnitCard& unit) override;
        std::string GetPromotionLocation(int32_t mapPromotionID) override;
        std::string GetDungeonEnterScreenCaption(int32_t mapPromotionID) override;
        std::string GetDungeonLocationCaption(int32_t mapPromotionID) override;
        std::optional<std::vector<MapPromotionData*>> GetPromotions(
            Scripts::Runtime::Map::DungeonClass dungeonClass) override;
        const std::vector<MapPromotionData>& GetAllMapPromotions() override;
        // The pointer leads into the loaded record itself: a change made through it is seen by the
        // service at once, but reaches the save only with the next method here that saves.
        MapPromotionData* GetMapPromotion(int32_t mapPromotionId) override;
        void SetMapPromotionMet(int32_t mapPromotionId) override;
        bool UnlockMapPromotionGate(int32_t mapPromotionId) override;
        void MapPromotionFinished(int32_t mapPromotionId) override;
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>> GetRewardPreview(
            int32_t mapPromotionId) override;
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>> GetRewards(
            int32_t mapPromotionId) override;
        void RewardWasClaimed(int32_t mapPromotionId) override;

        // Designer texts.
        Korvel::Framework::Localization::LocalizedTermId m_UnitMapLocationCaption;
        // Used for a unit that only a dungeon promotes; {0} is then the dungeon's name.
        Korvel::Framework::Localization::LocalizedTermId m_UnitDungeonLocationCaption;
        // GetDungeonLocationCaption puts the name of the promotion's map into {0}, not a dungeon
        // name.
        Korvel::Framework::Localization::LocalizedTermId m_UnitDungeonSelectLocationCaption;
        Korvel::Framework::Localization::LocalizedTermId m_UnitDungeonEnterScreenLocationCaption;

    private:
        friend struct Engine::Reflect::Access;
        // Describes the four captions and nothing else, because the pointers below are set at run
        // time by Initialize.
        static constexpr auto Describe()
        {
            using T = MapPromotionService;
            return Engine::Reflect::Record<T>("MapPromotionService")
                .Field("m_UnitMapLocationCaption", &T::m_UnitMapLocationCaption)
                .Field("m_UnitDungeonLocationCaption", &T::m_UnitDungeonLocationCaption)
                .Field("m_UnitDungeonSelectLocationCaption", &T::m_UnitDungeonSelectLocationCaption)
                .Field("m_UnitDungeonEnterScreenLocationCaption", &T::m_UnitDungeonEnterScreenLocationCaption);
        }

        void ProcessUnclaimedRewards();
        // The entry, or std::invalid_argument naming the id.
        MapPromotionData& Entry(int32_t mapPromotionId, const char* operation);
        std::string Caption(const Korvel::Framework::Localization::LocalizedTermId& caption, int32_t mapPromotionID);
        // Null when the promotion has no definition or one without rewards; an unknown id throws,
        // with the operation's name in the message.
        Scripts::Runtime::Rewards::UpgradeCardRewardsDefinition* UpgradeCard(int32_t mapPromotionId,
                                                                             const char* operation);

        // Null until Initialize has run, and used without a check by the methods that read or
        // change entries.
        std::unique_ptr<MapPromotionUserData> m_MapPromotionUserData;
        Scripts::Runtime::Commands::ICommandService* m_CommandService = nullptr;
        // May be null, since Initialize does not require it.
        Scripts::Runtime::DebugService::IDebugService* m_DebugService = nullptr;
        Scripts::Runtime::Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
    };
} // namespace Scripts::Cards
