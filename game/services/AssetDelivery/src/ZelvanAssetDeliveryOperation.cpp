/*
 * Downloads a list of asset packs one after another and reports the run through a status, a mean
 * progress and events. StartOperation launches ExecuteOperationAsync without awaiting it; that
 * awaits DownloadBundlesAsync and turns its end into Success, Cancelled, Failed or a fresh run. A
 * pack that fails is put to the ResolveFail listeners, whose answer decides between restarting,
 * throwing and going on. The loop polls the providers once a frame for readiness and bytes. An
 * operation must be owned by a shared_ptr, since runs and waiters take shared or weak pointers
 * from it.
 */
#include "game/AssetDelivery/ZelvanAssetDeliveryOperation.h"

#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceled.h"
#include "engine/platform/CrashReporter.h"
#include "engine/runtime/Time.h"
#include "framework/Settings/Guid.h"

#include <algorithm>
#include <cmath>

namespace Scripts::Runtime::AssetDelivery
{
    using Korvel::Framework::AssetDelivery::AssetDeliveryErrorCode;
    using Korvel::Framework::AssetDelivery::IAssetPackSettingsId;

    std::string ToString(ZelvanAssetDeliveryErrorCode code)
    {
        switch (code)
        {
        case ZelvanAssetDeliveryErrorCode::NoError:
            return "NoError";
        case ZelvanAssetDeliveryErrorCode::AppUnavailable:
            return "AppUnavailable";
        case ZelvanAssetDeliveryErrorCode::BundleUnavailable:
            return "BundleUnavailable";
        case ZelvanAssetDeliveryErrorCode::NetworkError:
            return "NetworkError";
        case ZelvanAssetDeliveryErrorCode::AccessDenied:
            return "AccessDenied";
        case ZelvanAssetDeliveryErrorCode::InsufficientStorage:
            return "InsufficientStorage";
        case ZelvanAssetDeliveryErrorCode::AssetBundleLoadingError:
            return "AssetBundleLoadingError";
        case ZelvanAssetDeliveryErrorCode::InternalError:
            return "InternalError";
        case ZelvanAssetDeliveryErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
        case ZelvanAssetDeliveryErrorCode::NetworkUnrestricted:
            return "NetworkUnrestricted";
        case ZelvanAssetDeliveryErrorCode::AppNotOwned:
            return "AppNotOwned";
        case ZelvanAssetDeliveryErrorCode::InvalidRequest:
            return "InvalidRequest";
        case ZelvanAssetDeliveryErrorCode::PackUnavailable:
            return "PackUnavailable";
        case ZelvanAssetDeliveryErrorCode::ApiNotAvailable:
            return "ApiNotAvailable";
        case ZelvanAssetDeliveryErrorCode::DownloadNotFound:
            return "DownloadNotFound";
        case ZelvanAssetDeliveryErrorCode::Timeout:
            return "Timeout";
        case ZelvanAssetDeliveryErrorCode::Cancelled:
            return "Cancelled";
        case ZelvanAssetDeliveryErrorCode::Shutdown:
            return "Shutdown";
        }
        // FromFrameworkCode can yield a value that has no enumerator here; it comes out as its
        // number, so an unnamed 77 gives "77".
        return std::to_string(static_cast<int>(code));
    }

    // Converts by number, not by name, so the framework's codes and the game's must keep the same
    // values for the same meaning.
    ZelvanAssetDeliveryErrorCode FromFrameworkCode(AssetDeliveryErrorCode code)
    {
        return static_cast<ZelvanAssetDeliveryErrorCode>(static_cast<uint8_t>(code));
    }

