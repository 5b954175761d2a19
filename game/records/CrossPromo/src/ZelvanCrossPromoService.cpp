/*
 * Decides which promotion may be offered now and records what the player does with it. Initialize
 * has to run before OnStart, since it stores the context and creates the persistence object that
 * OnStart loads from. Queries go through the base class, with IsItemActive as the test and
 * OnActiveItemSelected starting the picture. An impression or a claim takes the item through its
 * saved form, writes the list and then raises an event with a copy; clicks and closes just raise
 * theirs.
 */
#include "game/CrossPromo/ZelvanCrossPromoService.h"

#include "framework/Core/ITimeService.h"
#include "framework/CrossPromo/RemoteSprite.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/Shop/ZelvanShopDataService.h"

#include <stdexcept>
#include <utility>

namespace Scripts::Runtime::CrossPromo
{
    using Analytics::ZelvanCrossPromoItem;

    namespace
    {
        // For services that must exist already at Initialize. The text in what ends up in the
        // exception message, so it should read as a noun phrase.
        template <typename T> T& Required(Boothstrap::IZelvanGameContext& context, const char* what)
        {
            T* service = context.ServiceLocator().Get<T>();
            if (service == nullptr)
                throw std::invalid_argument(std::string("The cross-promotion service needs ") + what +
                                            ", and none is registered.");
            return *service;
        }

        // Nobody waits for the picture: its state is read at the next query.
        Engine::Task<> LoadQuietly(Engine::Task<Korvel::Framework::CrossPromo::RemoteSprite::SpritePtr> load)
        {
            // The task is taken by value, so the coroutine keeps it alive after the caller has let
            // go. Nobody awaits the result, so an exception has no one to reach and ends here.
            try
            {
                co_await load;
            }
            catch (const std::exception&)
            {
            }
        }
    } // namespace

    ZelvanCrossPromoService::ZelvanCrossPromoService(
        std::unique_ptr<Korvel::Framework::CrossPromo::ICrossPromoInstallDetector> detector)
        : CrossPromoServiceBase(std::move(detector))
    {
    }

    ZelvanCrossPromoService::~ZelvanCrossPromoService() = default;

