/*
 * Loads a scene object template on demand, makes copies of it and lets the template go with the
 * last copy. The working data sits in a shared state that the coroutines hold by themselves, so a
 * load may end after the loader is gone. The first Instantiate without a template drives the load,
 * and others asked for meanwhile wait for its end. Destroy keeps the list of copies that decides
 * when the template is dropped.
 */
#include "game/Screens/AddressablePrefab.h"

#include "engine/assets/Catalog.h"
#include "engine/async/Awaiters.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/runtime/Time.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace Scripts::Runtime::Screens
{
    namespace
    {
        // The words for the error log do not follow the enum: Pending reads as "None", while the
        // enum's own None leaves the switch and reads as "Invalid".
        const char* StatusName(Engine::AssetStatus status)
        {
            switch (status)
            {
            case Engine::AssetStatus::Pending:
                return "None";
            case Engine::AssetStatus::Succeeded:
                return "Succeeded";
            case Engine::AssetStatus::Failed:
                return "Failed";
            case Engine::AssetStatus::None:
                break;
            }
            return "Invalid";
        }
    } // namespace

    struct AddressablePrefab::State
    {
        Engine::AssetRef AssetRef;
        std::shared_ptr<Engine::SceneObject> Template;
        // Refs that do not keep the copies alive; an entry whose copy was destroyed elsewhere
        // stays in the list until the next Destroy sweeps it out.
        std::vector<Engine::ObjectRef<Engine::SceneObject>> Instances;
        bool Loading = false;
        // Completed when the load under way ends; copies asked for meanwhile wait for it.
        Engine::TaskCompletionSource<> LoadEnded;
        // Cleared when the loader goes; a load still under way then finishes without effect.
        bool Alive = true;
    };

    AddressablePrefab::AddressablePrefab(Engine::AssetRef assetRef) : m_State(std::make_shared<State>())
    {
        m_State->AssetRef = std::move(assetRef);
    }

    AddressablePrefab::~AddressablePrefab()
    {
        m_State->Alive = false;
    }

    const Engine::AssetRef& AddressablePrefab::AssetReference() const
    {
        return m_State->AssetRef;
    }

    size_t AddressablePrefab::InstancesAlive() const
    {
        return m_State->Instances.size();
    }

    Engine::Task<> AddressablePrefab::Prepare()
    {
        // The coroutine gets the shared state rather than this object, which may be destroyed
        // while the load is under way.
        return PrepareState(m_State);
    }

    Engine::Task<> AddressablePrefab::PrepareState(std::shared_ptr<State> state)
    {
        const Engine::AssetRef& reference = state->AssetRef;
        // An operation that has already succeeded on the reference supplies the template without a
        // new load. An asset that is not a scene object casts to null, which Instantiate later
        // reports as a missing template.
        if (reference.HasOperation() && reference.OperationHandle().Succeeded())
        {
            if (!state->Template)
                state->Template = std::dynamic_pointer_cast<Engine::SceneObject>(reference.Asset());
            co_return;
        }
        // Set before the first suspension, so that a copy asked for during the load waits for it
        // instead of starting another.
        state->Loading = true;
        const Engine::AssetOp<Engine::SceneObject> load =
            Engine::Catalog::Current().LoadAsync<Engine::SceneObject>(reference.Key());
        std::shared_ptr<Engine::SceneObject> loaded = co_await load;
        state->Loading = false;
        if (state->Alive)
            state->Template = std::move(loaded);
        // A source completes only once, so a fresh one is put in place before the waiters of the
        // old one are woken; a later load then has its own to complete.
        std::exchange(state->LoadEnded, {}).TrySetResult();
    }

    Engine::Task<Engine::SceneObject*> AddressablePrefab::Instantiate(Engine::SceneObject* parent, bool reuseIfExists)
    {
        // Whether a parent was given is noted now, because after the wait an empty ref alone could
        // not tell a destroyed parent from none.
        return InstantiateState(m_State, parent, parent != nullptr, reuseIfExists);
    }

    Engine::Task<Engine::SceneObject*> AddressablePrefab::InstantiateState(
        std::shared_ptr<State> state, Engine::ObjectRef<Engine::SceneObject> parent, bool hasParent, bool reuseIfExists)
    {
        // Reuse hands back the first copy still alive, in order of creation, and leaves it under
        // the parent it has.
        if (reuseIfExists)
            for (const auto& instance : state->Instances)
                if (Engine::SceneObject* live = instance.Get())
                    co_return live;
        bool didPrepare = false;
        if (!state->Template)
        {
            if (!state->Loading)
            {
                didPrepare = true;
                co_await PrepareState(state);
            }
            else
            {
                const int64_t began = Engine::Time::FrameCount();
                // The wait is made before it is awaited, so no temporary lives across the suspension.
                const Engine::Task<> loaded = state->LoadEnded.GetTask();
                // Held weakly meanwhile: a load that never ends must not keep its own waiter.
                const std::weak_ptr<State> waiting = state;
                state.reset();
                co_await loaded;
                // The load that ended holds the state.
                state = waiting.lock();
                // On at the update phase, as a wait that looked at the load each frame would go on.
                co_await Engine::NextUpdateAfter(began);
            }
        }
        if (!state->Template && state->Alive)
            co_await Engine::NextFrame();
        // The loader went away meanwhile: nobody would track the copy.
        if (!state->Alive)
            co_return nullptr;
        if (!state->Template)
        {
            auto logger = Korvel::Framework::Logging::LoggingConfiguration::GetLogger<AddressablePrefab>();
            const std::string flag = didPrepare ? "True" : "False";
            const Engine::AssetRef& reference = state->AssetRef;
            if (reference.Key().empty())
                logger.Error("Prefab is null and no guid! what do yo uwant to load?! {}", flag);
            else
            {
                logger.Error("Prefab is null! didPrepare: {} guid: {}", flag, reference.Key());
                logger.Error("{}", StatusName(reference.OperationHandle().Status()));
            }
            throw std::invalid_argument("The Object you want to instantiate is null.");
        }
        // Without this check a copy meant for a parent destroyed during the load would be made
        // with no parent at all.
        if (hasParent && parent.Get() == nullptr)
            throw std::logic_error("The parent of the new instance has been destroyed.");
        Engine::SceneObject* instance = Engine::Instantiate(state->Template.get(), parent.Get());
        state->Instances.emplace_back(instance);
        co_return instance;
    }

    void AddressablePrefab::Destroy(Engine::SceneObject* instance)
    {
        State& state = *m_State;
        // Sweeps out the given copy together with the entries already dead; called with null, it
        // only clears the dead ones.
        std::erase_if(state.Instances, [instance](const Engine::ObjectRef<Engine::SceneObject>& tracked)
                      { return tracked.Get() == instance || tracked.Get() == nullptr; });
        // A copy that is already on its way out is not destroyed a second time.
        if (instance != nullptr && !instance->IsDestroyPending())
            Engine::Destroy(instance);
        // With copies A and B, destroying A stops here and keeps the template for B; destroying B
        // empties the list and drops it, so the next Instantiate has to prepare it again.
        if (!state.Instances.empty())
            return;
        if (state.AssetRef.HasOperation())
            state.AssetRef.ReleaseAsset();
        state.Template.reset();
    }
} // namespace Scripts::Runtime::Screens
