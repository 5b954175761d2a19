#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "engine/reflect/Describe.h"
#include "engine/runtime/SceneManager.h"
#include "framework/AssetDelivery/AndroidAssetDeliveryService.h"
#include "framework/AssetDelivery/DeliveryType.h"
#include "framework/Core/IService.h"
#include "framework/Localization/TextReference.h"
#include "framework/Settings/Guid.h"
#include "game/AssetDelivery/ZelvanAssetBundleRuntimeManifest.h"
#include "game/AssetDelivery/ZelvanAssetDeliveryOperation.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine
{
    class SceneObject;
} // namespace Engine

namespace Korvel::Framework::Core
{
    class IGameContext;
    class IConnectivityService;
} // namespace Korvel::Framework::Core

namespace Scripts::Runtime::Analytics
{
    class AnalyticsEvent;
    class IAnalyticsService;
} // namespace Scripts::Runtime::Analytics

namespace Scripts::Runtime::Boothstrap
{
    class INoInternetPrompter;
}

namespace Scripts::Runtime::AssetDelivery
{
    // The prompt texts (term references set on the installer).
    struct ZelvanAssetDeliveryTexts
    {
        using TextReference = Korvel::Framework::Core::Localization::TextReference;
        TextReference Caption;
        TextReference NetworkError;
        TextReference AccessDeniedError;
        TextReference UnavailableError;
        TextReference InsufficientStorageError;
        TextReference AppNotOwnedError;
        TextReference GenericError;
        TextReference FatalError;
        TextReference RetryingMessage;
    };

    // A remote bundle source that could not be reached (the bundle loads fail with it).
    class RemoteProviderException : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // Where the assets come from on this platform.
    class IAssetDeliveryPlatformAdapter
    {
    public:
        virtual ~IAssetDeliveryPlatformAdapter() = default;
        // Assets straight from the project, no packs.
        virtual bool UseAssetDatabase() const = 0;
        // True: the failure is handled and the set-up goes on.
        virtual bool HandleManifestLoadFailure(std::exception_ptr exception) = 0;
    };

    // The device's: packs, and a manifest that must load.
    class RuntimeAssetDeliveryAdapter final : public IAssetDeliveryPlatformAdapter
    {
    public:
        bool UseAssetDatabase() const override { return false; }
        bool HandleManifestLoadFailure(std::exception_ptr) override { return false; }
    };

