/*
 * Downloads Android asset packs and then loads the assets, instances and scenes that live in them.
 * SetupAsync reads the runtime manifest and turns its packs into cached providers, and lookups by
 * asset, campaign or map rank run against that cache. Downloads take one of two paths: shared
 * operations, registered by key in m_ActiveOperations, and a sequential background run for map
 * content guarded by m_IsLoading. Both report a start and an end event to analytics and pass their
 * outcome to the error handler. Coroutines and event handlers hold a weak reference to m_Alive and
 * check it before they touch members, because the service can be destroyed while they are
 * suspended. Dispose closes what is still open and drops the services fetched in SetupAsync.
 */
#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"

#include "engine/assets/AssetRef.h"
#include "engine/assets/Catalog.h"
#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceled.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/CrashReporter.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "framework/Connectivity/IConnectivityService.h"
#include "framework/Core/IContext.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Settings/GuidExtensions.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Events/ChannelId.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::AssetDelivery
{
    using Korvel::Framework::AssetDelivery::AssetDeliveryGameBundleAssetProvider;
    using Korvel::Framework::AssetDelivery::AssetDeliveryRequestPtr;

    namespace
    {
        // These strings go into the analytics events as delivery_type. None leaves the switch and
        // shares the final return with values outside the enum.
        const char* DeliveryTypeName(DeliveryType type)
        {
            switch (type)
            {
            case DeliveryType::InstallTime:
                return "install-time";
            case DeliveryType::FastFollow:
                return "fast-follow";
            case DeliveryType::OnDemand:
                return "on-demand";
            case DeliveryType::None:
                break;
            }
            return "none";
        }

        // Integer division drops the remainder: 1572864 bytes (1.5 MiB) gives 1, and anything
        // below 1048576 bytes gives 0.
        int64_t WholeMiB(uint64_t bytes)
        {
            return static_cast<int64_t>(bytes / 1048576u);
        }

        // Builds the key under which a set of downloads is registered; ids 2 and 5 give
        // "load_2|5". The ids appear in list order, so the caller has to sort the list first or
        // the same set would get two different keys.
        std::string JoinedIds(const ZelvanAssetDeliveryProviders& providers)
        {
            std::string key = "load_";
            for (size_t i = 0; i < providers.size(); ++i)
            {
                if (i > 0)
                    key += "|";
                key += std::to_string(providers[i]->Id);
            }
            return key;
        }

        // Wraps a catalog load in the type-neutral handle that operations work with. Each function
        // captures its own copy of op, so the handle does not depend on the caller's variable.
        template <typename T> ZelvanLoadHandle<std::shared_ptr<T>> HandleOf(Engine::AssetOp<T> op)
        {
            ZelvanLoadHandle<std::shared_ptr<T>> handle;
            handle.IsDone = [op] { return op.IsDone(); };
            handle.Failed = [op] { return op.Status() == Engine::AssetStatus::Failed; };
            handle.Result = [op] { return op.Result(); };
            handle.Error = [op] { return op.Error(); };
            // The release can be asked for while the engine is going down. Without a current
            // runtime the catalog is not touched at all.
            handle.Release = [op]
            {
                if (Engine::Runtime::Current() != nullptr)
                    Engine::Catalog::Current().Release(op);
            };
            return handle;
        }

        // The scene stays with the scene manager: giving the load back unloads nothing.
        ZelvanLoadHandle<Engine::Scene*> HandleOf(std::shared_ptr<Engine::SceneLoadOperation> op)
        {
            // A null operation yields a handle with none of its functions set, so whoever receives
            // it has to allow for empty functions.
            ZelvanLoadHandle<Engine::Scene*> handle;
            if (!op)
                return handle;
            handle.IsDone = [op] { return op->IsDone(); };
            // A load that ends without a scene counts as failed even if the operation reports no
            // error. Failed is also true for as long as Scene() is null, so it only means
            // something once IsDone returns true.
            handle.Failed = [op] { return op->Failed() || op->Scene() == nullptr; };
            handle.Result = [op] { return op->Scene(); };
            handle.Error = [op] { return op->Error(); };
            handle.Release = [] {};
            return handle;
        }
    } // namespace

    // Builds the error handler from the texts and the prompter, then delegates, so the checks and
    // the subscription exist in one place only.
    ZelvanAssetDeliveryService::ZelvanAssetDeliveryService(
        const PackMap& packs, CoreServicePtr coreService, ZelvanAssetDeliveryTexts texts,
        Boothstrap::INoInternetPrompter* noInternetCommand,
        std::shared_ptr<IAssetDeliveryPlatformAdapter> platformAdapter)
        : ZelvanAssetDeliveryService(packs, std::move(coreService), std::move(platformAdapter),
                                     std::make_unique<ErrorHandler>(std::move(texts), noInternetCommand))
    {
    }

    // The holder base must be constructed before AndroidAssetDeliveryService, because
    // Handler.get() is passed to the latter as a constructor argument. Keeping the handler in an
    // ordinary member would fail here, since members are constructed after the bases.
    ZelvanAssetDeliveryService::ZelvanAssetDeliveryService(
        const PackMap& packs, CoreServicePtr coreService,
        std::shared_ptr<IAssetDeliveryPlatformAdapter> platformAdapter, std::unique_ptr<ErrorHandler> errorHandler)
        : Detail::ErrorHandlerHolder{std::move(errorHandler)},
          AndroidAssetDeliveryService(packs, std::move(coreService), Handler.get(), true),
          m_PlatformAdapter(std::move(platformAdapter)), m_Alive(std::make_shared<ZelvanAssetDeliveryService*>(this))
    {
        // Both checks come before the subscription below. A constructor that throws never gets its
        // destructor run, so a subscription made earlier would stay behind with a dangling this.
        if (!m_PlatformAdapter)
            throw std::invalid_argument("platformAdapter");
        if (!Handler)
            throw std::invalid_argument("errorHandler");
        m_CachedProviders.reserve(32);
        GetErrorHandler().SetOwner(this);
        Korvel::Framework::Core::Messages::Subscribe(Events::ChannelId::Map::MAP_ENTER,
                                                     {this, &ZelvanAssetDeliveryService::HandleMapEnter});
    }

    // m_Alive is still held while Dispose runs, so handlers triggered by it can still reach the
    // service. The weak references expire only afterwards, when the members are destroyed.
    ZelvanAssetDeliveryService::~ZelvanAssetDeliveryService()
    {
        Dispose();
    }

    // The static_cast relies on the constructors accepting nothing but an ErrorHandler for
    // Handler. Putting another handler type in the holder would make this undefined behaviour.
    // Handler must not be null, which the constructor checks.
    ZelvanAssetDeliveryService::ErrorHandler& ZelvanAssetDeliveryService::GetErrorHandler() const
    {
        return static_cast<ErrorHandler&>(*Handler);
    }

    // Until this has run there are no cached providers and no analytics, so lookups find nothing
    // and tracking calls return early. The context is kept as a plain pointer and has to stay
    // valid until Dispose clears it. m_Campaigns must be fetched before the manifest is processed,
    // as CacheProviders resolves campaign ids through it.
    Engine::Task<> ZelvanAssetDeliveryService::SetupAsync(Korvel::Framework::Core::IGameContext& gameContext)
    {
        m_GameContext = &gameContext;
        auto& locator = gameContext.ServiceLocator();
        m_Analytics = locator.Get<Analytics::IAnalyticsService>();
        m_Connectivity = locator.Get<Korvel::Framework::Core::IConnectivityService>();
        m_Campaigns = locator.Get<IAssetDeliveryCampaigns>();
        GetErrorHandler().RegisterToResourceManager();
        // With the asset database no manifest is loaded and the provider cache stays empty.
        // GetOrStartAssetDeliveryOperation and IsAssetDownloaded test the same switch, so they
        // never mistake the empty cache for missing downloads.
        if (m_PlatformAdapter->UseAssetDatabase())
        {
            LoggingConfiguration::GetLogger<ZelvanAssetDeliveryService>().Info(
                "ZelvanAssetDeliveryService is using Asset Database to deliver assets.");
            co_return;
        }
        std::exception_ptr failure;
        try
        {
            // The weak reference is a local of the coroutine and therefore remains readable after
            // the service is gone, which m_Alive itself would not.
            const std::weak_ptr<ZelvanAssetDeliveryService*> alive = m_Alive;
            const Engine::Task<std::shared_ptr<ZelvanAssetBundleRuntimeManifest>> loading =
                Korvel::Framework::AssetDelivery::AssetBundleRuntimeManifest::LoadAsync<
                    ZelvanAssetBundleRuntimeManifest>();
            std::shared_ptr<ZelvanAssetBundleRuntimeManifest> manifest = co_await loading;
            if (alive.expired())
                co_return;
            // The providers are built from the packs inside the manifest, so the member takes
            // ownership before they are created.
            m_AssetBundleManifest = std::move(manifest);
            CacheProviders(m_AssetBundleManifest->AssetPacks);
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        // The platform adapter decides whether a failed setup is fatal: true swallows the error,
        // false sends it on to the awaiting caller. Exceptions from CacheProviders, such as an
        // unknown unlock campaign, arrive here too, and the cache then holds only the packs
        // handled before the bad one.
        if (failure && !m_PlatformAdapter->HandleManifestLoadFailure(failure))
            std::rethrow_exception(failure);
    }

    // Rebuilds the cache from scratch in manifest order. A provider's Id is its index in
    // m_CachedProviders, so the third pack gets Id 2; ids are valid for one manifest only and must
    // not be stored beyond it.
    void ZelvanAssetDeliveryService::CacheProviders(std::vector<ZelvanRuntimeAssetPack>& assetPacks)
    {
        m_CachedProviders.clear();
        m_CachedProviders.reserve(std::max<size_t>(m_CachedProviders.capacity(), assetPacks.size()));
        for (ZelvanRuntimeAssetPack& pack : assetPacks)
        {
            // Packs whose UnlockCampaign is empty or consists of spaces and tabs belong to
            // campaign 1.
            int32_t campaignId = 1;
            if (std::any_of(pack.UnlockCampaign.begin(), pack.UnlockCampaign.end(),
                            [](char c) { return c != ' ' && c != '\t'; }))
            {
                const Korvel::Framework::Settings::Guid guid =
                    Korvel::Framework::Settings::GuidExtensions::ToGuidFromShort(pack.UnlockCampaign);
                // A missing campaign service is treated like an unknown campaign. A pack that
                // names a campaign therefore throws below instead of silently falling back to
                // campaign 1.
                const std::optional<int32_t> found =
                    m_Campaigns != nullptr ? m_Campaigns->FindCampaignId(guid) : std::nullopt;
                if (!found)
                    throw std::runtime_error("The asset pack '" + pack.Name + "' is unlocked by campaign '" +
                                             pack.UnlockCampaign + "', which no campaign settings record has.");
                campaignId = *found;
            }
            m_CachedProviders.push_back(std::make_shared<ZelvanAssetDeliveryProvider>(
                static_cast<int32_t>(m_CachedProviders.size()), campaignId, pack, *this));
        }
    }

    // Scans the whole cache and orders the hits by map rank, so content needed earlier comes
    // first. The stable sort keeps manifest order among equal ranks. An empty match selects
    // nothing rather than everything.
    ZelvanAssetDeliveryProviders ZelvanAssetDeliveryService::FilterProviders(const Match& match) const
    {
        ZelvanAssetDeliveryProviders found;
        if (!match)
            return found;
        for (const ZelvanAssetDeliveryProviderPtr& provider : m_CachedProviders)
            if (match(*provider))
                found.push_back(provider);
        std::stable_sort(found.begin(), found.end(),
                         [](const auto& a, const auto& b) { return a->UnlockMapRank < b->UnlockMapRank; });
        return found;
    }

    // Walks the bundle dependencies depth first and adds each provider before the ones it depends
    // on. Dependencies are visited in reverse: if A needs bundles x and y, held by B and C, the
    // list becomes A, C, B, provided all three are on-demand and not yet loaded. Install-time
    // packs are not added, but their dependencies are still followed.
    void ZelvanAssetDeliveryService::CollectProvidersToDownload(
        const ZelvanAssetDeliveryProviderPtr& provider, ZelvanAssetDeliveryProviders& providersToDownload,
        std::set<const ZelvanAssetDeliveryProvider*>& processedProviders) const
    {
        // The insert comes before the state checks, so each provider is examined at most once and
        // circular dependencies end the recursion. A loading or ready provider stops the walk: its
        // own dependencies are not looked at.
        if (!provider || !processedProviders.insert(provider.get()).second || provider->IsLoading() ||
            provider->IsReady())
            return;
        if (provider->DeliveryType == DeliveryType::None)
            return;
        if (provider->DeliveryType == DeliveryType::FastFollow || provider->DeliveryType == DeliveryType::OnDemand)
        {
            // processedProviders already prevents repeats within one walk. This check covers a
            // list that held entries before the walk began.
            if (std::find(providersToDownload.begin(), providersToDownload.end(), provider) !=
                providersToDownload.end())
                return;
            providersToDownload.push_back(provider);
        }
        const ZelvanRuntimeAssetPack* pack = provider->Pack();
        if (pack == nullptr)
            return;
        for (const auto& bundle : pack->Bundles())
            for (auto dependency = bundle.Dependencies.rbegin(); dependency != bundle.Dependencies.rend(); ++dependency)
                for (const ZelvanAssetDeliveryProviderPtr& other : m_CachedProviders)
                    if (other->BundleNames.contains(*dependency))
                    {
                        CollectProvidersToDownload(other, providersToDownload, processedProviders);
                        // The first provider in cache order that holds the bundle is used, even if
                        // others list the same bundle.
                        break;
                    }
    }

    // Replaces the list with the packs that still need downloading, dependencies included. The
    // processed set is shared between the starting providers, so a common dependency is added
    // once. Ready and loading providers drop out, which means a non-empty list can come back
    // empty.
    void ZelvanAssetDeliveryService::CollectDependentProvidersToDownload(ZelvanAssetDeliveryProviders& providers) const
    {
        ZelvanAssetDeliveryProviders collected;
        collected.reserve(providers.size() * 2);
        std::set<const ZelvanAssetDeliveryProvider*> processed;
        for (const ZelvanAssetDeliveryProviderPtr& provider : providers)
            CollectProvidersToDownload(provider, collected, processed);
        providers = std::move(collected);
    }

    // A null result means there is nothing to start: no provider matched, or the matching ones are
    // already loading or ready. It does not signal a failure.
    ZelvanAssetDeliveryOperationPtr ZelvanAssetDeliveryService::DownloadBundlesAsync(
        const Match& match, Engine::CancellationToken cancellationToken)
    {
        ZelvanAssetDeliveryProviders providers = FilterProviders(match);
        if (providers.empty())
            return nullptr;
        CollectDependentProvidersToDownload(providers);
        if (providers.empty())
            return nullptr;
        // Sorting by Id gives the same set the same key, however it was collected. Without it,
        // lists 5,2 and 2,5 would start two operations for the same packs.
        std::sort(providers.begin(), providers.end(), [](const auto& a, const auto& b) { return a->Id < b->Id; });
        const std::string key = JoinedIds(providers);
        // A caller that joins a running operation shares it as it is, and the token passed in this
        // call is not used for it.
        if (const auto active = m_ActiveOperations.find(key); active != m_ActiveOperations.end())
            return active->second;
        auto operation = std::make_shared<ZelvanAssetDeliveryOperation>(key, std::move(providers), OperationTimeout,
                                                                        std::move(cancellationToken));
        RegisterAndStartOperation(operation);
        return operation;
    }

    // Completes at once when there is nothing to download. The token is used twice: for the
    // operation if this call creates it, and for this caller's own wait, so it still counts when
    // an existing operation is joined.
    Engine::Task<> ZelvanAssetDeliveryService::DownloadBundlesAsync(Match match, ProgressCallback progressCallback,
                                                                    Engine::CancellationToken cancellationToken)
    {
        ZelvanAssetDeliveryOperationPtr operation = DownloadBundlesAsync(match, cancellationToken);
        if (!operation)
            co_return;
        const Engine::Task<> waiting =
            WaitForCompletionAsync(std::move(operation), std::move(progressCallback), std::move(cancellationToken));
        co_await waiting;
    }

    // The shared pointer is taken by value, so the operation lives in the coroutine frame at least
    // until the wait ends, even if the service lets go of it earlier.
    Engine::Task<> ZelvanAssetDeliveryService::WaitForCompletionAsync(ZelvanAssetDeliveryOperationPtr operation,
                                                                      ProgressCallback progressCallback,
                                                                      Engine::CancellationToken cancellationToken)
    {
        if (!operation)
            co_return;
        ZelvanAssetDeliveryOperation::OperationEvent::Handler handler;
        if (progressCallback)
        {
            handler = ZelvanAssetDeliveryOperation::OperationEvent::Handler(
                [progressCallback](ZelvanAssetDeliveryOperation& changed) { progressCallback(changed); });
            operation->ProgressChanged.Add(handler);
        }
        // Removes the progress handler on every exit, including an exception from the wait.
        // Operations can be shared by several callers, so a handler left behind would go on
        // calling a caller that has stopped waiting. The struct holds references to the operation
        // and the handler, so it must be declared after both to be destroyed before them.
        struct Unsubscribe
        {
            ZelvanAssetDeliveryOperation& Operation;
            const ZelvanAssetDeliveryOperation::OperationEvent::Handler& Handler;
            ~Unsubscribe()
            {
                if (Handler)
                    Operation.ProgressChanged.Remove(Handler);
            }
        } unsubscribe{*operation, handler};
        const Engine::Task<> waiting = operation->WaitForCompletionAsync(cancellationToken);
        co_await waiting;
    }

    // Connects the operation to analytics, error prompts and bookkeeping before it starts. Every
    // handler tests the weak reference first, as callers can keep an operation longer than the
    // service exists.
    void ZelvanAssetDeliveryService::RegisterAndStartOperation(const ZelvanAssetDeliveryOperationPtr& operation)
    {
        const std::weak_ptr<ZelvanAssetDeliveryService*> alive = m_Alive;
        // The handler below captures a raw pointer on purpose. A shared pointer stored in the
        // operation's own event would make the operation own itself, and it would never be freed.
        // The address also serves as the identity under which the error handler is told about this
        // operation.
        ZelvanAssetDeliveryOperation* raw = operation.get();
        operation->BundleDownloadStarted.Add(
            [this, alive](const ZelvanBundleDownloadInfo& info)
            {
                if (!alive.expired() && info.Provider)
                    TrackBundleDownloadStart(info.Uid, *info.Provider);
            });
        operation->BundleDownloadEnded.Add(
            [this, alive](const ZelvanBundleDownloadInfo& info)
            {
                if (alive.expired() || !info.Provider)
                    return;
                TrackBundleDownloadEnd(info.Uid, *info.Provider, info.Success, info.ErrorCode, info.BytesDownloaded,
                                       info.DownloadTimeMs, info.AttemptCount);
                // A store failure may have prompted for the provider itself; it is down now.
                if (info.Provider->IsReady())
                    GetErrorHandler().ShowError(info.Provider.get(), ZelvanAssetDeliveryErrorCode::NoError, nullptr);
            });
        operation->ResolveFail.Add(
            [this, alive, raw](ZelvanAssetDeliveryFailResolver& resolver)
            {
                if (alive.expired())
                    return;
                // Failures of non-critical packs, or failures without a provider, are answered
                // with IgnoreFail straight away, so the player is not asked. Only a critical pack
                // leads to a prompt whose answer restarts the operation.
                if (!resolver.Provider || !resolver.Provider->IsCritical())
                {
                    GetErrorHandler().ShowError(raw, ZelvanAssetDeliveryErrorCode::NoError, nullptr);
                    resolver.IgnoreFail();
                    return;
                }
                // A copy answers into the same place, also after the operation has given up waiting.
                auto answer = std::make_shared<ZelvanAssetDeliveryFailResolver>(resolver);
                GetErrorHandler().ShowError(raw, resolver.ErrorCode, [answer] { answer->RestartOperation(); });
            });
        operation->Completed.Add(
            [this, alive](ZelvanAssetDeliveryOperation& completed)
            {
                if (alive.expired())
                    return;
                GetErrorHandler().ShowError(&completed, ZelvanAssetDeliveryErrorCode::NoError, nullptr);
                const auto found = m_ActiveOperations.find(completed.Key());
                // The pointer comparison makes sure that an operation removes only itself, not a
                // newer one registered under the same key.
                if (found != m_ActiveOperations.end() && found->second.get() == &completed)
                {
                    // The operation is in the middle of raising its own event here. Erasing the
                    // map entry could drop the last reference and destroy it during the call, so
                    // it is parked in m_CompletedOperations until Dispose.
                    m_CompletedOperations.push_back(found->second);
                    m_ActiveOperations.erase(found);
                }
            });
        // Registration has to come before the start. If the operation finished within
        // StartOperation, the Completed handler would find no entry, and adding it afterwards
        // would leave a finished operation in the map for later callers to join.
        m_ActiveOperations[operation->Key()] = operation;
        operation->StartOperation();
    }

    // Returns the running operation for this asset or creates one that first fetches the missing
    // packs and then uses execute. The key depends on the asset alone, so a joining caller's
    // execute and token are ignored.
    template <typename R>
    ZelvanAssetDeliveryService::OperationOf<R> ZelvanAssetDeliveryService::GetOrStartAssetDeliveryOperation(
        const Engine::AssetRef& assetReference, typename ZelvanAssetDeliveryOperationOf<R>::ProcessReference execute,
        Engine::CancellationToken cancellationToken)
    {
        const std::string key = "load_" + assetReference.Key();
        // The cast yields null if the asset is already being processed with a different result
        // type, for example an instantiation requested during a plain load. Callers must therefore
        // expect null even for a valid reference.
        if (const auto active = m_ActiveOperations.find(key); active != m_ActiveOperations.end())
            return std::dynamic_pointer_cast<ZelvanAssetDeliveryOperationOf<R>>(active->second);
        ZelvanAssetDeliveryProviders providers;
        if (!m_PlatformAdapter->UseAssetDatabase())
        {
            // An asset no pack lists ships with the game: it loads without downloads.
            const ZelvanAssetDeliveryProviderPtr provider = ProviderOfAsset(assetReference);
            providers.reserve(16);
            std::set<const ZelvanAssetDeliveryProvider*> processed;
            CollectProvidersToDownload(provider, providers, processed);
        }
        auto operation = std::make_shared<ZelvanAssetDeliveryOperationOf<R>>(key, assetReference, std::move(providers),
                                                                             std::move(execute), OperationTimeout,
                                                                             std::move(cancellationToken));
        RegisterAndStartOperation(operation);
        return operation;
    }

    ZelvanAssetDeliveryProviderPtr ZelvanAssetDeliveryService::ProviderOfAsset(
        const Engine::AssetRef& assetReference) const
    {
        return ZelvanAssetDeliveryProviderExtension::FindByAsset(&m_CachedProviders, assetReference.Key());
    }

    // Returns null for an invalid key. The catalog load is handed over as a callback instead of
    // being started here, because the packs holding the asset may still have to be downloaded.
    ZelvanAssetDeliveryService::OperationOf<std::shared_ptr<Engine::Object>> ZelvanAssetDeliveryService::
        TryLoadAssetAsync(const Engine::AssetRef& assetReference, Engine::CancellationToken cancellationToken)
    {
        if (!assetReference.IsValidKey())
            return nullptr;
        return GetOrStartAssetDeliveryOperation<std::shared_ptr<Engine::Object>>(
            assetReference,
            [](const Engine::AssetRef& reference)
            { return HandleOf(Engine::Catalog::Current().LoadAsync<Engine::Object>(reference.Key())); },
            std::move(cancellationToken));
    }

    ZelvanAssetDeliveryService::OperationOf<std::shared_ptr<Engine::SceneObject>> ZelvanAssetDeliveryService::
        TryInstantiateAssetAsync(const Engine::AssetRef& assetReference, Engine::CancellationToken cancellationToken)
    {
        if (!assetReference.IsValidKey())
            return nullptr;
        return GetOrStartAssetDeliveryOperation<std::shared_ptr<Engine::SceneObject>>(
            assetReference,
            [](const Engine::AssetRef& reference)
            { return HandleOf(Engine::Catalog::Current().InstantiateAsync(reference.Key())); },
            std::move(cancellationToken));
    }

    // Loads the asset as a plain object, so it can share an operation with TryLoadAssetAsync for
    // the same key, and then clones the result. An invalid key, a failed load and an asset that is
    // not a SceneObject all give null; exceptions from the wait pass through. assetReference is a
    // reference parameter of a coroutine, so read it only before the first co_await.
    Engine::Task<Engine::SceneObject*> ZelvanAssetDeliveryService::TryInstantiateAssetAsync(
        const Engine::AssetRef& assetReference, ProgressCallback progressCallback,
        Engine::CancellationToken cancellationToken)
    {
        if (!assetReference.IsValidKey())
            co_return nullptr;
        const auto operation = GetOrStartAssetDeliveryOperation<std::shared_ptr<Engine::Object>>(
            assetReference,
            [](const Engine::AssetRef& reference)
            { return HandleOf(Engine::Catalog::Current().LoadAsync<Engine::Object>(reference.Key())); },
            cancellationToken);
        if (!operation)
            co_return nullptr;
        const Engine::Task<> waiting =
            WaitForCompletionAsync(operation, std::move(progressCallback), cancellationToken);
        co_await waiting;
        if (!operation->IsSucceeded())
            co_return nullptr;
        auto* original = dynamic_cast<Engine::SceneObject*>(operation->Result.get());
        if (original == nullptr)
            co_return nullptr;
        // The loaded object is the shared original, so the caller gets a copy. The copy is marked
        // to survive scene changes, which means that a scene load will not remove it.
        Engine::SceneObject* copy = Engine::Instantiate(original);
        Engine::KeepAcrossSceneLoads(copy);
        co_return copy;
    }

    // A scene without a registered builder is refused before any download begins. While a load of
    // the same scene is running, further calls join it and their loadMode has no effect.
    ZelvanAssetDeliveryService::OperationOf<Engine::Scene*> ZelvanAssetDeliveryService::TryLoadSceneAsync(
        const Engine::AssetRef& sceneReference, Engine::LoadSceneMode loadMode,
        Engine::CancellationToken cancellationToken)
    {
        Engine::Runtime* runtime = Engine::Runtime::Current();
        if (runtime == nullptr || sceneReference.Key().empty() || !runtime->Scenes().HasBuilder(sceneReference.Key()))
            return nullptr;
        return GetOrStartAssetDeliveryOperation<Engine::Scene*>(
            sceneReference,
            [loadMode](const Engine::AssetRef& reference)
            {
                // The runtime is looked up again because downloads may lie between the request and
                // this call. The pointer checked above could be stale by then; if no runtime is
                // left, an empty handle is returned.
                Engine::Runtime* current = Engine::Runtime::Current();
                if (current == nullptr)
                    return ZelvanLoadHandle<Engine::Scene*>();
                return HandleOf(current->Scenes().LoadAsync(reference.Key(), loadMode, true, 100));
            },
            std::move(cancellationToken));
    }

    // Tells whether the pack that lists the asset is ready. An asset that no pack lists has no
    // provider and gives false, although loading it would need no download. IsCinematicReady has
    // its isLocalAsset flag for that case.
    bool ZelvanAssetDeliveryService::IsAssetDownloaded(const Engine::AssetRef& assetReference) const
    {
        if (assetReference.Key().empty())
            return false;
        if (m_PlatformAdapter->UseAssetDatabase())
            return true;
        const ZelvanAssetDeliveryProviderPtr provider = ProviderOfAsset(assetReference);
        return provider && provider->IsReady();
    }

    bool ZelvanAssetDeliveryService::IsCinematicReady(const Engine::AssetRef& videoClip, bool isLocalAsset) const
    {
        if (isLocalAsset)
            return true;
        if (videoClip.Key().empty())
            return false;
        return IsAssetDownloaded(videoClip);
    }

    // Only asset bundle locations are translated; other resource types keep their InternalId. The
    // base class is asked once per InternalId, and its answer is kept until Dispose, so a pack
    // location that changes later would not be noticed.
    std::string ZelvanAssetDeliveryService::AddressablesTransformFunc(const Engine::ResourceLocation& location)
    {
        if (location.ResourceType != typeid(Engine::AssetBundleResource))
            return location.InternalId;
        if (const auto found = m_CachedPaths.find(location.InternalId); found != m_CachedPaths.end())
            return found->second;
        std::string path = AndroidAssetDeliveryService::AddressablesTransformFunc(location);
        m_CachedPaths.emplace(location.InternalId, path);
        return path;
    }

    // Order matters here: operations are disposed first, then open background downloads are
    // reported, and only then are the services cleared. The containers are left empty, so the call
    // from the destructor after an explicit Dispose finds no operations or downloads to close
    // again.
    void ZelvanAssetDeliveryService::Dispose()
    {
        Korvel::Framework::Core::Messages::Unsubscribe(Events::ChannelId::Map::MAP_ENTER,
                                                       {this, &ZelvanAssetDeliveryService::HandleMapEnter});
        if (Handler)
            GetErrorHandler().Dispose();
        for (auto& [key, operation] : m_ActiveOperations)
            m_CompletedOperations.push_back(operation);
        m_ActiveOperations.clear();
        // The list is moved into a local and m_ActiveOperations is already empty, so a Completed
        // event raised by Dispose finds no entry and cannot change the vector during the loop.
        const std::vector<ZelvanAssetDeliveryOperationPtr> completed = std::move(m_CompletedOperations);
        m_CompletedOperations.clear();
        for (const ZelvanAssetDeliveryOperationPtr& operation : completed)
            operation->Dispose();
        // Must run before m_Analytics is cleared, since TrackBundleDownloadEnd returns without
        // sending when it is null.
        FlushBackgroundDownloadsAsShutdown();
        m_CachedProviders.clear();
        m_CachedPaths.clear();
        m_LoadingStarted.Clear();
        m_LoadingProgressChanged.Clear();
        m_LoadingFinished.Clear();
        m_GameContext = nullptr;
        m_Analytics = nullptr;
        m_Connectivity = nullptr;
        m_Campaigns = nullptr;
    }

    void ZelvanAssetDeliveryService::SendAnalytics(Analytics::AnalyticsEvent& analyticsEvent)
    {
        Analytics::AddConnectivityParams(analyticsEvent, m_Connectivity);
        analyticsEvent.Track();
    }

    // The uid ties this event to the matching bundle_download_end. Nothing is sent before
    // SetupAsync or after Dispose, when m_Analytics is null.
    void ZelvanAssetDeliveryService::TrackBundleDownloadStart(const std::string& uid,
                                                              const ZelvanAssetDeliveryProvider& provider)
    {
        if (m_Analytics == nullptr)
            return;
        Analytics::AnalyticsEvent analyticsEvent = m_Analytics->Event("bundle_download_start");
        analyticsEvent.AddParam("uid", uid)
            .AddParam("pack_name", provider.PackName())
            .AddParam("download_size_expected", WholeMiB(provider.TotalSize))
            .AddParam("bundle_count", static_cast<int64_t>(provider.BundleNames.size()))
            .AddParam("delivery_type", DeliveryTypeName(provider.DeliveryType))
            .AddParam("is_critical", provider.IsCritical())
            .AddParam("campaign_id", static_cast<int64_t>(provider.CampaignId))
            .AddParam("unlock_map_rank", static_cast<int64_t>(provider.UnlockMapRank));
        SendAnalytics(analyticsEvent);
    }

    // Sizes are sent in whole MiB and the time in seconds, so 2500 ms becomes 2.5. Attempt counts
    // below 2 are reported as iteration 1, which lets the background path pass -1 for "not
    // counted"; a count of 3 stays 3.
    void ZelvanAssetDeliveryService::TrackBundleDownloadEnd(const std::string& uid,
                                                            const ZelvanAssetDeliveryProvider& provider, bool success,
                                                            ZelvanAssetDeliveryErrorCode errorCode,
                                                            uint64_t bytesDownloaded, double downloadTimeMs,
                                                            int32_t attempts)
    {
        if (m_Analytics == nullptr)
            return;
        Analytics::AnalyticsEvent analyticsEvent = m_Analytics->Event("bundle_download_end");
        analyticsEvent.AddParam("uid", uid)
            .AddParam("pack_name", provider.PackName())
            .AddParam("download_size", WholeMiB(bytesDownloaded))
            .AddParam("download_size_expected", WholeMiB(provider.TotalSize))
            .AddParam("download_time", downloadTimeMs / 1000.0)
            .AddParam("delivery_type", DeliveryTypeName(provider.DeliveryType))
            .AddParam("is_critical", provider.IsCritical())
            .AddParam("success", success)
            .AddParam("error_code", ToString(errorCode))
            .AddParam("iteration", static_cast<int64_t>(attempts < 2 ? 1 : attempts));
        SendAnalytics(analyticsEvent);
    }
    // --- the background download of map content ---

    namespace
    {
        // Text for logs and crash reports; a provider without a pack gives an empty string.
        std::string PackText(const ZelvanAssetDeliveryProvider& provider)
        {
            const ZelvanRuntimeAssetPack* pack = provider.Pack();
            return pack != nullptr ? pack->ToString() : std::string();
        }
    } // namespace

    // Nobody waits for the result, so the caller learns about the run only through the loading
    // events.
    void ZelvanAssetDeliveryService::StartDownloadMapBundles()
    {
        DownloadUnlockedMapBundlesAsync().Forget();
    }

    // Selects packs up to the highest playable rank of each unlocked campaign: with
    // HighestPlayableMapRank 4, a pack of rank 4 is included and one of rank 5 is not. The list
    // follows campaign order, then cache order.
    Engine::Task<> ZelvanAssetDeliveryService::DownloadUnlockedMapBundlesAsync()
    {
        if (m_Campaigns == nullptr)
            co_return;
        ZelvanAssetDeliveryProviders providers;
        providers.reserve(32);
        for (const IAssetDeliveryCampaigns::Campaign& campaign : m_Campaigns->GetCampaigns())
        {
            if (!campaign.Unlocked)
                continue;
            for (const ZelvanAssetDeliveryProviderPtr& provider : m_CachedProviders)
                if (provider->CampaignId == campaign.Id && provider->UnlockMapRank <= campaign.HighestPlayableMapRank &&
                    std::find(providers.begin(), providers.end(), provider) == providers.end())
                    providers.push_back(provider);
        }
        const Engine::Task<> run = DownloadBundlesAsync(std::move(providers));
        co_await run;
    }

    // Runs background downloads one pack at a time, and one run at a time. The provider list is
    // taken by value because it has to survive the suspensions.
    Engine::Task<> ZelvanAssetDeliveryService::DownloadBundlesAsync(ZelvanAssetDeliveryProviders providers)
    {
        const std::weak_ptr<ZelvanAssetDeliveryService*> alive = m_Alive;
        // Later runs wait here, checking once per frame. No co_await lies between leaving this
        // loop and setting m_IsLoading, so two waiting runs that resume on the same thread cannot
        // both get through.
        while (m_IsLoading)
        {
            co_await Engine::NextFrame();
            if (alive.expired())
                co_return;
        }
        // Collected only after the wait, as the previous run may have downloaded some of these
        // packs in the meantime.
        CollectDependentProvidersToDownload(providers);
        std::erase_if(providers, [](const auto& provider) { return provider->IsLoading() || provider->IsReady(); });
        if (providers.empty())
            co_return;
        // Clears a cancel request left from before this run. CancelDownloads therefore stops the
        // run in progress, while runs queued in the loop above still go ahead.
        m_Cancel = false;
        m_IsLoading = true;
        std::vector<int32_t> ids;
        std::string progress;
        for (const ZelvanAssetDeliveryProviderPtr& provider : providers)
        {
            ids.push_back(provider->Id);
            if (!progress.empty())
                progress += ", ";
            // Written as campaign:rank pairs, for example "1:3, 1:4".
            progress += std::to_string(provider->CampaignId) + ":" + std::to_string(provider->UnlockMapRank);
        }
        std::exception_ptr failure;
        try
        {
            m_LoadingStarted.Invoke(ids);
            Engine::Platform::CrashReporter::Log("Downloading " + std::to_string(providers.size()) +
                                                 " bundles. Campaigns progress: " + progress);
            for (const ZelvanAssetDeliveryProviderPtr& provider : providers)
            {
                if (m_Cancel)
                    break;
                const Engine::Task<> download = DownloadBundle(provider);
                co_await download;
                // DownloadBundle returns quietly when the service has gone, so the check must be
                // repeated before the loop reads m_Cancel again.
                if (alive.expired())
                    co_return;
            }
        }
        catch (...)
        {
            // The exception is held back until the flags are reset and the finished event is
            // raised, then thrown again below.
            failure = std::current_exception();
        }
        if (alive.expired())
            co_return;
        // Every way out ends the run, so that later runs do not wait for it.
        m_IsLoading = false;
        m_Cancel = false;
        m_LoadingFinished.Invoke();
        if (failure)
            std::rethrow_exception(failure);
    }

    // Downloads one pack, watches it frame by frame, and repeats it for a temporarily unavailable
    // pack. It relies on DownloadBundlesAsync calling it for one provider at a time, because the
    // progress timer is a single member. The provider is taken by value, which keeps it alive
    // across the suspensions.
    Engine::Task<> ZelvanAssetDeliveryService::DownloadBundle(ZelvanAssetDeliveryProviderPtr provider)
    {
        if (!provider || provider->IsLoading() || provider->IsReady())
            co_return;
        const std::weak_ptr<ZelvanAssetDeliveryService*> alive = m_Alive;
        const int32_t id = provider->Id;
        const std::string packText = PackText(*provider);
        // Removes the mark of an earlier attempt. Otherwise a provider that once timed out would
        // be reported as Timeout again, whatever happened this time.
        m_TimedOutProviderIds.erase(id);
        Engine::Platform::CrashReporter::Log("downloading " + packText);
        // The desktop has no quit token of its own: a run ends with the service.
        const Engine::CancellationToken quit;
        const std::string uid = Korvel::Framework::Settings::Guid::NewGuid().ToString();
        TrackBundleDownloadStart(uid, *provider);
        // This entry stands for an end event still owed. Whoever removes it sends the event: the
        // code at the end of this method, or FlushBackgroundDownloadsAsShutdown when the service
        // is disposed first.
        m_BackgroundDownloads[id] = BackgroundDownload{uid, Engine::Time::RealtimeAsDouble(), provider};
        m_LoadingProgressChanged.Invoke(id, 0.0f);
        const AssetDeliveryGameBundleAssetProvider::RequestEvent::Handler progressHandler(
            [this, alive](AssetDeliveryGameBundleAssetProvider* sender, AssetDeliveryRequestPtr request)
            {
                if (!alive.expired())
                    HandleProgressChange(sender, std::move(request));
            });
        provider->DownloadProgressUpdate.Add(progressHandler);
        bool cancelled = false;
        std::exception_ptr failure;
        try
        {
            int32_t retries = 0;
            for (;;)
            {
                const Engine::Task<bool> load = provider->LoadAssetBundle();
                // Restarted for every attempt, so the delay before a retry does not count as time
                // without progress. HandleProgressChange moves it forward while the download
                // advances.
                m_LastTimeSinceProgressChange = Engine::Time::RealtimeAsDouble();
                while (load.IsPending())
                {
                    co_await Engine::NextFrame();
                    if (alive.expired())
                        co_return;
                    if (quit.IsCancellationRequested())
                    {
                        LoggingConfiguration::GetLogger<ZelvanAssetDeliveryService>().Info("Download of {} cancelled",
                                                                                           packText);
                        provider->CancelAssetBundleLoading();
                        break;
                    }
                    if (m_Cancel)
                    {
                        // The store sends no more reports for a cancelled download: leave now.
                        provider->CancelAssetBundleLoading();
                        cancelled = true;
                        break;
                    }
                    // Measures the time since the last progress, not the total time, so a slow
                    // download that keeps advancing is not cut off. Progress of 0.001 or less does
                    // not restart the timer.
                    if (Engine::Time::RealtimeAsDouble() - m_LastTimeSinceProgressChange >
                        MAX_DOWNLOAD_TIME_WITHOUT_PROGRESS)
                    {
                        LoggingConfiguration::GetLogger<ZelvanAssetDeliveryService>().Error(
                            "download of {} is taking too long, cancelling it", packText);
                        Engine::Platform::CrashReporter::RecordException("Provider " + packText +
                                                                         " is taking way too long to download, "
                                                                         "cancelling it");
                        // Marked as timed out so that the loop ends without a retry and the end
                        // event carries Timeout instead of Cancelled.
                        m_TimedOutProviderIds.insert(id);
                        provider->CancelAssetBundleLoading();
                        break;
                    }
                }
                // The task is polled and not awaited, so a fault in it is not thrown here. Success
                // is judged by provider->IsReady(), and the cause of a failure is taken from the
                // request.
                if (load.IsFaulted())
                    (void)load.Exception();
                if (provider->IsReady() || quit.IsCancellationRequested() || cancelled ||
                    m_TimedOutProviderIds.contains(id))
                    break;
                const AssetDeliveryRequestPtr& request = provider->AssetDeliveryRequest();
                // Only PackUnavailable is tried again; other errors end the loop. The constant
                // counts repeats after the first attempt, so a value of 2 would allow three loads
                // in total.
                if (request &&
                    request->Error() == Korvel::Framework::AssetDelivery::AssetDeliveryErrorCode::PackUnavailable &&
                    retries < TRANSIENT_PACK_UNAVAILABLE_RETRIES)
                {
                    provider->CancelAssetBundleLoading(true);
                    const Engine::Task<> delay =
                        Engine::DelayRealtime(TRANSIENT_PACK_UNAVAILABLE_RETRY_DELAY * 1000.0, quit);
                    co_await delay;
                    if (alive.expired())
                        co_return;
                    ++retries;
                    continue;
                }
                break;
            }
            Engine::Platform::CrashReporter::Log("Download completed for " + packText);
            m_LoadingProgressChanged.Invoke(id, 1.0f);
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        if (alive.expired())
            co_return;
        provider->DownloadProgressUpdate.Remove(progressHandler);
        // If Dispose has already flushed the entry, the end event has been sent and must not be
        // sent twice.
        if (const auto open = m_BackgroundDownloads.find(id); open != m_BackgroundDownloads.end())
        {
            // Copied because erase destroys the entry that open refers to.
            const BackgroundDownload download = open->second;
            m_BackgroundDownloads.erase(open);
            const AssetDeliveryRequestPtr& request = provider->AssetDeliveryRequest();
            ZelvanAssetDeliveryErrorCode code;
            // The order of the tests decides the reported code. A ready pack counts as success
            // even if a cancel or timeout came at the same moment. Timeout is tested before
            // Cancelled because a timeout also cancels the request, so IsCanceled alone could not
            // tell them apart.
            if (provider->IsReady())
                code = ZelvanAssetDeliveryErrorCode::NoError;
            else if (m_TimedOutProviderIds.contains(id))
                code = ZelvanAssetDeliveryErrorCode::Timeout;
            else if (cancelled || (request && request->IsCanceled()))
                code = ZelvanAssetDeliveryErrorCode::Cancelled;
            else if (request)
                code = FromFrameworkCode(request->Error());
            else
                code = ZelvanAssetDeliveryErrorCode::InternalError;
            // A request can carry no error although the pack is not ready. Such a download is
            // reported as InternalError, so a failed event never comes with NoError.
            if (code == ZelvanAssetDeliveryErrorCode::NoError && !provider->IsReady())
                code = ZelvanAssetDeliveryErrorCode::InternalError;
            if (provider->IsReady())
                GetErrorHandler().ShowError(provider.get(), ZelvanAssetDeliveryErrorCode::NoError, nullptr);
            TrackBundleDownloadEnd(download.Uid, *provider, provider->IsReady(), code,
                                   request ? request->BytesDownloaded() : 0,
                                   (Engine::Time::RealtimeAsDouble() - download.Start) * 1000.0, -1);
        }
        if (failure)
            std::rethrow_exception(failure);
    }

    // Restarts the no-progress timer and passes the progress on to listeners under the provider's
    // Id. The negated comparison also rejects NaN, so neither that nor a report of 0.001 or less
    // keeps a stalled download alive.
    void ZelvanAssetDeliveryService::HandleProgressChange(AssetDeliveryGameBundleAssetProvider* sender,
                                                          AssetDeliveryRequestPtr request)
    {
        if (sender == nullptr || !request || !(request->Progress() > 0.001f))
            return;
        auto* provider = dynamic_cast<ZelvanAssetDeliveryProvider*>(sender);
        if (provider == nullptr)
            return;
        // Compares addresses only, so a late report from a provider that is no longer in the cache
        // is logged and dropped instead of resetting the timer.
        const bool cached = std::any_of(m_CachedProviders.begin(), m_CachedProviders.end(),
                                        [provider](const auto& known) { return known.get() == provider; });
        if (!cached)
        {
            LoggingConfiguration::GetLogger<ZelvanAssetDeliveryService>().Error("Cached provider for {} not found!",
                                                                                PackText(*provider));
            return;
        }
        m_LastTimeSinceProgressChange = Engine::Time::RealtimeAsDouble();
        m_LoadingProgressChanged.Invoke(provider->Id, request->Progress());
    }

    // The flag ends the background run: the pack in progress notices it on its next frame and no
    // further pack is started. The loop covers every cached provider, so packs being fetched by
    // shared operations are cancelled as well.
    void ZelvanAssetDeliveryService::CancelDownloads()
    {
        m_Cancel = true;
        for (const ZelvanAssetDeliveryProviderPtr& provider : m_CachedProviders)
            provider->CancelAssetBundleLoading();
    }

    // Sends the owed end events with the code Shutdown. The success field still follows IsReady,
    // so a pack that finished just before disposal is reported as successful with that code.
    void ZelvanAssetDeliveryService::FlushBackgroundDownloadsAsShutdown()
    {
        // The map is taken over before the loop, so no entry is left for DownloadBundle to report
        // a second time. The clear is needed because a moved-from map is only guaranteed to be
        // valid, not empty.
        const std::map<int32_t, BackgroundDownload> open = std::move(m_BackgroundDownloads);
        m_BackgroundDownloads.clear();
        for (const auto& [id, download] : open)
        {
            const AssetDeliveryRequestPtr& request = download.Provider->AssetDeliveryRequest();
            TrackBundleDownloadEnd(download.Uid, *download.Provider, download.Provider->IsReady(),
                                   ZelvanAssetDeliveryErrorCode::Shutdown, request ? request->BytesDownloaded() : 0,
                                   (Engine::Time::RealtimeAsDouble() - download.Start) * 1000.0, -1);
        }
    }

    // Starts fetching upcoming content 5 seconds after a map is entered, without waiting for it. A
    // map without a known rank is ignored.
    void ZelvanAssetDeliveryService::HandleMapEnter(int32_t campaignId, int32_t mapId)
    {
        if (m_Campaigns == nullptr)
            return;
        if (const std::optional<int32_t> rank = m_Campaigns->FindMapRank(mapId))
            DownloadNextMapBundle(campaignId, *rank, 5.0f).Forget();
    }

    Engine::Task<> ZelvanAssetDeliveryService::DownloadNextMapBundle(int32_t campaignId, int32_t mapRank, float delay)
    {
        if (m_Campaigns == nullptr)
            co_return;
        int32_t nextCampaign = -1;
        int32_t nextRank = -1;
        for (const IAssetDeliveryCampaigns::Campaign& campaign : m_Campaigns->GetCampaigns())
        {
            if (campaign.Id == campaignId)
                continue;
            // Takes the first rank above mapRank in list order: with ranks 1, 3, 6 and mapRank 3
            // that is 6. It is the nearest higher rank only if MapRanks is in ascending order.
            const auto next = std::find_if(campaign.MapRanks.begin(), campaign.MapRanks.end(),
                                           [mapRank](int32_t rank) { return rank > mapRank; });
            if (next != campaign.MapRanks.end())
            {
                nextCampaign = campaign.Id;
                nextRank = *next;
                break;
            }
        }
        // Both values are set together, so -1 in both means that no campaign had a higher rank.
        if (nextCampaign < 0 && nextRank < 0)
            co_return;
        const std::weak_ptr<ZelvanAssetDeliveryService*> alive = m_Alive;
        // Cuts the delay to whole milliseconds before it is turned back into seconds: 5.0 becomes
        // 5000 and then 5.0 again, while fractions of a millisecond are lost.
        const int64_t milliseconds = static_cast<int64_t>(static_cast<double>(delay) * 1000.0);
        const Engine::Task<> wait = Engine::Delay(static_cast<double>(milliseconds) / 1000.0);
        co_await wait;
        if (alive.expired())
            co_return;
        // Uses the shared operation path, so it does not wait for a background run and its
        // failures go through the ResolveFail handler. The match includes lower ranks of that
        // campaign too, which picks up packs that were missed earlier. Null means they are already
        // there or on their way.
        const ZelvanAssetDeliveryOperationPtr operation =
            DownloadBundlesAsync([nextCampaign, nextRank](const ZelvanAssetDeliveryProvider& provider)
                                 { return provider.CampaignId == nextCampaign && provider.UnlockMapRank <= nextRank; },
                                 Engine::CancellationToken());
        if (!operation)
            co_return;
        const Engine::Task<> waiting = operation->WaitForCompletionAsync();
        co_await waiting;
    }
} // namespace Scripts::Runtime::AssetDelivery