    // Copies the pack's settings and bundle names at construction. The pack's bundles must be
    // linked by then, or BundleNames stays empty and no load error can be matched to this
    // provider.
    ZelvanAssetDeliveryProvider::ZelvanAssetDeliveryProvider(
        int32_t id, int32_t campaignId, ZelvanRuntimeAssetPack& assetPack,
        Korvel::Framework::AssetDelivery::IAssetDeliveryService& deliveryService)
        : AssetDeliveryGameBundleAssetProvider(assetPack, deliveryService), Id(id), CampaignId(campaignId),
          UnlockMapRank(assetPack.UnlockMapRank), DeliveryType(assetPack.Type), DownloadPolicy(assetPack.Policy),
          TotalSize(assetPack.TotalSize)
    {
        for (const auto& bundle : assetPack.Bundles())
            BundleNames.insert(bundle.Name);
    }

    // Both conditions count: a pack with the default settings, Type None and Policy Critical, is
    // not critical.
    bool ZelvanAssetDeliveryProvider::IsCritical() const
    {
        return DeliveryType != ::Korvel::Framework::AssetDelivery::DeliveryType::None &&
               DownloadPolicy == AssetBundleDownloadPolicy::Critical;
    }

    // Null when the settings id is of another class than the game's own pack, so callers have to
    // check the result.
    ZelvanRuntimeAssetPack* ZelvanAssetDeliveryProvider::Pack() const
    {
        return dynamic_cast<ZelvanRuntimeAssetPack*>(&AssetSettingsID());
    }

    std::string ZelvanAssetDeliveryProvider::PackName() const
    {
        const ZelvanRuntimeAssetPack* pack = Pack();
        return pack != nullptr ? pack->Name : std::string();
    }

    // While loading, the request's own fraction, or 0 before there is a request. Otherwise it is
    // all or nothing, so a pack that failed counts as 0 again.
    float ZelvanAssetDeliveryProvider::Progress() const
    {
        if (IsLoading())
            return AssetDeliveryRequest() ? AssetDeliveryRequest()->Progress() : 0.0f;
        return IsReady() ? 1.0f : 0.0f;
    }

    // Drops back to 0 when there is no request, so the value may fall between two loads of the
    // same pack.
    uint64_t ZelvanAssetDeliveryProvider::BytesDownloaded() const
    {
        return AssetDeliveryRequest() ? AssetDeliveryRequest()->BytesDownloaded() : 0;
    }

    namespace ZelvanAssetDeliveryProviderExtension
    {
        ZelvanAssetDeliveryProviderPtr FindByAssetPack(const ZelvanAssetDeliveryProviders* providers,
                                                       const std::string& assetPackName)
        {
            if (providers == nullptr)
                return nullptr;
            // The first match in list order wins, and providers whose settings are not a game pack
            // are passed over.
            for (const ZelvanAssetDeliveryProviderPtr& provider : *providers)
                if (const ZelvanRuntimeAssetPack* pack = provider->Pack();
                    pack != nullptr && pack->Name == assetPackName)
                    return provider;
            return nullptr;
        }

        ZelvanAssetDeliveryProviderPtr FindByAsset(const ZelvanAssetDeliveryProviders* providers,
                                                   const std::string& assetGuid)
        {
            if (providers == nullptr)
                return nullptr;
            // Searches the bundles of each pack in turn, so the cost grows with the whole
            // manifest's content for a GUID that is not found.
            for (const ZelvanAssetDeliveryProviderPtr& provider : *providers)
                if (const ZelvanRuntimeAssetPack* pack = provider->Pack();
                    pack != nullptr && pack->ContainsAsset(assetGuid))
                    return provider;
            return nullptr;
        }
    } // namespace ZelvanAssetDeliveryProviderExtension

    namespace
    {
        // Builds texts such as "Unable to download asset pack, assetPack=<pack>,
        // errorCode=Timeout"; with no pack the part after "assetPack=" is empty.
        std::string ExceptionMessage(const std::string& message, const ZelvanRuntimeAssetPack* pack,
                                     ZelvanAssetDeliveryErrorCode errorCode)
        {
            return message + ", assetPack=" + (pack != nullptr ? pack->ToString() : std::string()) +
                   ", errorCode=" + ToString(errorCode);
        }

