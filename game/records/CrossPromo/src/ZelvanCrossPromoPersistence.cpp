/*
 * Turns remote promotion entries and their saved state into the items the player meets, and writes
 * that state back. Load reads the record once and passes it to MatchWithRemote, which prunes,
 * joins and sorts; Save goes the other way, rebuilding the record from the items before handing it
 * to the persistence manager. The record sits behind one shared pointer that the load callbacks
 * replace and OnSave gives out. Pictures are never saved: RefreshPicture copies their current
 * state into an item whenever one is made or handed out.
 */
#include "game/CrossPromo/ZelvanCrossPromoPersistence.h"

#include "engine/reflect/Enum.h"
#include "framework/CrossPromo/RemoteSprite.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Settings/Guid.h"

#include <algorithm>
#include <stdexcept>

namespace Scripts::Runtime::CrossPromo
{
    using Analytics::ZelvanCrossPromoItem;
    using Korvel::Framework::CrossPromo::RemoteSprite;

    // A shop impression after the first leaves the count and the expiry alone but still replaces
    // the GUID and placement. Shop, shop, popup, shop therefore counts 1, 1, 2, 2.
    void ZelvanCrossPromoPersistentItem::RecordImpression(const Engine::DateTime& expireUtc,
                                                          Analytics::CrossPromoPlacement placement)
    {
        if (placement == Analytics::CrossPromoPlacement::OfferPopup || Impressions == 0)
            CrossPromoDataItemBase::RecordImpression(expireUtc);
        ImpressionGuid = Korvel::Framework::Settings::Guid::NewGuid().ToString();
        // Saved as the enumerator's name, for example "ShopScreen", so renaming an enumerator
        // changes the text that is written.
        Placement = Engine::Reflect::EnumToString(placement);
    }

    // The two arguments must describe the same promotion: the item's Id comes from the saved
    // state, its Config from the remote entry.
    ZelvanCrossPromoItem MakeCrossPromoItem(const RemoteConfig::RemotePromoItem& remote,
                                            const ZelvanCrossPromoPersistentItem& persisted)
    {
        ZelvanCrossPromoItem item;
        item.Config = remote;
        item.TargetAppId = remote.PackageName;
        ApplyPersistentData(persisted, item);
        if (!remote.ImageUrl.empty())
        {
            // On refusal the picture pointer stays null while the address stays non-empty, the
            // pair RefreshPicture reads as Failed.
            if (RemoteSprite::IsFetchableUrl(remote.ImageUrl))
                item.m_RemoteSprite =
                    std::make_shared<RemoteSprite>(remote.ImageUrl, PictureRetries, PictureBaseDelayMs);
            else
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ZelvanCrossPromoPersistence>().Warning(
                    "Cross-promotion '{}': its picture address '{}' is not an absolute http or https address, so "
                    "the promotion is never offered.",
                    remote.Id, remote.ImageUrl);
        }
        // Must come last, as it reads both Config and the picture pointer set above.
        RefreshPicture(item);
        return item;
    }

    // Mirror of ApplyPersistentData. The service records by taking an item through both, so a new
    // saved field has to be added to each, or it is reset or lost on the way.
    ZelvanCrossPromoPersistentItem PersistentDataOf(const ZelvanCrossPromoItem& item)
    {
        ZelvanCrossPromoPersistentItem persisted;
        persisted.Id = item.Id;
        persisted.ExpireAt = item.ExpireAt;
        persisted.Impressions = item.Impressions;
        persisted.Rewarded = item.Rewarded;
        persisted.ImpressionGuid = item.ImpressionGuid;
        persisted.Placement = item.Placement;
        return persisted;
    }

    void ApplyPersistentData(const ZelvanCrossPromoPersistentItem& persisted, ZelvanCrossPromoItem& item)
    {
        item.Id = persisted.Id;
        // The saved field wraps the time, so it is unwrapped here; the opposite assignment
        // converts by itself.
        item.ExpireAt = persisted.ExpireAt.DateTime();
        item.Impressions = persisted.Impressions;
        item.Rewarded = persisted.Rewarded;
        item.ImpressionGuid = persisted.ImpressionGuid;
        item.Placement = persisted.Placement;
    }

    // Sprite and SpriteStatus are copies that go stale while a download runs, so this is called
    // again before an item is given to a caller or an event.
    void RefreshPicture(ZelvanCrossPromoItem& item)
    {
        if (item.m_RemoteSprite != nullptr)
        {
            item.SpriteStatus = item.m_RemoteSprite->Status();
            item.Sprite = item.m_RemoteSprite->Sprite();
        }
        else
        {
            // No address: nothing to wait for; an address that may not be fetched: never.
            item.SpriteStatus = item.Config.ImageUrl.empty() ? Analytics::RemoteSpriteStatus::Loaded
                                                             : Analytics::RemoteSpriteStatus::Failed;
            item.Sprite = nullptr;
        }
    }

