/*
 * Loads an asset through a reference and hands back the wanted part of it, or null after logging
 * why. LoadGameObjectWithComponent fills a LoadPlan with how to start the load and what to take
 * from the result; detail::Load runs the plan, and ComponentOf turns its answer into a component
 * pointer. Load joins an operation the reference already has, or starts one, and tells a counting
 * reference when it begins and ends. The reference is only borrowed, so Load checks after each
 * wait that it still exists.
 */
#include "framework/AddressableUtils/AddressablesExtensions.h"

#include "engine/async/Awaiters.h"
#include "engine/runtime/Time.h"
#include "framework/AddressableUtils/AssetReferenceAuto.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <cstdint>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Miskana::Game::Utils::AddressablesExtensions
{
    namespace detail
    {
        namespace
        {
            // Asked after a wait, before the pointer to the reference is used again; on true the
            // caller must return without touching it.
            bool Gone(const std::weak_ptr<const void>& alive)
            {
                if (!alive.expired())
                    return false;
                LoggingConfiguration::GetLogger("Miskana.Game.Utils.AddressablesExtensions")
                    .Warning("An asset reference went away while its asset was loading.");
                return true;
            }

            // Done at once, or at the update phase after the load ends: where a wait that looked at the
            // load each frame would go on.
            Engine::Task<> UntilDone(Engine::AssetOpBase op)
            {
                if (op.IsDone())
                    co_return;
                // Read before waiting, so the update to resume at is counted from the frame the
                // wait began in, not from the one the load ended in.
                const int64_t began = Engine::Time::FrameCount();
                const Engine::Task<> done = op.Completion();
                co_await done;
                co_await Engine::NextUpdateAfter(began);
            }
        } // namespace

        Engine::Task<std::shared_ptr<Engine::Object>> Load(Engine::AssetRef& reference, LoadPlan plan)
        {
            // Held as a pointer with its liveness: the reference may go while we wait.
            Engine::AssetRef* target = &reference;
            const std::weak_ptr<const void> alive = reference.Liveness();
            auto* counting = dynamic_cast<::Utils::IAssetReference*>(target);
            // Points into the plan, which was passed by value and so lives in the coroutine as
            // long as this name is used.
            const std::string& type = plan.TypeName;

            if (counting != nullptr)
                counting->StartLoading();

            // Only logged: the load still goes ahead, so a bad key also gives the two later errors
            // and ends with null.
            if (!target->IsValidKey())
                LoggingConfiguration::GetLogger("Miskana.Game.Utils.AddressablesExtensions")
                    .Error("{}{}",
                           plan.ComponentForm ? "GameObject reference doesn't have data for type "
                                              : "Object reference doesn't have data for ",
                           type);

            if (target->HasOperation() && !target->OperationHandle().IsDone())
            {
                Engine::AssetOpBase running = target->OperationHandle();
                // Named first: temporaries inside a co_await expression are not safe with every compiler.
                Engine::Task<> untilDone = UntilDone(running);
                co_await untilDone;
                if (Gone(alive))
                    co_return nullptr;
            }

            Engine::AssetOpBase op;
            // Looked at afresh after the wait: if the operation was released meanwhile, this call
            // starts a load of its own.
            if (target->HasOperation())
            {
                op = target->OperationHandle();
                if (counting != nullptr)
                    counting->Loaded(false);
            }
            else
            {
                op = plan.Start(*target);
                Engine::Task<> untilDone = UntilDone(op);
                co_await untilDone;
                if (Gone(alive))
                    co_return nullptr;
                // Only the call that started the load waits the extra frame; one that joined an
                // existing operation goes straight on.
                if (plan.SkipFrame)
                {
                    Engine::Task<> nextFrame = Engine::NextFrame();
                    co_await nextFrame;
                    if (Gone(alive))
                        co_return nullptr;
                }
                // Told even when the load failed, so the caller counts as a user and owes an
                // UnloadAsset after a null result too.
                if (counting != nullptr)
                    counting->Loaded(true);
            }

            if (!op.Succeeded())
                LoggingConfiguration::GetLogger("Miskana.Game.Utils.AddressablesExtensions")
                    .Error("{}{}",
                           plan.ComponentForm ? "GameObject loading Failed for type " : "Object loading Failed for ",
                           type);

            std::shared_ptr<Engine::Object> result = plan.Take(op.ResultObject());
            if (!result)
                LoggingConfiguration::GetLogger("Miskana.Game.Utils.AddressablesExtensions")
                    .Error("{}{}",
                           plan.ComponentForm ? "GameObject doesn't have component " : "Object doesn't have component ",
                           type);
            co_return result;
        }

        // The shared pointer ends with this coroutine and the plain pointer returned keeps nothing
        // alive, so it is good only while something else, such as the reference, holds the asset.
        Engine::Task<Engine::Component*> ComponentOf(Engine::Task<std::shared_ptr<Engine::Object>> load)
        {
            std::shared_ptr<Engine::Object> found = co_await load;
            co_return dynamic_cast<Engine::Component*>(found.get());
        }
    } // namespace detail

    Engine::Task<Engine::Component*> LoadGameObjectWithComponent(Engine::AssetRef& assetReference,
                                                                 ComponentType component)
    {
        detail::LoadPlan plan;
        plan.TypeName = component.FullName;
        plan.ComponentForm = true;
        plan.Start = [](Engine::AssetRef& reference) -> Engine::AssetOpBase
        { return reference.LoadAssetAsync<Engine::SceneObject>(); };
        plan.Take =
            [find = component.Find](const std::shared_ptr<Engine::Object>& asset) -> std::shared_ptr<Engine::Object>
        {
            auto* object = dynamic_cast<Engine::SceneObject*>(asset.get());
            Engine::Component* found = object != nullptr && find ? find(*object) : nullptr;
            // Points at the component but shares ownership of the whole asset, so the component
            // cannot outlive the object it sits on.
            return found != nullptr ? std::shared_ptr<Engine::Object>(asset, found) : nullptr;
        };
        return detail::ComponentOf(detail::Load(assetReference, std::move(plan)));
    }
} // namespace Miskana::Game::Utils::AddressablesExtensions