        // A null id or one of another class gives null, which both the message and the exception
        // accept.
        const ZelvanRuntimeAssetPack* AsGamePack(IAssetPackSettingsId* id)
        {
            return dynamic_cast<const ZelvanRuntimeAssetPack*>(id);
        }
    } // namespace

    // The cast is made twice because the base class needs the finished text before the members
    // exist. The pack is kept as a pointer and not copied.
    ZelvanAssetDeliveryException::ZelvanAssetDeliveryException(const std::string& message,
                                                               IAssetPackSettingsId* assetPackSettingsId,
                                                               ZelvanAssetDeliveryErrorCode errorCode)
        : std::runtime_error(ExceptionMessage(message, AsGamePack(assetPackSettingsId), errorCode)),
          m_AssetPack(AsGamePack(assetPackSettingsId)), m_ErrorCode(errorCode)
    {
    }

    namespace Detail
    {
        void ReportNonCriticalLoadFailure(const std::string& runtimeKey, const std::string& error)
        {
            Engine::Platform::CrashReporter::Log("Non-critical asset bundle failed to load: " + runtimeKey);
            // An empty error leaves only the log line and records no exception.
            if (!error.empty())
                Engine::Platform::CrashReporter::RecordException(error);
        }

        Engine::Task<> NextFrame()
        {
            return Engine::NextFrame();
        }
    } // namespace Detail

    // The linked source lets a run end through the caller's token as well as through Cancel.
    ZelvanAssetDeliveryOperation::ZelvanAssetDeliveryOperation(std::string key,
                                                               ZelvanAssetDeliveryProviders providersToDownload,
                                                               float timeout,
                                                               Engine::CancellationToken cancellationToken)
        : m_Key(std::move(key)), m_Timeout(timeout),
          m_CancellationTokenSource(Engine::CancellationTokenSource::Linked(cancellationToken)),
          m_CancellationToken(m_CancellationTokenSource.Token()), m_ProvidersToDownload(std::move(providersToDownload))
    {
        // Null entries are removed once here; the loops further down dereference each provider
        // without a check.
        std::erase(m_ProvidersToDownload, nullptr);
        for (const ZelvanAssetDeliveryProviderPtr& provider : m_ProvidersToDownload)
            TotalSize += provider->TotalSize;
    }

    void ZelvanAssetDeliveryOperation::StartOperation()
    {
        // Lets a new run or a restarted one through and ignores calls in other states, so two runs
        // of one operation do not overlap.
        if (m_Status != Status::NotStarted && m_Status != Status::Restarting)
            return;
        // On a restart this takes the progress back to 0 and tells the listeners.
        SetProgress(0);
        OnStartOperation();
    }

    void ZelvanAssetDeliveryOperation::OnStartOperation()
    {
        // Nobody awaits the task, so ExecuteOperationAsync has to turn every exception into a
        // status itself. The shared pointer passed in keeps the operation alive during the run.
        ExecuteOperationAsync(shared_from_this(), GetCancellationToken()).Forget();
    }

    void ZelvanAssetDeliveryOperation::Cancel()
    {
        if (IsComplete())
            return;
        // The token stops the coroutine at its next check, while the status changes at once. When
        // the run later ends as cancelled, SetStatus sees the same status and raises no second
        // event.
        m_CancellationTokenSource.Cancel();
        SetStatus(Status::Cancelled);
    }

    void ZelvanAssetDeliveryOperation::SetProgress(float progress)
    {
        progress = std::clamp(progress, 0.0f, 1.0f);
        // Changes of up to 0.00001 are swallowed, so polling every frame does not raise an event
        // while nothing moves.
        if (std::fabs(progress - m_Progress) <= 0.00001f)
            return;
        m_Progress = progress;
        ProgressChanged.Invoke(*this);
    }

