/*
 * Walks through the active special offers and gets the clips of video offers ready ahead of time.
 * For each offer whose view may hold a video, the view prefab is loaded, its clip references are
 * read and registered under the offer's id, and their preparation is started. Offers are handled
 * one after another, and a failed one is logged without stopping the rest.
 */
#include "game/Commands/Commands/PrefetchVideoOfferCommand.h"

#include "engine/core/SceneObject.h"
#include "framework/Addressables/AddressableManager.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/SpecialOffers/ISpecialOffersAggregator.h"
#include "game/Shop/IVideoOfferClipSource.h"
#include "game/Shop/IVideoOfferPrepareService.h"
#include "game/Shop/SpecialOfferWithPrefab.h"

#include <exception>
#include <string>

namespace Scripts::Runtime::Commands::Commands
{
    using Korvel::Framework::Logging::LoggingConfiguration;
    using Korvel::Framework::Shop::SpecialOffers::ISpecialOffer;

    namespace
    {
        // The clips of one offer's view; none when the view plays no videos.
        Engine::Task<std::vector<Engine::AssetRef>> ClipsOf(const Engine::AssetRef& prefab)
        {
            auto handle =
                Korvel::Framework::Addressables::AddressableManager::LoadAssetHandle<Engine::SceneObject>(prefab);
            std::shared_ptr<Engine::SceneObject> view = co_await handle->WaitAsync();
            if (view == nullptr)
                co_return std::vector<Engine::AssetRef>{};
            // The component is read from the loaded prefab itself; no copy of the view is created
            // for it.
            auto* video = view->GetComponent<Shop::IVideoOfferClipSource>();
            if (video == nullptr)
                co_return std::vector<Engine::AssetRef>{};
            co_return video->GetClipAssetReferences();
        }
    } // namespace

    PrefetchVideoOfferCommand::PrefetchVideoOfferCommand(
        int32_t priority, const std::vector<TutorialCommands::CommandCategories>& categories,
        std::shared_ptr<Korvel::Framework::Conditions::Condition> condition)
        : Command(priority, TutorialCommands::CategoryKeys(categories))
    {
        m_Condition = std::move(condition);
    }

    void PrefetchVideoOfferCommand::OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_OffersManager = locator.Get<Korvel::Framework::Shop::SpecialOffers::ISpecialOffersAggregator>();
        m_PrepareService = locator.Get<Shop::IVideoOfferPrepareService>();
    }

    Engine::Task<> PrefetchVideoOfferCommand::OnExecuteAsync()
    {
        auto log = LoggingConfiguration::GetLogger<PrefetchVideoOfferCommand>();
        // Both services are needed: one lists the offers, the other takes the clips. Missing
        // either ends the command normally with a warning, not with an error.
        if (m_OffersManager == nullptr || m_PrepareService == nullptr)
        {
            log.Warning("[PrefetchVideoOfferCommand] dependencies missing; skipping.");
            co_return;
        }
        log.Info("[PrefetchVideoOfferCommand] inspecting {} active offer(s).", m_OffersManager->GetActive().size());
        // The active offers are asked again at each step: offers may come and go while a view loads.
        for (size_t i = 0;; ++i)
        {
            const Korvel::Framework::Shop::SpecialOffers::SpecialOfferList active = m_OffersManager->GetActive();
            if (i >= active.size())
                break;
            // Only offers that expose a view prefab can lead to clips, so the others are passed
            // over without a load.
            auto* offer = dynamic_cast<Shop::ISpecialOfferWithPrefab*>(active[i].get());
            if (offer == nullptr)
                continue;
            // HasVideo is known only for this one class and saves a needless load. Another
            // implementation of the interface passes this check, and ClipsOf finds out from its
            // view whether it has clips.
            if (auto* ours = dynamic_cast<Shop::SpecialOfferWithPrefab*>(offer); ours != nullptr && !ours->HasVideo())
                continue;
            if (!offer->PrefabReference().IsValidKey())
                continue;
            // Taken before the load: the offer itself may be gone once its view has loaded.
            const std::string id = offer->Id();
            const Engine::AssetRef prefab = offer->PrefabReference();
            std::string failure;
            // The try block covers a single offer: if the second of three fails to load, it gets a
            // warning and the third is still inspected.
            try
            {
                std::vector<Engine::AssetRef> clips = co_await ClipsOf(prefab);
                // A view without clips is an ordinary outcome, so nothing is registered or logged
                // for it.
                if (clips.empty())
                    continue;
                // The clips are registered before their preparation starts, so the service knows
                // the offer they belong to by then.
                m_PrepareService->RegisterOfferClips(id, clips);
                log.Info("[PrefetchVideoOfferCommand] registered + prefetching {} clip(s) for video offer '{}'.",
                         clips.size(), id);
                // Not awaited: the clips prepare in the background and report nothing back.
                for (const Engine::AssetRef& clip : clips)
                    m_PrepareService->PrepareAsync(clip, Engine::CancellationToken()).Forget();
            }
            catch (const std::exception& error)
            {
                // The text is only kept here and logged after the handler; an offer that went
                // through leaves it empty.
                failure = error.what();
            }
            if (!failure.empty())
                log.Warning("[PrefetchVideoOfferCommand] prefetch failed for offer '{}': {}", id, failure);
        }
    }
} // namespace Scripts::Runtime::Commands::Commands
