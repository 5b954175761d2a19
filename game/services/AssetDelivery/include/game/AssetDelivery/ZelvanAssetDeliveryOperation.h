#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "framework/AssetDelivery/AssetDeliveryGameBundleAssetProvider.h"
#include "framework/AssetDelivery/DeliveryType.h"
#include "game/AssetDelivery/ZelvanRuntimeAssetPack.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Scripts::Runtime::AssetDelivery
{
    using Korvel::Framework::AssetDelivery::AssetBundleDownloadPolicy;
    using Korvel::Framework::AssetDelivery::DeliveryType;

    // 0 to 17 are the framework's codes, so a request's error converts by value.
    enum class ZelvanAssetDeliveryErrorCode : uint8_t
    {
        NoError = 0,
        AppUnavailable = 1,
        BundleUnavailable = 2,
        NetworkError = 3,
        AccessDenied = 4,
        InsufficientStorage = 7,
        AssetBundleLoadingError = 8,
        InternalError = 10,
        PlayStoreNotFound = 11,
        NetworkUnrestricted = 12,
        AppNotOwned = 13,
        InvalidRequest = 14,
        PackUnavailable = 15,
        ApiNotAvailable = 16,
        DownloadNotFound = 17,
        Timeout = 100,
        Cancelled = 101,
        Shutdown = 102,
    };

    // The name; an unnamed value as its decimal number.
    std::string ToString(ZelvanAssetDeliveryErrorCode code);
    ZelvanAssetDeliveryErrorCode FromFrameworkCode(Korvel::Framework::AssetDelivery::AssetDeliveryErrorCode code);

    // Complete from Success on; startable below BundleDownloading.
    enum class ZelvanAssetDeliveryOperationStatus : uint8_t
    {
        NotStarted = 0,
        Restarting = 1,
        BundleDownloading = 2,
        AssetLoading = 3,
        Success = 4,
        Failed = 5,
        Cancelled = 6,
    };

    enum class ZelvanAssetDeliveryFailResolution : uint8_t
    {
        IgnoreFail = 0,
        RestartOperation = 1,
        ThrowException = 2,
    };

    // One runtime asset pack of the bundle manifest, as the game downloads it.
    class ZelvanAssetDeliveryProvider final
        : public Korvel::Framework::AssetDelivery::AssetDeliveryGameBundleAssetProvider
    {
    public:
        ZelvanAssetDeliveryProvider(int32_t id, int32_t campaignId, ZelvanRuntimeAssetPack& assetPack,
                                    Korvel::Framework::AssetDelivery::IAssetDeliveryService& deliveryService);

        // The position in the service's list.
        int32_t Id = 0;
        int32_t CampaignId = 1;
        int32_t UnlockMapRank = 0;
        ::Korvel::Framework::AssetDelivery::DeliveryType DeliveryType =
            ::Korvel::Framework::AssetDelivery::DeliveryType::None;
        AssetBundleDownloadPolicy DownloadPolicy = AssetBundleDownloadPolicy::Critical;
        uint64_t TotalSize = 0;
        std::set<std::string> BundleNames;

        bool IsCritical() const;
        // The pack's name; empty without a pack.
        std::string PackName() const;
        // The request's while loading, else 1 when ready and 0 when not.
        float Progress() const;
        ZelvanRuntimeAssetPack* Pack() const;
        // The bytes of the current request; 0 without one.
        uint64_t BytesDownloaded() const;
    };

    using ZelvanAssetDeliveryProviderPtr = std::shared_ptr<ZelvanAssetDeliveryProvider>;
    using ZelvanAssetDeliveryProviders = std::vector<ZelvanAssetDeliveryProviderPtr>;

    namespace ZelvanAssetDeliveryProviderExtension
    {
        ZelvanAssetDeliveryProviderPtr FindByAssetPack(const ZelvanAssetDeliveryProviders* providers,
                                                       const std::string& assetPackName);
        ZelvanAssetDeliveryProviderPtr FindByAsset(const ZelvanAssetDeliveryProviders* providers,
                                                   const std::string& assetGuid);
    } // namespace ZelvanAssetDeliveryProviderExtension

    // One pack download attempt.
    struct ZelvanBundleDownloadInfo
    {
        std::string Uid;
        ZelvanAssetDeliveryProviderPtr Provider;
        bool Success = false;
        ZelvanAssetDeliveryErrorCode ErrorCode = ZelvanAssetDeliveryErrorCode::NoError;
        uint64_t BytesDownloaded = 0;
        double DownloadTimeMs = 0;
        int32_t AttemptCount = 0;
    };

    // The owner's answer to a failed pack; only the first answer counts.
    class ZelvanAssetDeliveryFailResolver
    {
    public:
        using Callback = std::function<void(ZelvanAssetDeliveryFailResolution)>;

        ZelvanAssetDeliveryFailResolver(ZelvanAssetDeliveryProviderPtr provider, ZelvanAssetDeliveryErrorCode errorCode,
                                        Callback callback)
            : Provider(std::move(provider)), ErrorCode(errorCode), m_Callback(std::move(callback))
        {
        }

        ZelvanAssetDeliveryProviderPtr Provider;
        ZelvanAssetDeliveryErrorCode ErrorCode;

        void IgnoreFail() { Answer(ZelvanAssetDeliveryFailResolution::IgnoreFail); }
        void RestartOperation() { Answer(ZelvanAssetDeliveryFailResolution::RestartOperation); }
        void ThrowException() { Answer(ZelvanAssetDeliveryFailResolution::ThrowException); }

    private:
        void Answer(ZelvanAssetDeliveryFailResolution resolution)
        {
            Callback callback = std::exchange(m_Callback, nullptr);
            if (callback)
                callback(resolution);
        }

        Callback m_Callback;
    };

    // "<message>, assetPack=<pack>, errorCode=<code name>".
    class ZelvanAssetDeliveryException : public std::runtime_error
    {
    public:
        ZelvanAssetDeliveryException(const std::string& message,
                                     Korvel::Framework::AssetDelivery::IAssetPackSettingsId* assetPackSettingsId,
                                     ZelvanAssetDeliveryErrorCode errorCode);

        // Null when the settings were not a game pack.
        const ZelvanRuntimeAssetPack* AssetPack() const { return m_AssetPack; }
        ZelvanAssetDeliveryErrorCode ErrorCode() const { return m_ErrorCode; }

    private:
        const ZelvanRuntimeAssetPack* m_AssetPack;
        ZelvanAssetDeliveryErrorCode m_ErrorCode;
    };

    // Downloads its packs one after another with a stall limit, retries a pack the store
    // briefly reports unavailable, and asks its owner how to go on after a failed one.
    // Hold it by a shared pointer: a run keeps it alive. Main thread only.
    class ZelvanAssetDeliveryOperation : public std::enable_shared_from_this<ZelvanAssetDeliveryOperation>
    {
    public:
        using Status = ZelvanAssetDeliveryOperationStatus;
        using OperationEvent = Engine::Event<ZelvanAssetDeliveryOperation&>;
        using AttemptEvent = Engine::Event<const ZelvanBundleDownloadInfo&>;

        static constexpr int32_t TRANSIENT_PACK_UNAVAILABLE_RETRIES = 2;
        static constexpr float TRANSIENT_PACK_UNAVAILABLE_RETRY_DELAY = 1.0f;

        ZelvanAssetDeliveryOperation(std::string key, ZelvanAssetDeliveryProviders providersToDownload, float timeout,
                                     Engine::CancellationToken cancellationToken);
        virtual ~ZelvanAssetDeliveryOperation() = default;
        ZelvanAssetDeliveryOperation(const ZelvanAssetDeliveryOperation&) = delete;
        ZelvanAssetDeliveryOperation& operator=(const ZelvanAssetDeliveryOperation&) = delete;

        const std::string& Key() const { return m_Key; }
        uint64_t TotalSize = 0;
        float Progress() const { return m_Progress; }
        ZelvanAssetDeliveryOperationStatus GetStatus() const { return m_Status; }
        // Set when the status became Failed (may stay null).
        const std::exception_ptr& Exception() const { return m_Exception; }
        const ZelvanAssetDeliveryProviders& ProvidersToDownload() const { return m_ProvidersToDownload; }

        bool IsComplete() const { return m_Status >= Status::Success; }
        bool IsSucceeded() const { return m_Status == Status::Success; }
        bool IsFailed() const { return m_Status == Status::Failed; }
        bool IsCancelled() const { return m_Status == Status::Cancelled; }

        OperationEvent ProgressChanged;
        OperationEvent StatusChanged;
        OperationEvent Completed;
        OperationEvent Succeeded;
        OperationEvent Failed;
        OperationEvent Cancelled;
        Engine::Event<ZelvanAssetDeliveryFailResolver&> ResolveFail;
        AttemptEvent BundleDownloadStarted;
        AttemptEvent BundleDownloadEnded;

        // Only while NotStarted or Restarting: progress back to 0, then a new run.
        void StartOperation();
        void Cancel();
        Engine::CancellationToken GetCancellationToken() const { return m_CancellationToken; }

        // Clamped to 0..1; stored and raised only for a change above 0.00001.
        void SetProgress(float progress);
        // The mean of the providers' progress; 0 without providers.
        void UpdateProgress();
        void SetStatus(ZelvanAssetDeliveryOperationStatus status, std::exception_ptr exception = nullptr);

        Engine::Task<ZelvanAssetDeliveryFailResolution> TryResolveFail(ZelvanAssetDeliveryProviderPtr provider,
                                                                       ZelvanAssetDeliveryErrorCode errorCode,
                                                                       Engine::CancellationToken cancellationToken);
        // Ends once the operation is complete; a cancelled token ends it at once, canceled.
        Engine::Task<> WaitForCompletionAsync(Engine::CancellationToken cancellationToken = {});
        // The message names a bundle of one of the providers (case-sensitive).
        bool TouchesBundle(const std::string& message) const;

        // Ends open attempts as Shutdown, drops the handlers, then cancels: nobody hears of it.
        virtual void Dispose();
        bool IsDisposed() const { return m_Disposed; }

    protected:
        virtual void OnDispose() {}
        virtual void OnStartOperation();
        Engine::Task<> DownloadBundlesAsync(Engine::CancellationToken cancellationToken);
        // A run that ended with an error: Cancelled for a cancellation, otherwise Failed with it.
        void EndRunWith(const std::exception_ptr& error);

    private:
        static Engine::Task<> ExecuteOperationAsync(std::shared_ptr<ZelvanAssetDeliveryOperation> self,
                                                    Engine::CancellationToken cancellationToken);
        void BeginAttempt(const ZelvanAssetDeliveryProviderPtr& provider);
        double ElapsedMs(const ZelvanAssetDeliveryProvider& provider) const;
        void EndAttempt(const ZelvanAssetDeliveryProviderPtr& provider, bool success,
                        ZelvanAssetDeliveryErrorCode errorCode, uint64_t bytesDownloaded, double downloadTimeMs);
        void FlushPendingEnds();

        std::string m_Key;
        float m_Progress = 0;
        ZelvanAssetDeliveryOperationStatus m_Status = Status::NotStarted;
        std::exception_ptr m_Exception;
        float m_Timeout;
        Engine::CancellationTokenSource m_CancellationTokenSource;
        Engine::CancellationToken m_CancellationToken;
        ZelvanAssetDeliveryProviders m_ProvidersToDownload;
        bool m_Disposed = false;
        std::map<int32_t, int32_t> m_BundleAttempts;
        std::map<int32_t, std::string> m_BundleUids;
        std::map<int32_t, double> m_BundleStartTimes;
        std::set<int32_t> m_OpenBundles;
    };

    using ZelvanAssetDeliveryOperationPtr = std::shared_ptr<ZelvanAssetDeliveryOperation>;

    // A load the typed operation runs after its downloads: done, failed, its result, its
    // error and how to give it back. Invalid when empty.
    template <typename R> struct ZelvanLoadHandle
    {
        std::function<bool()> IsDone;
        std::function<bool()> Failed;
        std::function<R()> Result;
        std::function<std::string()> Error;
        std::function<void()> Release;

        bool IsValid() const { return static_cast<bool>(IsDone); }
    };

    // The download operation with a result: once the packs are down it runs the load and
    // keeps what it made. A failed load of a critical pack goes to the fail resolution;
    // otherwise it is reported and the operation fails at once.
    template <typename R> class ZelvanAssetDeliveryOperationOf final : public ZelvanAssetDeliveryOperation
    {
    public:
        using ProcessReference = std::function<ZelvanLoadHandle<R>(const Engine::AssetRef&)>;

        ZelvanAssetDeliveryOperationOf(std::string key, Engine::AssetRef assetReference,
                                       ZelvanAssetDeliveryProviders providersToDownload,
                                       ProcessReference processReference, float timeout,
                                       Engine::CancellationToken cancellationToken)
            : ZelvanAssetDeliveryOperation(std::move(key), std::move(providersToDownload), timeout,
                                           std::move(cancellationToken)),
              m_AssetReference(std::move(assetReference)), m_ProcessReference(std::move(processReference))
        {
        }

        R Result{};

        // The current run's task; after a restart, the new run's.
        const Engine::Task<R>& GetAwaiter() const { return m_Task; }

    protected:
        void OnStartOperation() override
        {
            m_Task = ExecuteOperationAsync(std::static_pointer_cast<ZelvanAssetDeliveryOperationOf>(shared_from_this()),
                                           GetCancellationToken());
        }

        void OnDispose() override
        {
            if (m_Handle.IsValid() && m_Handle.Release)
                m_Handle.Release();
            Result = R{};
            m_AssetReference = Engine::AssetRef();
            m_ProcessReference = nullptr;
            m_Task = Engine::Task<R>();
            m_Handle = ZelvanLoadHandle<R>();
            ZelvanAssetDeliveryOperation::OnDispose();
        }

    private:
        static Engine::Task<R> ExecuteOperationAsync(std::shared_ptr<ZelvanAssetDeliveryOperationOf> self,
                                                     Engine::CancellationToken cancellationToken);

        Engine::AssetRef m_AssetReference;
        ProcessReference m_ProcessReference;
        Engine::Task<R> m_Task;
        ZelvanLoadHandle<R> m_Handle;
    };

    namespace Detail
    {
        void ReportNonCriticalLoadFailure(const std::string& runtimeKey, const std::string& error);
        Engine::Task<> NextFrame();
    } // namespace Detail

    template <typename R>
    Engine::Task<R> ZelvanAssetDeliveryOperationOf<R>::ExecuteOperationAsync(
        std::shared_ptr<ZelvanAssetDeliveryOperationOf> self, Engine::CancellationToken cancellationToken)
    {
        std::exception_ptr failure;
        try
        {
            co_await self->DownloadBundlesAsync(cancellationToken);
            if (self->GetStatus() == Status::Restarting)
            {
                self->StartOperation();
                co_return self->Result;
            }
            cancellationToken.ThrowIfCancellationRequested();
            self->SetStatus(Status::AssetLoading);
            if (self->m_ProcessReference)
                self->m_Handle = self->m_ProcessReference(self->m_AssetReference);
            while (self->m_Handle.IsValid() && !self->m_Handle.IsDone())
            {
                cancellationToken.ThrowIfCancellationRequested();
                self->UpdateProgress();
                co_await Detail::NextFrame();
            }
            if (self->m_Handle.IsValid() && !self->m_Handle.Failed())
            {
                self->Result = self->m_Handle.Result();
                self->SetProgress(1);
                self->SetStatus(Status::Success);
                co_return self->Result;
            }
            std::string error;
            if (self->m_Handle.IsValid())
            {
                error = self->m_Handle.Error ? self->m_Handle.Error() : std::string();
                if (self->m_Handle.Release)
                    self->m_Handle.Release();
            }
            self->m_Handle = ZelvanLoadHandle<R>();
            ZelvanAssetDeliveryProviderPtr critical;
            for (const ZelvanAssetDeliveryProviderPtr& provider : self->ProvidersToDownload())
                if (provider->IsCritical())
                {
                    critical = provider;
                    break;
                }
            if (!critical)
            {
                Detail::ReportNonCriticalLoadFailure(self->m_AssetReference.Key(), error);
                self->SetProgress(1);
                self->SetStatus(Status::Failed);
                co_return self->Result;
            }
            const ZelvanAssetDeliveryFailResolution resolution = co_await self->TryResolveFail(
                critical, ZelvanAssetDeliveryErrorCode::AssetBundleLoadingError, cancellationToken);
            if (resolution != ZelvanAssetDeliveryFailResolution::RestartOperation)
            {
                self->SetStatus(Status::Failed,
                                error.empty() ? nullptr : std::make_exception_ptr(std::runtime_error(error)));
                co_return self->Result;
            }
            self->SetStatus(Status::Restarting);
            self->StartOperation();
            co_return self->Result;
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        self->EndRunWith(failure);
        co_return self->Result;
    }
} // namespace Scripts::Runtime::AssetDelivery
