#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"

#include "engine/assets/AssetRef.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "framework/Connectivity/IConnectivityService.h"
#include "framework/Core/IContext.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/BoothstrapCore/StandIns.h"

#include <algorithm>
#include <cstdint>
#include <utility>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::AssetDelivery
{
    const char* ToString(ZelvanAssetDeliveryErrorCode code)
    {
        switch (code)
        {
        case ZelvanAssetDeliveryErrorCode::NoError:
            return "NoError";
        case ZelvanAssetDeliveryErrorCode::NetworkError:
            return "NetworkError";
        case ZelvanAssetDeliveryErrorCode::InsufficientStorage:
            return "InsufficientStorage";
        case ZelvanAssetDeliveryErrorCode::InternalError:
            return "InternalError";
        case ZelvanAssetDeliveryErrorCode::Shutdown:
            return "Shutdown";
        }
        return "InternalError";
    }

    float ZelvanAssetDeliveryOperation::Progress() const
    {
        if (SceneLoad)
            return SceneLoad->Progress();
        return DownloadProgress;
    }

    bool ZelvanAssetDeliveryOperation::IsComplete() const
    {
        if (SceneLoad)
            return SceneLoad->IsDone();
        return DownloadComplete;
    }

    bool ZelvanAssetDeliveryOperation::IsSucceeded() const
    {
        if (SceneLoad)
            return SceneLoad->IsDone() && !SceneLoad->Failed() && SceneLoad->Scene() != nullptr;
        return DownloadComplete && DownloadSucceeded;
    }

    Engine::Scene* ZelvanAssetDeliveryOperation::Scene() const
    {
        return SceneLoad ? SceneLoad->Scene() : nullptr;
    }

    void ZelvanAssetDeliveryOperation::Dispose()
    {
        SceneLoad.reset();
    }

    ZelvanAssetDeliveryService::ZelvanAssetDeliveryService(std::vector<ZelvanAssetDeliveryProvider> packs,
                                                           StandInOptions options)
        : m_Packs(std::move(packs)), m_Options(std::move(options))
    {
    }

    Engine::Task<> ZelvanAssetDeliveryService::SetupAsync(Korvel::Framework::Core::IGameContext& gameContext)
    {
        auto& locator = gameContext.ServiceLocator();
        if (locator.Get<Analytics::IAnalyticsService>() == nullptr)
            return Engine::Task<>::FromException(std::make_exception_ptr(
                std::logic_error("The asset delivery needs the analytics service, which is not registered.")));
        if (locator.Get<Korvel::Framework::Core::IConnectivityService>() == nullptr)
            return Engine::Task<>::FromException(std::make_exception_ptr(
                std::logic_error("The asset delivery needs the connectivity service, which is not registered.")));
        Boothstrap::StandIns::Say("asset delivery",
                                  "the real service would read the bundle manifest and fetch the asset "
                                  "packs from the store; " +
                                      std::to_string(m_Packs.size()) + " packs ship with the game (stand-in)");
        m_SetUp = true;
        return Engine::Task<>::CompletedTask();
    }

    Engine::Task<> ZelvanAssetDeliveryService::DownloadBundlesAsync(Match match, ProgressCallback progressCallback,
                                                                    Engine::CancellationToken token)
    {
        std::vector<size_t> selected;
        for (size_t i = 0; i < m_Packs.size(); ++i)
            if (match && match(m_Packs[i]) && m_Packs[i].Size > 0)
                selected.push_back(i);
        if (selected.empty())
            co_return;

        auto operation = std::make_shared<ZelvanAssetDeliveryOperation>();
        bool failing = false;
        bool stalled = false;
        std::vector<int32_t> providers;
        for (size_t index : selected)
        {
            operation->TotalSize += m_Packs[index].Size;
            failing = failing || m_Packs[index].Name == m_Options.FailingPack;
            stalled = stalled || (!m_Options.StalledPack.empty() && m_Packs[index].Name == m_Options.StalledPack);
            providers.push_back(static_cast<int32_t>(index));
        }
        m_Loading = true;
        m_CancelRequested = false;
        m_LoadingStarted.Invoke(providers);
        for (int32_t provider : providers)
            m_LoadingProgressChanged.Invoke(provider, 0.0f);
        try
        {
            if (stalled)
            {
                // Stuck until the download or its caller is cancelled, noticed at the update phase.
                const int64_t began = Engine::Time::FrameCount();
                while (!m_CancelRequested)
                {
                    try
                    {
                        const Engine::Task<> cancelled = m_CancelRequestedSignal.GetTask().WithCancellation(token);
                        co_await cancelled;
                    }
                    catch (const Engine::OperationCanceled&)
                    {
                        // Raised below, at the update phase.
                    }
                    co_await Engine::NextUpdateAfter(began);
                    token.ThrowIfCancellationRequested();
                }
                throw Engine::OperationCanceled();
            }
            const int32_t frames = std::max(1, m_Options.DownloadFrames);
            for (int32_t frame = 1; frame <= frames; ++frame)
            {
                co_await Engine::NextFrame(token);
                if (m_CancelRequested)
                    throw Engine::OperationCanceled();
                if (failing)
                {
                    operation->DownloadComplete = true;
                    throw ZelvanAssetDeliveryException(ZelvanAssetDeliveryErrorCode::NetworkError,
                                                       "The download of pack '" + m_Options.FailingPack + "' failed.");
                }
                operation->DownloadProgress = static_cast<float>(frame) / static_cast<float>(frames);
                for (int32_t provider : providers)
                    m_LoadingProgressChanged.Invoke(provider, operation->DownloadProgress);
                if (progressCallback)
                    progressCallback(*operation);
            }
        }
        catch (...)
        {
            m_Loading = false;
            m_CancelRequested = false;
            m_LoadingFinished.Invoke();
            throw;
        }
        for (size_t index : selected)
            m_Packs[index].Size = 0;
        operation->DownloadComplete = true;
        operation->DownloadSucceeded = true;
        m_Loading = false;
        m_LoadingFinished.Invoke();
    }

    void ZelvanAssetDeliveryService::CancelDownloads()
    {
        if (!m_Loading)
            return;
        LoggingConfiguration::GetLogger<ZelvanAssetDeliveryService>().Debug(
            "The running download is cancelled; the real service would also cancel the store's pack requests");
        m_CancelRequested = true;
        std::exchange(m_CancelRequestedSignal, {}).TrySetResult();
    }

    Engine::Task<Engine::SceneObject*> ZelvanAssetDeliveryService::TryInstantiateAssetAsync(
        const Engine::AssetRef& assetReference, ProgressCallback progressCallback, Engine::CancellationToken token)
    {
        token.ThrowIfCancellationRequested();
        const Engine::TemplateRegistry::Entry* entry =
            assetReference.Key().empty() ? nullptr : Engine::TemplateRegistry::Find(assetReference.Key());
        if (entry == nullptr)
            co_return nullptr;
        Engine::SceneObject* original = entry->Build();
        if (original == nullptr)
            co_return nullptr;
        Engine::SceneObject* copy = Engine::Instantiate(original);
        Engine::DestroyNow(original);
        Engine::KeepAcrossSceneLoads(copy);
        ZelvanAssetDeliveryOperation operation;
        operation.DownloadProgress = 1;
        operation.DownloadComplete = true;
        operation.DownloadSucceeded = true;
        if (progressCallback)
            progressCallback(operation);
        co_return copy;
    }

    std::shared_ptr<ZelvanAssetDeliveryOperation> ZelvanAssetDeliveryService::TryLoadSceneAsync(
        const Engine::AssetRef& sceneReference, Engine::LoadSceneMode mode, Engine::CancellationToken cancellationToken)
    {
        Engine::Runtime* runtime = Engine::Runtime::Current();
        if (runtime == nullptr || sceneReference.Key().empty() || !runtime->Scenes().HasBuilder(sceneReference.Key()) ||
            cancellationToken.IsCancellationRequested())
            return nullptr;
        auto operation = std::make_shared<ZelvanAssetDeliveryOperation>();
        operation->SceneLoad = runtime->Scenes().LoadAsync(sceneReference.Key(), mode);
        return operation;
    }

    void ZelvanAssetDeliveryService::StartDownloadMapBundles()
    {
        Boothstrap::StandIns::Say("asset delivery",
                                  "the real service would now download the bundles of the unlocked maps "
                                  "in the background; nothing to fetch (stand-in)");
    }

    void ZelvanAssetDeliveryService::Dispose()
    {
        m_SetUp = false;
    }
} // namespace Scripts::Runtime::AssetDelivery
