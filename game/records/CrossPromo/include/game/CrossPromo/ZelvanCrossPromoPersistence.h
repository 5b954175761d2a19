#pragma once

#include "engine/reflect/Describe.h"
#include "engine/text/DateTime.h"
#include "framework/CrossPromo/CrossPromoDataItemBase.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Persistence/IPersistentData.h"
#include "framework/Persistence/IPersistentObject.h"
#include "game/Analytics/CrossPromoPlacement.h"
#include "game/Analytics/ZelvanCrossPromoItem.h"
#include "game/RemoteConfig/RemoteConfiguration.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::CrossPromo
{
    // Attempts after the first and base wait of a promotion's picture download: five attempts,
    // with waits of 4, 8, 12 and 16 seconds.
    inline constexpr int32_t PictureRetries = 4;
    inline constexpr int32_t PictureBaseDelayMs = 4000;

    // What is saved of one promotion.
    class ZelvanCrossPromoPersistentItem : public Korvel::Framework::CrossPromo::CrossPromoDataItemBase
    {
    public:
        ZelvanCrossPromoPersistentItem() = default;
        explicit ZelvanCrossPromoPersistentItem(const RemoteConfig::RemotePromoItem& remote)
            : CrossPromoDataItemBase(remote.Id)
        {
        }

        // An offer popup's impression always counts; a shop impression only when it is the
        // first. Either way the impression gets a new GUID and its placement.
        void RecordImpression(const Engine::DateTime& expireUtc, Analytics::CrossPromoPlacement placement);
        using CrossPromoDataItemBase::RecordImpression;

        std::string ImpressionGuid;
        std::string Placement;
    };

    // The saved record "CrossPromo".
    struct CrossPromoPersistentData : public Korvel::Framework::Persistence::IPersistentData
    {
        std::vector<ZelvanCrossPromoPersistentItem> ActiveItems;

        Korvel::Framework::Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Korvel::Framework::Persistence::PersistentDataDestination::Local;
        }
    };

    // The item the player meets: the remote entry over its saved state, with its picture when
    // the entry names one that may be fetched (a picture address that is not an absolute http(s)
    // address gives a picture that never loads, and a warning).
    Analytics::ZelvanCrossPromoItem MakeCrossPromoItem(const RemoteConfig::RemotePromoItem& remote,
                                                       const ZelvanCrossPromoPersistentItem& persisted);
    ZelvanCrossPromoPersistentItem PersistentDataOf(const Analytics::ZelvanCrossPromoItem& item);
    // Copies the saved state into the item.
    void ApplyPersistentData(const ZelvanCrossPromoPersistentItem& persisted, Analytics::ZelvanCrossPromoItem& item);
    // Fills the item's Sprite and SpriteStatus from its picture: Loaded for an entry without one.
    void RefreshPicture(Analytics::ZelvanCrossPromoItem& item);

    class ZelvanCrossPromoPersistence final
        : public Korvel::Framework::Persistence::IPersistentDataObject<std::shared_ptr<CrossPromoPersistentData>>
    {
    public:
        static constexpr const char* PersistenceKey = "CrossPromo";

        // Registers itself with the manager.
        explicit ZelvanCrossPromoPersistence(Korvel::Framework::Persistence::IPersistenceManager& manager);

        // The items' saved state becomes the record, in list order, and is saved.
        void Save(const std::vector<Analytics::ZelvanCrossPromoItem>& promoItems);
        // Loads the record once, then joins it with the remote entries.
        std::vector<Analytics::ZelvanCrossPromoItem> Load(const std::vector<RemoteConfig::RemotePromoItem>& remote);
        // Drops saved promotions the remote entries no longer list; then the known ones in saved
        // order, the new ones in remote order, all stably sorted by priority.
        std::vector<Analytics::ZelvanCrossPromoItem> MatchWithRemote(
            const std::vector<RemoteConfig::RemotePromoItem>& remote);

        const CrossPromoPersistentData& Data() const;

        std::string Key() const override { return PersistenceKey; }
        void RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager) override;
        void Save() override;
        void Load() override;
        void OnLoadSuccessful(std::shared_ptr<CrossPromoPersistentData> data) override;
        void OnLoadUnSuccessful() override;
        std::shared_ptr<CrossPromoPersistentData> OnSave() override;

    private:
        std::shared_ptr<CrossPromoPersistentData> m_CrossPromoData = std::make_shared<CrossPromoPersistentData>();
        Korvel::Framework::Persistence::IPersistenceManager* m_PersistenceManager = nullptr;
    };
} // namespace Scripts::Runtime::CrossPromo

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::CrossPromo::ZelvanCrossPromoPersistentItem>()
{
    using T = Scripts::Runtime::CrossPromo::ZelvanCrossPromoPersistentItem;
    return Record<T>("ZelvanCrossPromoPersistentItem")
        .Base<Korvel::Framework::CrossPromo::CrossPromoDataItemBase>()
        .Field("ImpressionGuid", &T::ImpressionGuid)
        .Field("Placement", &T::Placement);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::CrossPromo::CrossPromoPersistentData>()
{
    using T = Scripts::Runtime::CrossPromo::CrossPromoPersistentData;
    return Record<T>("CrossPromoPersistentData").Field("ActiveItems", &T::ActiveItems);
}
