/*
 * Loads a list of scenes additively and reports their combined, weighted progress while they load.
 * SceneLoader creates one LoadSceneOperationAsync per scene, starts a detached progress routine,
 * and waits for all the loads together. Each operation polls the delivery service once per frame,
 * then finds the scene's root component and lets it scan its objects. Cancellation by the caller
 * and destruction of the loader are joined in one token that reaches every load. The operations
 * are kept until the loader is destroyed, which disposes them.
 */
#include "game/Boothstrap/SceneLoader.h"

#include "engine/async/Awaiters.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"
#include "game/Boothstrap/SceneRoot.h"
#include "game/Boothstrap/SceneUtilities.h"

namespace Scripts::Runtime::Boothstrap
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    // Shared by the operation object and its running coroutine, so the coroutine can finish even
    // if the object is destroyed first. Dispose talks to the coroutine through it by clearing the
    // fields.
    struct LoadSceneOperationAsync::State
    {
        AssetDelivery::ZelvanAssetDeliveryService* Service = nullptr;
        Engine::AssetRef SceneReference;
        Engine::LoadSceneMode LoadMode = Engine::LoadSceneMode::Additive;
        Engine::ObjectRef<Engine::Render::Camera> MainCamera;
        Engine::CancellationToken CancellationToken;
        std::shared_ptr<AssetDelivery::ZelvanAssetDeliveryOperationOf<Engine::Scene*>> Operation;
    };

    LoadSceneOperationAsync::LoadSceneOperationAsync(AssetDelivery::ZelvanAssetDeliveryService* service,
                                                     Engine::AssetRef sceneReference, Engine::LoadSceneMode loadMode,
                                                     Engine::Render::Camera* mainCamera, float loadingWeight,
                                                     Engine::CancellationToken cancellationToken)
        : m_State(std::make_shared<State>()), m_LoadingWeight(loadingWeight)
    {
        m_State->Service = service;
        m_State->SceneReference = std::move(sceneReference);
        m_State->LoadMode = loadMode;
        m_State->MainCamera = mainCamera;
        m_State->CancellationToken = std::move(cancellationToken);
    }

    LoadSceneOperationAsync::~LoadSceneOperationAsync() = default;

    // Already multiplied by the weight, so the caller divides by the total weight only. With
    // weights 3 and 1, a first scene that is half loaded returns 1.5 and adds 1.5 / 4 = 0.375 to
    // the bar. Before the load starts and after Dispose the result is 0.
    float LoadSceneOperationAsync::Progress() const
    {
        const float progress = m_State->Operation ? m_State->Operation->Progress() : 0.0f;
        return progress * m_LoadingWeight;
    }

    // Can be called at any time and more than once. Clearing the operation ends the wait loop in
    // Run, and clearing the service makes a run that starts later return null at once.
    void LoadSceneOperationAsync::Dispose()
    {
        if (m_State->Operation)
            m_State->Operation->Dispose();
        m_State->Operation.reset();
        m_State->Service = nullptr;
        m_State->MainCamera.Reset();
    }

    Engine::Task<ISceneRoot*> LoadSceneOperationAsync::RunAsync()
    {
        return Run(m_State);
    }

    // Yields null for a cancelled, disposed, unavailable or failed load instead of throwing, so
    // one bad scene does not stop the others. The state comes in by value so that the coroutine
    // frame holds its own share of it.
    Engine::Task<ISceneRoot*> LoadSceneOperationAsync::Run(std::shared_ptr<State> state)
    {
        if (state->CancellationToken.IsCancellationRequested() || state->Service == nullptr)
            co_return nullptr;
        state->Operation =
            state->Service->TryLoadSceneAsync(state->SceneReference, state->LoadMode, state->CancellationToken);
        if (!state->Operation)
        {
            LoggingConfiguration::GetLogger<LoadSceneOperationAsync>().Warning(
                "Scene loader: no scene to load for '{}'.", state->SceneReference.Key());
            co_return nullptr;
        }
        // The pointer is tested again on every pass because Dispose may clear it while this
        // coroutine waits for the next frame.
        while (state->Operation && !state->Operation->IsComplete())
        {
            if (state->CancellationToken.IsCancellationRequested())
            {
                state->Operation->Dispose();
                state->Operation.reset();
                co_return nullptr;
            }
            co_await Engine::NextFrame();
        }
        // Comes before the success check so that a cancelled load is not logged as a failed one.
        if (state->CancellationToken.IsCancellationRequested())
            co_return nullptr;
        if (!state->Operation || !state->Operation->IsSucceeded())
        {
            LoggingConfiguration::GetLogger<LoadSceneOperationAsync>().Error(
                "Scene loader: the scene '{}' failed to load.", state->SceneReference.Key());
            co_return nullptr;
        }
        ISceneRoot* sceneRoot = nullptr;
        // The first root object with an ISceneRoot wins, but the loop goes on: every root object
        // may carry an AddCameraToStack that needs the main camera.
        for (Engine::SceneObject* root : state->Operation->Result->GetRootObjects())
        {
            if (sceneRoot == nullptr)
                sceneRoot = root->GetComponent<ISceneRoot>();
            if (auto* stack = root->GetComponent<AddCameraToStack>())
                stack->Add(state->MainCamera.Get());
        }
        // Scans the scene before the root is handed out, so the caller can register services and
        // initialize without a separate step.
        if (sceneRoot != nullptr)
            sceneRoot->ProcessObjects();
        co_return sceneRoot;
    }

    // Returns the roots of the scenes that loaded. Throws if the loader is destroyed or the caller
    // cancels during the wait.
    Engine::Task<std::vector<ISceneRoot*>> SceneLoader::LoadScenesAsync(
        AssetDelivery::ZelvanAssetDeliveryService& service, ProgressCallback progressCallback,
        Engine::CancellationToken cancellationToken)
    {
        *m_ProgressCallback = std::move(progressCallback);
        *m_Loaded = false;
        // A teardown mid-load cancels the loads too; past it the loader's members are gone.
        const Engine::CancellationToken gone = DestroyToken();
        Engine::CancellationTokenSource loading = Engine::CancellationTokenSource::Linked(cancellationToken, gone);
        std::vector<std::shared_ptr<LoadSceneOperationAsync>> operations;
        operations.reserve(m_Scenes.size());
        float totalWeight = 0;
        for (const SceneToLoad& scene : m_Scenes)
        {
            operations.push_back(
                std::make_shared<LoadSceneOperationAsync>(&service, scene.Reference, Engine::LoadSceneMode::Additive,
                                                          m_MainCamera.Get(), scene.LoadingBarWeight, loading.Token()));
            totalWeight += scene.LoadingBarWeight;
        }
        // Kept from the start, so that a teardown while they load disposes them.
        m_LoadOperations->insert(m_LoadOperations->end(), operations.begin(), operations.end());
        // A source of its own, so the progress routine can be stopped when this method ends
        // without cancelling the loads. It is linked to `gone` so that a teardown stops the
        // routine too.
        Engine::CancellationTokenSource stop = Engine::CancellationTokenSource::Linked(gone);
        ProgressRoutine(operations, totalWeight, stop.Token()).Forget();

        // Whatever the outcome, the routine stops.
        struct StopOnExit
        {
            // A reference is enough: `stopOnExit` is declared after `stop` and is therefore
            // destroyed before it, on a return as well as on an exception.
            Engine::CancellationTokenSource& Stop;
            ~StopOnExit() { Stop.Cancel(); }
        } stopOnExit{stop};

        std::vector<Engine::Task<ISceneRoot*>> runs;
        runs.reserve(operations.size());
        for (auto& operation : operations)
            runs.push_back(operation->RunAsync());
        std::vector<ISceneRoot*> loaded = co_await Engine::WhenAll(std::move(runs));
        // This check has to stand between the wait and the next use of a member, because the
        // loader may have been destroyed meanwhile. `gone` is a local copy of the token and can
        // still be read.
        gone.ThrowIfCancellationRequested();
        cancellationToken.ThrowIfCancellationRequested();
        *m_Loaded = true;
        // Scenes without a root are left out, so positions need not match m_Scenes: three scenes
        // with one failure give two roots.
        std::vector<ISceneRoot*> roots;
        for (ISceneRoot* root : loaded)
            if (root != nullptr)
                roots.push_back(root);
        co_return roots;
    }

    // Runs detached, so it takes the operations by value and keeps them alive itself.
    Engine::Task<> SceneLoader::ProgressRoutine(std::vector<std::shared_ptr<LoadSceneOperationAsync>> operations,
                                                float totalWeight, Engine::CancellationToken stop)
    {
        // The stop token is tested first; the short-circuit keeps the members from being read
        // after a teardown.
        while (!stop.IsCancellationRequested() && !*m_Loaded && *m_ProgressCallback)
        {
            // With no weight at all the division is impossible, so the callback is not called.
            if (totalWeight > 0)
            {
                float progress = 0;
                for (const auto& operation : operations)
                    progress += operation->Progress() / totalWeight;
                (*m_ProgressCallback)(progress);
            }
            co_await Engine::NextFrame();
        }
    }

    // Disposes finished loads as well as running ones, since the list keeps every operation this
    // loader has started.
    void SceneLoader::OnDestroy()
    {
        for (auto& operation : *m_LoadOperations)
            operation->Dispose();
        m_LoadOperations->clear();
        *m_ProgressCallback = nullptr;
    }
} // namespace Scripts::Runtime::Boothstrap