    void ZelvanAssetDeliveryOperation::UpdateProgress()
    {
        // Avoids a division by zero below, for example after Dispose has cleared the list.
        if (m_ProvidersToDownload.empty())
        {
            SetProgress(0);
            return;
        }
        // Every pack weighs the same whatever its size: one ready, one at 0.5 and one not started
        // give (1 + 0.5 + 0) / 3 = 0.5.
        float sum = 0;
        for (const ZelvanAssetDeliveryProviderPtr& provider : m_ProvidersToDownload)
            sum += provider->Progress();
        SetProgress(sum / static_cast<float>(m_ProvidersToDownload.size()));
    }

    void ZelvanAssetDeliveryOperation::SetStatus(ZelvanAssetDeliveryOperationStatus status,
                                                 std::exception_ptr exception)
    {
        // Setting the current status again does nothing, so each final event is raised once per
        // change.
        if (status == m_Status)
            return;
        m_Status = status;
        // The handlers may dispose of the operation.
        const auto keep = weak_from_this().lock();
        StatusChanged.Invoke(*this);
        // StatusChanged comes first, then the event of the outcome, then Completed. The default
        // branch returns, so BundleDownloading and Restarting do not raise Completed.
        switch (status)
        {
        case Status::Cancelled:
            Cancelled.Invoke(*this);
            break;
        case Status::Failed:
            m_Exception = std::move(exception);
            Failed.Invoke(*this);
            break;
        case Status::Success:
            Succeeded.Invoke(*this);
            break;
        default:
            return;
        }
        Completed.Invoke(*this);
    }

    // Asks the ResolveFail listeners what to do and waits, frame by frame, until one answers.
    // There is no time limit here; only cancellation ends the wait without an answer.
    Engine::Task<ZelvanAssetDeliveryFailResolution> ZelvanAssetDeliveryOperation::TryResolveFail(
        ZelvanAssetDeliveryProviderPtr provider, ZelvanAssetDeliveryErrorCode errorCode,
        Engine::CancellationToken cancellationToken)
    {
        // Without listeners nobody could answer and the wait would never end, so the failure is
        // thrown.
        if (ResolveFail.Empty())
            co_return ZelvanAssetDeliveryFailResolution::ThrowException;
        // Shared with the callback, so an answer that arrives after this coroutine was cancelled
        // still writes to live memory.
        auto answer = std::make_shared<std::optional<ZelvanAssetDeliveryFailResolution>>();
        ZelvanAssetDeliveryFailResolver resolver(std::move(provider), errorCode,
                                                 [answer](ZelvanAssetDeliveryFailResolution resolution)
                                                 { *answer = resolution; });
        ResolveFail.Invoke(resolver);
        while (!answer->has_value())
        {
            cancellationToken.ThrowIfCancellationRequested();
            co_await Engine::NextFrame();
        }
        co_return **answer;
    }

    Engine::Task<> ZelvanAssetDeliveryOperation::WaitForCompletionAsync(Engine::CancellationToken cancellationToken)
    {
        if (cancellationToken.IsCancellationRequested())
            return Engine::Task<>::FromCanceled(cancellationToken);
        // A weak pointer keeps a waiter from prolonging the operation's life; an operation that is
        // gone counts as complete. The wait does not pass on a failure, so the caller has to look
        // at the status.
        std::weak_ptr<ZelvanAssetDeliveryOperation> weak = weak_from_this();
        return Engine::WaitUntil(
            [weak]
            {
                const auto self = weak.lock();
                return !self || self->IsComplete();
            },
            cancellationToken);
    }

    bool ZelvanAssetDeliveryOperation::TouchesBundle(const std::string& message) const
    {
        if (message.empty())
            return false;
        // Looks for each bundle name inside the message, as load errors carry the name amid other
        // text. Empty names are skipped, since they would match everything.
        for (const ZelvanAssetDeliveryProviderPtr& provider : m_ProvidersToDownload)
            for (const std::string& bundle : provider->BundleNames)
                if (!bundle.empty() && message.find(bundle) != std::string::npos)
                    return true;
        return false;
    }