    ZelvanCrossPromoPersistence::ZelvanCrossPromoPersistence(
        Korvel::Framework::Persistence::IPersistenceManager& manager)
    {
        RegisterToManager(manager);
    }

    // The list order becomes the saved order, which decides how equal priorities are ranked at the
    // next load.
    void ZelvanCrossPromoPersistence::Save(const std::vector<ZelvanCrossPromoItem>& promoItems)
    {
        m_CrossPromoData->ActiveItems.clear();
        for (const ZelvanCrossPromoItem& item : promoItems)
            m_CrossPromoData->ActiveItems.push_back(PersistentDataOf(item));
        Save();
    }

    std::vector<ZelvanCrossPromoItem> ZelvanCrossPromoPersistence::Load(
        const std::vector<RemoteConfig::RemotePromoItem>& remote)
    {
        // The match below reads the record at once, so it works on whatever the load callbacks
        // have put there by the time Load returns.
        if (!m_PersistenceManager->IsLoaded<std::shared_ptr<CrossPromoPersistentData>>(*this))
            Load();
        return MatchWithRemote(remote);
    }

    std::vector<ZelvanCrossPromoItem> ZelvanCrossPromoPersistence::MatchWithRemote(
        const std::vector<RemoteConfig::RemotePromoItem>& remote)
    {
        // Gives a pointer into the remote list, or null for an unlisted id. If an id is repeated,
        // the first entry wins.
        const auto remoteOf = [&remote](const std::string& id) -> const RemoteConfig::RemotePromoItem*
        {
            const auto found =
                std::find_if(remote.begin(), remote.end(),
                             [&id](const RemoteConfig::RemotePromoItem& entry) { return entry.Id == id; });
            return found != remote.end() ? &*found : nullptr;
        };
        std::vector<ZelvanCrossPromoPersistentItem>& saved = m_CrossPromoData->ActiveItems;
        // Changes the record in memory; the stored one keeps the dropped promotions until the next
        // Save. A promotion that is listed again after that starts with no impressions and no
        // claim.
        std::erase_if(saved,
                      [&remoteOf](const ZelvanCrossPromoPersistentItem& item) { return remoteOf(item.Id) == nullptr; });

        std::vector<ZelvanCrossPromoItem> items;
        // The lookup cannot give null here, because the prune above left just the ids the remote
        // list has.
        for (const ZelvanCrossPromoPersistentItem& persisted : saved)
            items.push_back(MakeCrossPromoItem(*remoteOf(persisted.Id), persisted));
        for (const RemoteConfig::RemotePromoItem& entry : remote)
        {
            const bool known =
                std::any_of(saved.begin(), saved.end(),
                            [&entry](const ZelvanCrossPromoPersistentItem& item) { return item.Id == entry.Id; });
            if (!known)
                items.push_back(MakeCrossPromoItem(entry, ZelvanCrossPromoPersistentItem(entry)));
        }
        // Lower numbers come first, and the sort must be stable to keep known before new. Saved
        // K2, K1 and new N1, N2, all of priority 1, with new Z of priority 0, give Z, K2, K1, N1,
        // N2.
        std::stable_sort(items.begin(), items.end(),
                         [](const ZelvanCrossPromoItem& a, const ZelvanCrossPromoItem& b)
                         { return a.Config.Priority < b.Config.Priority; });
        return items;
    }

    const CrossPromoPersistentData& ZelvanCrossPromoPersistence::Data() const
    {
        return *m_CrossPromoData;
    }

    void ZelvanCrossPromoPersistence::RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager)
    {
        // The pointer is not owned: the manager has to outlive this object, which also has to stay
        // at its address once registered.
        m_PersistenceManager = &manager;
        manager.Register<std::shared_ptr<CrossPromoPersistentData>>(*this);
    }

    void ZelvanCrossPromoPersistence::Save()
    {
        m_PersistenceManager->Save<std::shared_ptr<CrossPromoPersistentData>>(*this);
    }

    void ZelvanCrossPromoPersistence::Load()
    {
        m_PersistenceManager->Load<std::shared_ptr<CrossPromoPersistentData>>(*this);
    }

    void ZelvanCrossPromoPersistence::OnLoadSuccessful(std::shared_ptr<CrossPromoPersistentData> data)
    {
        // A load without data still gives an empty record, so the pointer is never null and the
        // other methods use it unchecked.
        m_CrossPromoData = data != nullptr ? std::move(data) : std::make_shared<CrossPromoPersistentData>();
    }

    void ZelvanCrossPromoPersistence::OnLoadUnSuccessful()
    {
        m_CrossPromoData = std::make_shared<CrossPromoPersistentData>();
    }

    std::shared_ptr<CrossPromoPersistentData> ZelvanCrossPromoPersistence::OnSave()
    {
        // Hands out the live record, not a copy; a later Save with items clears and refills this
        // same object.
        return m_CrossPromoData;
    }
} // namespace Scripts::Runtime::CrossPromo
