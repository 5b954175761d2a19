#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/runtime/SceneManager.h"

#include <functional>
#include <memory>
#include <vector>

namespace Scripts::Runtime::AssetDelivery
{
    class ZelvanAssetDeliveryOperation;
    class ZelvanAssetDeliveryService;
} // namespace Scripts::Runtime::AssetDelivery

namespace Scripts::Runtime::Boothstrap
{
    class ISceneRoot;

    struct SceneToLoad
    {
        Engine::AssetRef Reference;
        // This scene's share of the loading bar.
        float LoadingBarWeight = 1;
    };

    // The loading of one game scene.
    class LoadSceneOperationAsync
    {
    public:
        LoadSceneOperationAsync(AssetDelivery::ZelvanAssetDeliveryService* service, Engine::AssetRef sceneReference,
                                Engine::LoadSceneMode loadMode, Engine::Render::Camera* mainCamera, float loadingWeight,
                                Engine::CancellationToken cancellationToken);
        ~LoadSceneOperationAsync();
        LoadSceneOperationAsync(const LoadSceneOperationAsync&) = delete;
        LoadSceneOperationAsync& operator=(const LoadSceneOperationAsync&) = delete;

        // The scene's root, scanned and with its cameras stacked on the main camera; null when
        // the load failed, was cancelled or the scene has no root.
        Engine::Task<ISceneRoot*> RunAsync();
        // The load's progress (0 before it started) times the weight.
        float Progress() const;
        float LoadingWeight() const { return m_LoadingWeight; }
        void Dispose();

    private:
        struct State;
        static Engine::Task<ISceneRoot*> Run(std::shared_ptr<State> state);

        std::shared_ptr<State> m_State;
        float m_LoadingWeight;
    };

    // Loads the game scenes additively behind the loading screen and returns their roots.
    class SceneLoader : public Engine::Behaviour<SceneLoader>
    {
    public:
        using ProgressCallback = std::function<void(float)>;

        // Every scene at once; reports the weighted progress (0 to 1) once per frame. Throws
        // Engine::OperationCanceled when cancelled. The roots come in the order of m_Scenes.
        Engine::Task<std::vector<ISceneRoot*>> LoadScenesAsync(AssetDelivery::ZelvanAssetDeliveryService& service,
                                                               ProgressCallback progressCallback,
                                                               Engine::CancellationToken cancellationToken);

        // Designer fields.
        std::vector<SceneToLoad> m_Scenes;
        Engine::ObjectRef<Engine::Render::Camera> m_MainCamera;

    protected:
        void OnDestroy() override;

    private:
        // Reports the progress once per frame until the load is over or `stop` is cancelled.
        Engine::Task<> ProgressRoutine(std::vector<std::shared_ptr<LoadSceneOperationAsync>> operations,
                                       float totalWeight, Engine::CancellationToken stop);

        Engine::Transient<bool> m_Loaded;
        Engine::Transient<std::vector<std::shared_ptr<LoadSceneOperationAsync>>> m_LoadOperations;
        Engine::Transient<ProgressCallback> m_ProgressCallback;
    };
} // namespace Scripts::Runtime::Boothstrap

namespace Engine::Reflect
{
    template <> constexpr auto Describe<Scripts::Runtime::Boothstrap::SceneToLoad>()
    {
        using T = Scripts::Runtime::Boothstrap::SceneToLoad;
        return Record<T>("SceneToLoad")
            .Field("Reference", &T::Reference)
            .Field("LoadingBarWeight", &T::LoadingBarWeight);
    }

    template <> constexpr auto Describe<Scripts::Runtime::Boothstrap::SceneLoader>()
    {
        using T = Scripts::Runtime::Boothstrap::SceneLoader;
        return Record<T>("SceneLoader").Field("m_Scenes", &T::m_Scenes).Field("m_MainCamera", &T::m_MainCamera);
    }
} // namespace Engine::Reflect