    // The order matters: open attempts are reported while listeners and providers are still there,
    // then the events are cleared, and only then does Cancel run, so disposing raises no Cancelled
    // event. OnDispose still sees the providers.
    void ZelvanAssetDeliveryOperation::Dispose()
    {
        if (m_Disposed)
            return;
        m_Disposed = true;
        FlushPendingEnds();
        for (OperationEvent* event : {&ProgressChanged, &StatusChanged, &Completed, &Succeeded, &Failed, &Cancelled})
            event->Clear();
        BundleDownloadStarted.Clear();
        BundleDownloadEnded.Clear();
        Cancel();
        OnDispose();
        m_ProvidersToDownload.clear();
    }

    // Called once per pack and run, not per load, so the count goes up when the operation restarts
    // and not on the short retries inside a run.
    void ZelvanAssetDeliveryOperation::BeginAttempt(const ZelvanAssetDeliveryProviderPtr& provider)
    {
        const int32_t attempts = ++m_BundleAttempts[provider->Id];
        m_OpenBundles.insert(provider->Id);
        m_BundleStartTimes[provider->Id] = Engine::Time::RealtimeAsDouble();
        // A restarted pack keeps its first uid and raises no second start event, so one start can
        // be followed by several ends with rising attempt numbers.
        if (attempts != 1)
            return;
        const std::string uid = Korvel::Framework::Settings::Guid::NewGuid().ToString();
        m_BundleUids[provider->Id] = uid;
        BundleDownloadStarted.Invoke(
            ZelvanBundleDownloadInfo{uid, provider, false, ZelvanAssetDeliveryErrorCode::NoError, 0, 0, 0});
    }

    // Milliseconds since BeginAttempt, or 0 if the provider never had one. A start at 12.5 s read
    // at 14.0 s gives 1500.
    double ZelvanAssetDeliveryOperation::ElapsedMs(const ZelvanAssetDeliveryProvider& provider) const
    {
        const auto found = m_BundleStartTimes.find(provider.Id);
        if (found == m_BundleStartTimes.end())
            return 0;
        return (Engine::Time::RealtimeAsDouble() - found->second) * 1000.0;
    }

    void ZelvanAssetDeliveryOperation::EndAttempt(const ZelvanAssetDeliveryProviderPtr& provider, bool success,
                                                  ZelvanAssetDeliveryErrorCode errorCode, uint64_t bytesDownloaded,
                                                  double downloadTimeMs)
    {
        if (BundleDownloadEnded.Empty())
            return;
        // Taken out before the event is raised, so a listener that disposes of the operation does
        // not make FlushPendingEnds report this attempt again.
        m_OpenBundles.erase(provider->Id);
        const auto uid = m_BundleUids.find(provider->Id);
        const auto attempts = m_BundleAttempts.find(provider->Id);
        BundleDownloadEnded.Invoke(ZelvanBundleDownloadInfo{
            uid != m_BundleUids.end() ? uid->second : std::string(), provider, success, errorCode, bytesDownloaded,
            downloadTimeMs, attempts != m_BundleAttempts.end() ? attempts->second : 1});
    }

    void ZelvanAssetDeliveryOperation::FlushPendingEnds()
    {
        if (BundleDownloadEnded.Empty() || m_OpenBundles.empty())
            return;
        // Iterates over a copy because the listeners called by EndAttempt may change the
        // operation.
        const ZelvanAssetDeliveryProviders providers = m_ProvidersToDownload;
        for (const ZelvanAssetDeliveryProviderPtr& provider : providers)
            if (m_OpenBundles.contains(provider->Id))
                EndAttempt(provider, false, ZelvanAssetDeliveryErrorCode::Shutdown, provider->BytesDownloaded(),
                           ElapsedMs(*provider));
    }

