#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "engine/runtime/SceneManager.h"
#include "framework/AssetDelivery/DeliveryType.h"
#include "framework/Core/IService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine
{
    class AssetRef;
    class SceneObject;
} // namespace Engine

namespace Korvel::Framework::Core
{
    class IGameContext;
}

namespace Scripts::Runtime::AssetDelivery
{
    using Korvel::Framework::AssetDelivery::AssetBundleDownloadPolicy;
    using Korvel::Framework::AssetDelivery::DeliveryType;

    enum class ZelvanAssetDeliveryErrorCode : int32_t
    {
        NoError = 0,
        NetworkError,
        InsufficientStorage,
        InternalError,
        Shutdown,
    };

    const char* ToString(ZelvanAssetDeliveryErrorCode code);

    class ZelvanAssetDeliveryException : public std::runtime_error
    {
    public:
        ZelvanAssetDeliveryException(ZelvanAssetDeliveryErrorCode errorCode, const std::string& message)
            : std::runtime_error(message), m_ErrorCode(errorCode)
        {
        }
        ZelvanAssetDeliveryErrorCode ErrorCode() const { return m_ErrorCode; }

    private:
        ZelvanAssetDeliveryErrorCode m_ErrorCode;
    };

    // One asset pack.
    struct ZelvanAssetDeliveryProvider
    {
        std::string Name;
        ::Scripts::Runtime::AssetDelivery::DeliveryType DeliveryType =
            ::Scripts::Runtime::AssetDelivery::DeliveryType::InstallTime;
        int32_t UnlockMapRank = 0;
        AssetBundleDownloadPolicy DownloadPolicy = AssetBundleDownloadPolicy::Critical;
        // Bytes still to fetch; 0 once installed.
        uint64_t Size = 0;
    };

    // A running delivery: a download of packs, or the loading of a scene.
    class ZelvanAssetDeliveryOperation
    {
    public:
        uint64_t TotalSize = 0;

        float Progress() const;
        bool IsComplete() const;
        bool IsSucceeded() const;
        // The loaded scene (scene loads), null before and after a failure.
        Engine::Scene* Scene() const;
        // Lets the service forget the operation.
        void Dispose();

        // For the service.
        float DownloadProgress = 0;
        bool DownloadComplete = false;
        bool DownloadSucceeded = false;
        std::shared_ptr<Engine::SceneLoadOperation> SceneLoad;
    };

    // The stand-in's knobs (content/platform.json).
    struct AssetDeliveryStandInOptions
    {
        // Frames a download with something to fetch takes.
        int32_t DownloadFrames = 3;
        // The download of this pack fails with a network error.
        std::string FailingPack;
        // The download of this pack makes no progress until it is cancelled (a stuck store).
        std::string StalledPack;
    };

    class IZelvanAssetDeliveryService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IZelvanAssetDeliveryService, Korvel::Framework::Core::IService);

        // Whether a cinematic's video can be played now: a local asset always; otherwise a video
        // with an address whose asset pack is on the device.
        virtual bool IsCinematicReady(const Engine::AssetRef& videoClip, bool isLocalAsset) const = 0;
    };

    // The asset delivery. On the desktop every pack ships with the game (nothing to fetch),
    // unless the stand-in knobs give a pack a size to "download" over a few frames, or name a
    // pack whose download fails.
    class ZelvanAssetDeliveryService final : public IZelvanAssetDeliveryService
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanAssetDeliveryService, IZelvanAssetDeliveryService);

        // Every pack ships with the game here: a video with an address is ready.
        bool IsCinematicReady(const Engine::AssetRef& videoClip, bool isLocalAsset) const override
        {
            return isLocalAsset || !videoClip.Key().empty();
        }

        using ProgressCallback = std::function<void(const ZelvanAssetDeliveryOperation&)>;
        using Match = std::function<bool(const ZelvanAssetDeliveryProvider&)>;

        using StandInOptions = AssetDeliveryStandInOptions;

        explicit ZelvanAssetDeliveryService(std::vector<ZelvanAssetDeliveryProvider> packs,
                                            StandInOptions options = StandInOptions());

        // Needs the analytics and connectivity services in the context's locator.
        Engine::Task<> SetupAsync(Korvel::Framework::Core::IGameContext& gameContext);
        bool IsSetUp() const { return m_SetUp; }

        // Downloads the packs the predicate accepts; at once when nothing is left to fetch.
        // Throws ZelvanAssetDeliveryException for a failed download.
        Engine::Task<> DownloadBundlesAsync(Match match, ProgressCallback progressCallback,
                                            Engine::CancellationToken token);
        // Instantiates the referenced template, kept across scene loads; null for a missing
        // reference.
        Engine::Task<Engine::SceneObject*> TryInstantiateAssetAsync(const Engine::AssetRef& assetReference,
                                                                    ProgressCallback progressCallback,
                                                                    Engine::CancellationToken token);
        // Starts loading the scene; null when the reference is missing or names no scene.
        std::shared_ptr<ZelvanAssetDeliveryOperation> TryLoadSceneAsync(const Engine::AssetRef& sceneReference,
                                                                        Engine::LoadSceneMode mode,
                                                                        Engine::CancellationToken cancellationToken);
        void StartDownloadMapBundles();
        void Dispose();

        const std::vector<ZelvanAssetDeliveryProvider>& Packs() const { return m_Packs; }

        // A download of packs (the providers, by their index in Packs) runs: it starts with the
        // ids about to be fetched, reports each provider's progress (0 when its download begins)
        // and finishes however it ends.
        bool IsLoading() const { return m_Loading; }
        Engine::Event<const std::vector<int32_t>&>& LoadingStarted() { return m_LoadingStarted; }
        Engine::Event<int32_t, float>& LoadingProgressChanged() { return m_LoadingProgressChanged; }
        Engine::Event<>& LoadingFinished() { return m_LoadingFinished; }
        // Stops the running download at its next step; it ends cancelled.
        void CancelDownloads();

    private:
        std::vector<ZelvanAssetDeliveryProvider> m_Packs;
        StandInOptions m_Options;
        bool m_SetUp = false;
        bool m_Loading = false;
        bool m_CancelRequested = false;
        // Completed by each cancel request, for a download that waits for one.
        Engine::TaskCompletionSource<> m_CancelRequestedSignal;
        Engine::Event<const std::vector<int32_t>&> m_LoadingStarted;
        Engine::Event<int32_t, float> m_LoadingProgressChanged;
        Engine::Event<> m_LoadingFinished;
    };
} // namespace Scripts::Runtime::AssetDelivery