    void ZelvanCrossPromoService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        // The clock, the remote configuration and the shop's data may register after this
        // service: they are looked up at the start.
        m_Context = &context;
        // Creating the object registers the record with the manager, so that is done well before
        // OnStart loads it.
        m_ZelvanPromoPersistence = std::make_unique<ZelvanCrossPromoPersistence>(
            Required<Korvel::Framework::Persistence::IPersistenceManager>(context, "the persistence manager"));
    }

    void ZelvanCrossPromoService::OnStart()
    {
        auto& locator = m_Context->ServiceLocator();
        m_TimeService = locator.Get<Korvel::Framework::Core::ITimeService>();
        m_RemoteConfigService = locator.Get<RemoteConfig::IZelvanRemoteConfigService>();
        m_ZelvanShopDataService = locator.Get<Shop::IZelvanShopDataService>();
        // Returning early leaves the item list unset. The recorders then find no item and return
        // before they touch the null clock, and Save does nothing.
        if (m_TimeService == nullptr || m_RemoteConfigService == nullptr || m_ZelvanShopDataService == nullptr)
        {
            // Without them no promotion can be judged: none is offered.
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ZelvanCrossPromoService>().Warning(
                "No cross-promotion: the clock, the remote configuration or the shop's data is not registered.");
            return;
        }
        // A missing configuration counts as an empty list: no promotion is offered, and since the
        // recorders find no item, this service does not overwrite the stored record.
        const RemoteConfig::RemoteConfiguration* config = m_RemoteConfigService->Config();
        SetCrossPromoItems(m_ZelvanPromoPersistence->Load(
            config != nullptr ? config->CrossPromoItems : std::vector<RemoteConfig::RemotePromoItem>{}));
    }

    void ZelvanCrossPromoService::DeInitialize()
    {
        // Waits for pictures are abandoned; the downloads themselves finish on their own.
        m_Cts.Cancel();
        // Cancel has to come before Dispose. Afterwards OnActiveItemSelected sees the disposed
        // source and starts no new wait.
        m_Cts.Dispose();
        ImpressionShown.Clear();
        ImpressionClicked.Clear();
        ImpressionClosed.Clear();
        InstallationClaimed.Clear();
    }

    bool ZelvanCrossPromoService::TryGetActivePromoItem(ZelvanCrossPromoItem& item)
    {
        // This call may start the picture through OnActiveItemSelected, so the status is refreshed
        // afterwards: the caller then sees Loading, not the Idle of a moment before.
        const bool found = CrossPromoServiceBase::TryGetActivePromoItem(item);
        if (found)
            RefreshPicture(item);
        return found;
    }

    bool ZelvanCrossPromoService::IsApplicationInstalled(const std::string& appId)
    {
        return CrossPromoServiceBase::IsApplicationInstalled(appId);
    }

    void ZelvanCrossPromoService::RecordImpression(const std::string& promoItemId,
                                                   Analytics::CrossPromoPlacement placement)
    {
        // Points into the service's own list, so the changes applied below are what Save writes.
        ZelvanCrossPromoItem* item = TryGetPromoItem(promoItemId);
        if (item == nullptr)
            return;
        // Worked out for each impression, but it takes effect with the first one. With a duration
        // of 86400 seconds, a first impression at 10:00 expires at 10:00 the next day.
        const Engine::DateTime expireUtc = m_TimeService->UtcNow().AddSeconds(item->Config.DurationSec);
        ZelvanCrossPromoPersistentItem persisted = PersistentDataOf(*item);
        persisted.RecordImpression(expireUtc, placement);
        ApplyPersistentData(persisted, *item);
        // Copied before saving and raising the event, so handlers get the state of this impression
        // even if one of them changes the list.
        const ZelvanCrossPromoItem shown = Snapshot(*item);
        Save();
        ImpressionShown.Invoke(shown);
    }

    void ZelvanCrossPromoService::RecordImpressionClick(const std::string& promoItemId)
    {
        // A click changes nothing that is saved, so there is no Save; an unknown id raises no
        // event.
        if (const ZelvanCrossPromoItem* item = TryGetPromoItem(promoItemId))
            ImpressionClicked.Invoke(Snapshot(*item));
    }

    void ZelvanCrossPromoService::RecordImpressionClose(const std::string& promoItemId)
    {
        if (const ZelvanCrossPromoItem* item = TryGetPromoItem(promoItemId))
            ImpressionClosed.Invoke(Snapshot(*item));
    }

    void ZelvanCrossPromoService::RecordInstallationClaimed(const std::string& promoItemId)
    {
        ZelvanCrossPromoItem* item = TryGetPromoItem(promoItemId);
        if (item == nullptr)
            return;
        ZelvanCrossPromoPersistentItem persisted = PersistentDataOf(*item);
        // Sets Rewarded, which makes IsItemActive refuse the promotion from the next query on, and
        // in later runs through the saved record.
        persisted.RecordInstallationClaimed();
        ApplyPersistentData(persisted, *item);
        const ZelvanCrossPromoItem claimed = Snapshot(*item);
        Save();
        InstallationClaimed.Invoke(claimed);
    }

    // Uses the clock and the shop's data unchecked: items exist only after OnStart has found both.
    // An expiry of MinValue means that no impression has counted yet, so the promotion has no time
    // limit so far.
    bool ZelvanCrossPromoService::IsItemActive(const ZelvanCrossPromoItem& item) const
    {
        if (item.Rewarded)
            return false;
        // The last second of the promotion still counts.
        if (item.ExpireAt != Engine::DateTime::MinValue() && m_TimeService->UtcNow() > item.ExpireAt)
            return false;
        // The match is exact in both directions: a payer is not offered entries for non-payers,
        // nor the reverse. It is asked at each query, so a first purchase takes effect at once.
        return m_ZelvanShopDataService->IsPayer() == item.Config.ConditionIsPayer;
    }

    void ZelvanCrossPromoService::OnActiveItemSelected(ZelvanCrossPromoItem& activePromoItem)
    {
        const auto& picture = activePromoItem.m_RemoteSprite;
        // Only an Idle picture is started, so repeated queries do not start the same download
        // again.
        if (picture == nullptr || picture->Status() != Analytics::RemoteSpriteStatus::Idle || m_Cts.IsDisposed())
            return;
        // The limit applies to the wait, not the download: the pauses between attempts alone can
        // reach 40 seconds (4 + 8 + 12 + 16), against 8 here.
        LoadQuietly(picture->LoadWithTimeoutAsync(PictureTimeoutSeconds, m_Cts.Token())).Forget();
    }

    void ZelvanCrossPromoService::Save()
    {
        // Without a list there is nothing to write, and saving an empty one would wipe the stored
        // promotions.
        if (CrossPromoItems())
            m_ZelvanPromoPersistence->Save(*CrossPromoItems());
    }

    ZelvanCrossPromoItem ZelvanCrossPromoService::Snapshot(const ZelvanCrossPromoItem& item)
    {
        // The copy shares the picture object with the listed item, so refreshing it reads the same
        // download.
        ZelvanCrossPromoItem copy = item;
        RefreshPicture(copy);
        return copy;
    }
} // namespace Scripts::Runtime::CrossPromo