    Engine::Task<> ZelvanAssetDeliveryOperation::DownloadBundlesAsync(Engine::CancellationToken cancellationToken)
    {
        // The run keeps the operation alive.
        const auto self = shared_from_this();
        SetStatus(Status::BundleDownloading);
        // A copy, since Dispose clears the member list while this coroutine is suspended.
        const ZelvanAssetDeliveryProviders providers = m_ProvidersToDownload;
        for (const ZelvanAssetDeliveryProviderPtr& provider : providers)
        {
            // Packs already being loaded elsewhere are not started again and raise no bundle
            // events; the loop at the end waits for them.
            if (provider->IsReady() || provider->IsLoading())
                continue;
            BeginAttempt(provider);
            // Tells the failure path below whether the end event was already sent, so that each
            // attempt is reported once.
            bool ended = false;
            int32_t retries = 0;
            bool cancelled = false;
            std::exception_ptr failure;
            try
            {
                for (;;)
                {
                    // Each pass of this loop is a new load with its own deadline and byte count,
                    // while the elapsed time keeps running from BeginAttempt.
                    const Engine::Task<bool> load = provider->LoadAssetBundle();
                    uint64_t lastBytes = 0;
                    double deadline = Engine::Time::UnscaledTime() + m_Timeout;
                    while (load.IsPending() && deadline > Engine::Time::UnscaledTime())
                    {
                        cancellationToken.ThrowIfCancellationRequested();
                        UpdateProgress();
                        co_await Engine::NextFrame();
                        const uint64_t bytes = provider->BytesDownloaded();
                        if (bytes > lastBytes)
                        {
                            lastBytes = bytes;
                            // The timeout limits standstill, not the whole download. With 30 s
                            // allowed and new bytes at second 25, the deadline moves to second 55.
                            deadline = Engine::Time::UnscaledTime() + m_Timeout;
                        }
                    }
                    const auto& request = provider->AssetDeliveryRequest();
                    // Cancelling the load itself ends the whole run as cancelled; it is not
                    // offered to TryResolveFail.
                    if (load.IsCanceled() || (request && request->IsCanceled()))
                        throw Engine::OperationCanceled();
                    // Bytes and time are taken before the load is cancelled and before the wait
                    // for an answer, so neither distorts the reported figures.
                    const uint64_t bytes = request ? request->BytesDownloaded() : lastBytes;
                    const double elapsed = ElapsedMs(*provider);
                    ZelvanAssetDeliveryErrorCode code;
                    // Readiness is tested first, so a pack that finishes in the very frame of its
                    // deadline is a success and not a timeout.
                    if (provider->IsReady())
                        code = ZelvanAssetDeliveryErrorCode::NoError;
                    else if (deadline <= Engine::Time::UnscaledTime())
                        code = ZelvanAssetDeliveryErrorCode::Timeout;
                    else if (load.IsFaulted())
                        code = ZelvanAssetDeliveryErrorCode::InternalError;
                    else if (request)
                    {
                        code = FromFrameworkCode(request->Error());
                        // The request reports no error, yet the pack is not ready. NoError must
                        // mean ready from here on, so this becomes InternalError.
                        if (code == ZelvanAssetDeliveryErrorCode::NoError)
                            code = ZelvanAssetDeliveryErrorCode::InternalError;
                    }
                    else
                        code = ZelvanAssetDeliveryErrorCode::InternalError;
                    if (load.IsFaulted())
                        (void)load.Exception();

                    if (code == ZelvanAssetDeliveryErrorCode::NoError)
                    {
                        ended = true;
                        EndAttempt(provider, true, code, bytes, elapsed);
                        break;
                    }
                    // This code is taken as passing for a limited number of tries: the load is
                    // cancelled, a delay follows and the loop starts over, without asking
                    // listeners or raising an end event. When the tries are used up, it is handled
                    // like other errors.
                    if (code == ZelvanAssetDeliveryErrorCode::PackUnavailable &&
                        retries < TRANSIENT_PACK_UNAVAILABLE_RETRIES)
                    {
                        provider->CancelAssetBundleLoading(true);
                        co_await Engine::DelayRealtime(TRANSIENT_PACK_UNAVAILABLE_RETRY_DELAY * 1000.0,
                                                       cancellationToken);
                        ++retries;
                        continue;
                    }
                    // The failed load is dropped before listeners are asked, so it does not go on
                    // while they decide.
                    provider->CancelAssetBundleLoading(true);
                    const ZelvanAssetDeliveryFailResolution resolution =
                        co_await TryResolveFail(provider, code, cancellationToken);
                    ended = true;
                    EndAttempt(provider, false, code, bytes, elapsed);
                    if (resolution == ZelvanAssetDeliveryFailResolution::RestartOperation)
                    {
                        // ExecuteOperationAsync reads this status and starts a new run. Packs that
                        // are ready by then are skipped, so only the rest is downloaded again.
                        SetStatus(Status::Restarting);
                        co_return;
                    }
                    if (resolution == ZelvanAssetDeliveryFailResolution::ThrowException)
                        throw ZelvanAssetDeliveryException("Unable to download asset pack",
                                                           &provider->AssetSettingsID(), code);
                    // Other answers give up on this pack alone. The loop goes on with the next
                    // one, and the operation can still end in Success.
                    break;
                }
            }
            catch (const Engine::OperationCanceled&)
            {
                cancelled = true;
                failure = std::current_exception();
            }
            catch (...)
            {
                failure = std::current_exception();
            }
            if (failure)
            {
                // Covers exceptions that cut the attempt short, such as a cancellation during the
                // wait for an answer. After ThrowException the end event has already gone out.
                if (!ended)
                    EndAttempt(provider, false,
                               cancelled ? ZelvanAssetDeliveryErrorCode::Cancelled
                                         : ZelvanAssetDeliveryErrorCode::InternalError,
                               provider->BytesDownloaded(), ElapsedMs(*provider));
                std::rethrow_exception(failure);
            }
        }
        const auto anyLoading = [&providers]
        { return std::any_of(providers.begin(), providers.end(), [](const auto& p) { return p->IsLoading(); }); };
        // Waits for packs that were skipped above because they were loading. No timeout applies
        // here, and their outcome is not checked.
        while (anyLoading())
        {
            cancellationToken.ThrowIfCancellationRequested();
            UpdateProgress();
            co_await Engine::NextFrame();
        }
    }