    // The campaigns as the delivery needs them. Implemented above, registered in the
    // context's locator.
    class IAssetDeliveryCampaigns : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IAssetDeliveryCampaigns, Korvel::Framework::Core::IService);

        struct Campaign
        {
            int32_t Id = 0;
            // Unlocked, completed or finished.
            bool Unlocked = false;
            // The highest rank among the maps the map service reports playable; -1 for none.
            int32_t HighestPlayableMapRank = -1;
            // The ranks of the campaign's maps, in settings order.
            std::vector<int32_t> MapRanks;
        };

        // In order.
        virtual std::vector<Campaign> GetCampaigns() const = 0;
        // The campaign's id; nothing when no campaign settings record has the GUID.
        virtual std::optional<int32_t> FindCampaignId(const Korvel::Framework::Settings::Guid& settingsId) const = 0;
        // The map's rank; nothing when the maps settings do not know the id.
        virtual std::optional<int32_t> FindMapRank(int32_t mapId) const = 0;
    };

    class IZelvanAssetDeliveryService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IZelvanAssetDeliveryService, Korvel::Framework::Core::IService);

        // Whether the referenced asset's pack is on the device.
        virtual bool IsAssetDownloaded(const Engine::AssetRef& assetReference) const = 0;
        // Whether a cinematic's video can be played now: a local asset always; otherwise a
        // video whose pack is on the device.
        virtual bool IsCinematicReady(const Engine::AssetRef& videoClip, bool isLocalAsset) const = 0;
    };

    namespace Detail
    {
        // Made before the framework's service, which is handed the handler.
        struct ErrorHandlerHolder
        {
            std::unique_ptr<Korvel::Framework::AssetDelivery::IAssetDeliveryErrorHandler> Handler;
        };
    } // namespace Detail

    // The game's entry point to content in store-delivered packs: a provider per runtime pack
    // of the bundle manifest, shared download operations (plain and loading an asset), prompts
    // for failed critical packs, analytics of every pack attempt, and the background download
    // of map content that the hub's download bar shows. Main thread only.
    class ZelvanAssetDeliveryService final : private Detail::ErrorHandlerHolder,
                                             public Korvel::Framework::AssetDelivery::AndroidAssetDeliveryService,
                                             public IZelvanAssetDeliveryService
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanAssetDeliveryService, IZelvanAssetDeliveryService);

        class ErrorHandler;

        using PackMap = Korvel::Framework::AssetDelivery::PackMap;
        using CoreServicePtr = std::shared_ptr<Korvel::Framework::AssetDelivery::IAssetDeliveryCoreService>;
        using ProgressCallback = std::function<void(const ZelvanAssetDeliveryOperation&)>;
        using Match = std::function<bool(const ZelvanAssetDeliveryProvider&)>;
        template <typename R> using OperationOf = std::shared_ptr<ZelvanAssetDeliveryOperationOf<R>>;

        static constexpr float MAX_DOWNLOAD_TIME_WITHOUT_PROGRESS = 30.0f;
        static constexpr int32_t TRANSIENT_PACK_UNAVAILABLE_RETRIES = 2;
        static constexpr float TRANSIENT_PACK_UNAVAILABLE_RETRY_DELAY = 1.0f;
        // The stall limit of operations, in seconds of unscaled time.
        static constexpr float OperationTimeout = 30.0f;

        // std::invalid_argument naming "platformAdapter" or "noInternetCommand" when missing.
        ZelvanAssetDeliveryService(const PackMap& packs, CoreServicePtr coreService, ZelvanAssetDeliveryTexts texts,
                                   Boothstrap::INoInternetPrompter* noInternetCommand,
                                   std::shared_ptr<IAssetDeliveryPlatformAdapter> platformAdapter);
        // std::invalid_argument naming "platformAdapter" or "errorHandler" when missing.
        ZelvanAssetDeliveryService(const PackMap& packs, CoreServicePtr coreService,
                                   std::shared_ptr<IAssetDeliveryPlatformAdapter> platformAdapter,
                                   std::unique_ptr<ErrorHandler> errorHandler);
        ~ZelvanAssetDeliveryService() override;

        // Takes analytics, connectivity and campaigns from the context's locator, installs the
        // load-error handler, reads the bundle manifest and makes the providers.
        Engine::Task<> SetupAsync(Korvel::Framework::Core::IGameContext& gameContext);

        // The operation for the packs the predicate accepts and what they need; null when
        // nothing is left to fetch. Shared while the same packs download.
        ZelvanAssetDeliveryOperationPtr DownloadBundlesAsync(const Match& match,
                                                             Engine::CancellationToken cancellationToken);
        // As above, waiting for the operation; it ends normally whatever the outcome.
        Engine::Task<> DownloadBundlesAsync(Match match, ProgressCallback progressCallback,
                                            Engine::CancellationToken cancellationToken);
        // Follows the progress until the operation completes; a cancelled token ends it at
        // once, canceled.
        static Engine::Task<> WaitForCompletionAsync(ZelvanAssetDeliveryOperationPtr operation,
                                                     ProgressCallback progressCallback,
                                                     Engine::CancellationToken cancellationToken);

        // Loads the referenced asset once its packs are down; null for a reference that is
        // missing, names nothing, or whose asset no pack lists.
        OperationOf<std::shared_ptr<Engine::Object>> TryLoadAssetAsync(const Engine::AssetRef& assetReference,
                                                                       Engine::CancellationToken cancellationToken);
        OperationOf<std::shared_ptr<Engine::SceneObject>> TryInstantiateAssetAsync(
            const Engine::AssetRef& assetReference, Engine::CancellationToken cancellationToken);
        // A copy of the loaded template, kept across scene loads; null unless it succeeds.
        Engine::Task<Engine::SceneObject*> TryInstantiateAssetAsync(const Engine::AssetRef& assetReference,
                                                                    ProgressCallback progressCallback,
                                                                    Engine::CancellationToken cancellationToken);
        OperationOf<Engine::Scene*> TryLoadSceneAsync(const Engine::AssetRef& sceneReference,
                                                      Engine::LoadSceneMode loadMode,
                                                      Engine::CancellationToken cancellationToken);

        bool IsAssetDownloaded(const Engine::AssetRef& assetReference) const override;
        bool IsCinematicReady(const Engine::AssetRef& videoClip, bool isLocalAsset) const override;

        // Bundle locations are rewritten once per id.
        std::string AddressablesTransformFunc(const Engine::ResourceLocation& location) override;

        void Dispose();

        const ZelvanAssetDeliveryProviders& Providers() const { return m_CachedProviders; }
        const std::map<std::string, ZelvanAssetDeliveryOperationPtr>& ActiveOperations() const
        {
            return m_ActiveOperations;
        }
        ErrorHandler& GetErrorHandler() const;
        // Background downloads given up for stalling.
        std::set<int32_t>& TimedOutProviderIds() { return m_TimedOutProviderIds; }

        // --- the background download of map content ---

        void StartDownloadMapBundles();
        Engine::Task<> DownloadUnlockedMapBundlesAsync();
        // After a map is entered: the next map's packs, `delay` seconds of game time later.
        void HandleMapEnter(int32_t campaignId, int32_t mapId);
        Engine::Task<> DownloadNextMapBundle(int32_t campaignId, int32_t mapRank, float delay);
        // One pack after another; runs wait for each other, and show no prompts.
        Engine::Task<> DownloadBundlesAsync(ZelvanAssetDeliveryProviders providers);
        // A background run is active: it starts with the ids about to be fetched, reports each
        // provider's progress (0 when its download begins, 1 when it ends) and finishes
        // however it ends.
        bool IsLoading() const { return m_IsLoading; }
        Engine::Event<const std::vector<int32_t>&>& LoadingStarted() { return m_LoadingStarted; }
        Engine::Event<int32_t, float>& LoadingProgressChanged() { return m_LoadingProgressChanged; }
        Engine::Event<>& LoadingFinished() { return m_LoadingFinished; }
        // Ends the background run after its current pack and stops every provider's loading.
        void CancelDownloads();

        // Sent as "bundle_download_start" and "bundle_download_end".
        void TrackBundleDownloadStart(const std::string& uid, const ZelvanAssetDeliveryProvider& provider);
        void TrackBundleDownloadEnd(const std::string& uid, const ZelvanAssetDeliveryProvider& provider, bool success,
                                    ZelvanAssetDeliveryErrorCode errorCode, uint64_t bytesDownloaded,
                                    double downloadTimeMs, int32_t attempts);

        // The providers in order; campaign 1 for a blank unlock campaign.
        void CacheProviders(std::vector<ZelvanRuntimeAssetPack>& assetPacks);
        ZelvanAssetDeliveryProviders FilterProviders(const Match& match) const;
        void CollectDependentProvidersToDownload(ZelvanAssetDeliveryProviders& providers) const;

    private:
        void CollectProvidersToDownload(const ZelvanAssetDeliveryProviderPtr& provider,
                                        ZelvanAssetDeliveryProviders& providersToDownload,
                                        std::set<const ZelvanAssetDeliveryProvider*>& processedProviders) const;
        void RegisterAndStartOperation(const ZelvanAssetDeliveryOperationPtr& operation);
        template <typename R>
        OperationOf<R> GetOrStartAssetDeliveryOperation(
            const Engine::AssetRef& assetReference,
            typename ZelvanAssetDeliveryOperationOf<R>::ProcessReference execute,
            Engine::CancellationToken cancellationToken);
        ZelvanAssetDeliveryProviderPtr ProviderOfAsset(const Engine::AssetRef& assetReference) const;
        Engine::Task<> DownloadBundle(ZelvanAssetDeliveryProviderPtr provider);
        void HandleProgressChange(Korvel::Framework::AssetDelivery::AssetDeliveryGameBundleAssetProvider* sender,
                                  Korvel::Framework::AssetDelivery::AssetDeliveryRequestPtr request);
        void FlushBackgroundDownloadsAsShutdown();
        void SendAnalytics(Analytics::AnalyticsEvent& analyticsEvent);

        struct BackgroundDownload
        {
            std::string Uid;
            double Start = 0;
            ZelvanAssetDeliveryProviderPtr Provider;
        };

        ZelvanAssetDeliveryProviders m_CachedProviders;
        std::map<std::string, std::string> m_CachedPaths;
        std::map<std::string, ZelvanAssetDeliveryOperationPtr> m_ActiveOperations;
        std::vector<ZelvanAssetDeliveryOperationPtr> m_CompletedOperations;
        std::set<int32_t> m_TimedOutProviderIds;
        std::map<int32_t, BackgroundDownload> m_BackgroundDownloads;
        double m_LastTimeSinceProgressChange = -1;
        Korvel::Framework::Core::IGameContext* m_GameContext = nullptr;
        Analytics::IAnalyticsService* m_Analytics = nullptr;
        Korvel::Framework::Core::IConnectivityService* m_Connectivity = nullptr;
        IAssetDeliveryCampaigns* m_Campaigns = nullptr;
        std::shared_ptr<ZelvanAssetBundleRuntimeManifest> m_AssetBundleManifest;
        std::shared_ptr<IAssetDeliveryPlatformAdapter> m_PlatformAdapter;
        bool m_Cancel = false;
        bool m_IsLoading = false;
        Engine::Event<const std::vector<int32_t>&> m_LoadingStarted;
        Engine::Event<int32_t, float> m_LoadingProgressChanged;
        Engine::Event<> m_LoadingFinished;
        // Expires with the service, for the runs still going.
        std::shared_ptr<ZelvanAssetDeliveryService*> m_Alive;
    };

    // The prompts of failed critical packs and of bundles that fail to open, on the
    // no-internet command; every prompt has an instigator that removes it.
    class ZelvanAssetDeliveryService::ErrorHandler final
        : public Korvel::Framework::AssetDelivery::IAssetDeliveryErrorHandler
    {
    public:
        static constexpr int32_t PromptPriority = 100;
        using RetryCallback = std::function<void()>;

        // std::invalid_argument naming "noInternetCommand" when missing.
        ErrorHandler(ZelvanAssetDeliveryTexts texts, Boothstrap::INoInternetPrompter* noInternetCommand);
        ~ErrorHandler() override;

        // std::invalid_argument naming "owner" when missing.
        void SetOwner(ZelvanAssetDeliveryService* owner);
        void Dispose();

        void RegisterToResourceManager();
        void UnregisterFromResourceManager();

        void DownloadFailed(Korvel::Framework::AssetDelivery::AssetPackInfoPtr request) override;
        // NoError removes the instigator's prompt; otherwise a prompt with the code's text,
        // and the retry where one can help.
        void ShowError(const void* instigator, ZelvanAssetDeliveryErrorCode errorCode, RetryCallback retryCallback);
        // The retry downloads the pack again and removes the prompt.
        void ShowErrorWithRetry(const void* instigator, ZelvanAssetDeliveryErrorCode errorCode,
                                Korvel::Framework::AssetDelivery::IAssetPackSettingsId& assetSettingsId);
        // Called by the catalogue, possibly off the main thread.
        void HandleLoadError(const Engine::AssetOpBase& handle, const std::exception& exception);

        bool LoadErrorShown() const { return m_LoadErrorShown->load(); }
        const void* LoadErrorInstigator() const { return m_LoadErrorInstigator.get(); }

        static bool IsHandledByActiveOperation(
            const std::string& message, const std::map<std::string, ZelvanAssetDeliveryOperationPtr>& operations);
        static ZelvanAssetDeliveryProviderPtr FindProviderByBundle(const std::string& message,
                                                                   const ZelvanAssetDeliveryProviders& providers);
        static ZelvanAssetDeliveryErrorCode ClassifyLoadError(const std::exception& exception);
        static bool IsBundleArchiveFailure(const std::exception& exception, std::string& message);

        // On the main thread.
        void ProcessLoadError(const std::string& message, const std::exception_ptr& exception,
                              ZelvanAssetDeliveryErrorCode classified);

    private:
        void HandlePackDownloadFailed(const Korvel::Framework::AssetDelivery::AssetPackInfoPtr& request);

        ZelvanAssetDeliveryService* m_Owner = nullptr;
        ZelvanAssetDeliveryTexts m_Texts;
        Boothstrap::INoInternetPrompter* m_NoInternetCommand;
        // Shared with load errors still on their way to the main thread.
        std::shared_ptr<std::atomic<bool>> m_LoadErrorShown = std::make_shared<std::atomic<bool>>(false);
        std::shared_ptr<int> m_LoadErrorInstigator = std::make_shared<int>(0);
        std::optional<Engine::Catalog::LoadExceptionHandler> m_PreviousLoadErrorHandler;
        Engine::Catalog* m_Catalog = nullptr;
        // Expires with the handler, for posts to the main thread.
        std::shared_ptr<ErrorHandler*> m_Alive = std::make_shared<ErrorHandler*>(this);
    };
} // namespace Scripts::Runtime::AssetDelivery

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::AssetDelivery::ZelvanAssetDeliveryTexts>()
{
    using T = Scripts::Runtime::AssetDelivery::ZelvanAssetDeliveryTexts;
    return Record<T>("ZelvanAssetDeliveryTexts")
        .Field("Caption", &T::Caption)
        .Field("NetworkError", &T::NetworkError)
        .Field("AccessDeniedError", &T::AccessDeniedError)
        .Field("UnavailableError", &T::UnavailableError)
        .Field("InsufficientStorageError", &T::InsufficientStorageError)
        .Field("AppNotOwnedError", &T::AppNotOwnedError)
        .Field("GenericError", &T::GenericError)
        .Field("FatalError", &T::FatalError)
        .Field("RetryingMessage", &T::RetryingMessage);
}