    void ZelvanAssetDeliveryOperation::EndRunWith(const std::exception_ptr& error)
    {
        if (!error)
            return;
        // Rethrown only to tell a cancellation from other errors by type; just the latter keep
        // their exception with the Failed status.
        try
        {
            std::rethrow_exception(error);
        }
        catch (const Engine::OperationCanceled&)
        {
            SetStatus(Status::Cancelled);
        }
        catch (...)
        {
            SetStatus(Status::Failed, error);
        }
    }

    Engine::Task<> ZelvanAssetDeliveryOperation::ExecuteOperationAsync(
        std::shared_ptr<ZelvanAssetDeliveryOperation> self, Engine::CancellationToken cancellationToken)
    {
        std::exception_ptr failure;
        try
        {
            co_await self->DownloadBundlesAsync(cancellationToken);
            // Must be tested before the lines below, or a run that asked for a restart would be
            // marked as Success. StartOperation launches a separate run and this one ends.
            if (self->GetStatus() == Status::Restarting)
            {
                self->StartOperation();
                co_return;
            }
            // A cancellation that arrives after the last pack has finished is caught here, so the
            // run does not overwrite Cancelled with Success.
            cancellationToken.ThrowIfCancellationRequested();
            self->SetProgress(1);
            self->SetStatus(Status::Success);
            co_return;
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        self->EndRunWith(failure);
    }
} // namespace Scripts::Runtime::AssetDelivery
