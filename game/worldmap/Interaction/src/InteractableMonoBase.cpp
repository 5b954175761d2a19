/*
 * Runs an interaction in two stages on the components of the owner: the behaviours one after
 * another, each giving a result, then the finished behaviours, which receive the collected
 * results. Initialize gathers both lists, so it has to run before the steps are initialized or an
 * interaction starts. m_Interacting lets one interaction run at a time. A cancelled result ends
 * the first stage but not the second, while an exception ends the whole run, is logged and goes on
 * to whoever awaits the task.
 */
#include "game/Interaction/InteractableMonoBase.h"

#include "engine/core/DescribeException.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/IInteractableProgressTarget.h"
#include "game/Interaction/IInteractionBehaviour.h"
#include "game/Interaction/IInteractionFinishedBehaviour.h"
#include "game/Interaction/IInteractionResult.h"
#include "game/Interaction/InteractionResultsCollection.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace Scripts::Runtime::Interaction
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    Engine::Vector3 InteractableMonoBase::WorldPosition() const
    {
        return Owner() != nullptr ? Owner()->GetTransform()->Position() : Engine::Vector3();
    }

    void InteractableMonoBase::Initialize()
    {
        // Both lists are built in locals and stored only when complete, so an exception while
        // gathering leaves the members as they were.
        std::vector<Engine::ObjectRef<IInteractionBehaviour>> behaviours;
        std::vector<Engine::ObjectRef<IInteractionFinishedBehaviour>> afterSteps;
        try
        {
            if (Owner() != nullptr)
            {
                for (IInteractionBehaviour* behaviour : Owner()->GetComponents<IInteractionBehaviour>())
                    behaviours.emplace_back(behaviour);
                std::vector<IInteractionFinishedBehaviour*> found =
                    Owner()->GetComponents<IInteractionFinishedBehaviour>();
                // Higher Priority runs first and equal ones keep their component order: priorities
                // 1, 5, 5 give the second, the third, then the first.
                std::stable_sort(found.begin(), found.end(),
                                 [](const IInteractionFinishedBehaviour* a, const IInteractionFinishedBehaviour* b)
                                 { return a->Priority() > b->Priority(); });
                for (IInteractionFinishedBehaviour* afterStep : found)
                    afterSteps.emplace_back(afterStep);
            }
        }
        catch (...)
        {
            LoggingConfiguration::GetLogger<InteractableMonoBase>().Error("{} error", Name());
            throw;
        }
        m_InteractionBehaviours = std::move(behaviours);
        m_InteractionFinishedBehaviours = std::move(afterSteps);
        // Setup comes after both lists are stored, so a behaviour that looks back at this object
        // finds them complete.
        for (const auto& behaviour : *m_InteractionBehaviours)
            if (IInteractionBehaviour* step = behaviour.Get())
                step->Setup(this);
    }

    void InteractableMonoBase::InitializeSteps(Boothstrap::IZelvanGameContext& context)
    {
        // A dynamic_cast of a null pointer gives null, so an empty reference is skipped just like
        // a step that takes no context.
        for (const auto& behaviour : *m_InteractionBehaviours)
            if (auto* initializable = dynamic_cast<Boothstrap::IInitializableContext*>(behaviour.Get()))
                initializable->Initialize(context);
        for (const auto& afterStep : *m_InteractionFinishedBehaviours)
            if (auto* initializable = dynamic_cast<Boothstrap::IInitializableContext*>(afterStep.Get()))
                initializable->Initialize(context);
    }

    void InteractableMonoBase::DeInitializeSteps()
    {
        for (const auto& behaviour : *m_InteractionBehaviours)
            if (auto* initializable = dynamic_cast<Boothstrap::IInitializableContext*>(behaviour.Get()))
                initializable->DeInitialize();
        for (const auto& afterStep : *m_InteractionFinishedBehaviours)
            if (auto* initializable = dynamic_cast<Boothstrap::IInitializableContext*>(afterStep.Get()))
                initializable->DeInitialize();
    }

    // Asks the owner's components and not the stored lists, so the answer does not depend on
    // Initialize. With countedOnly a target must also report IsPartOfTotalProgress; without it,
    // one progress target of either kind is enough.
    bool InteractableMonoBase::HasProgressAfterStep(bool countedOnly) const
    {
        if (Owner() == nullptr)
            return false;
        for (IInteractionFinishedBehaviour* afterStep : Owner()->GetComponents<IInteractionFinishedBehaviour>())
            if (const auto* target = dynamic_cast<const IInteractableProgressTarget*>(afterStep))
                if (!countedOnly || target->IsPartOfTotalProgress())
                    return true;
        return false;
    }

    void InteractableMonoBase::Interact()
    {
        InteractAsync().Forget();
    }

    Engine::Task<std::shared_ptr<InteractionResultsCollection>> InteractableMonoBase::InteractAsync()
    {
        // A call during a running interaction yields null at once and raises no event, so callers
        // have to test the result.
        if (*m_Interacting)
            co_return nullptr;
        // Set before the first co_await, so that a call made while a step is suspended, or from a
        // begin listener, is turned away.
        m_Interacting = true;
        // The running interaction works on copies: a list rebuilt meanwhile does not touch it.
        std::vector<Engine::ObjectRef<IInteractionBehaviour>> behaviours = *m_InteractionBehaviours;
        std::vector<Engine::ObjectRef<IInteractionFinishedBehaviour>> afterSteps = *m_InteractionFinishedBehaviours;
        std::exception_ptr failure;
        std::shared_ptr<InteractionResultsCollection> collection;
        try
        {
            if (!m_OnInteractionBegin->Empty())
                m_OnInteractionBegin->Invoke(this);
            Engine::Task<std::vector<std::shared_ptr<IInteractionResult>>> running =
                ProcessInteraction(std::move(behaviours));
            const std::vector<std::shared_ptr<IInteractionResult>> results = co_await running;
            collection = std::make_shared<InteractionResultsCollection>(results);
            Engine::Task<> finishing = InteractionFinished(std::move(afterSteps), collection);
            co_await finishing;
            // Cleared before the end event, so a listener may start the next interaction from
            // there.
            m_Interacting = false;
            if (!m_OnInteractionEnd->Empty())
                m_OnInteractionEnd->Invoke(this);
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        // Exceptions from the steps and from the listeners both arrive here. The flag has to be
        // cleared on this path too, or the object would turn away later interactions for good.
        if (failure)
        {
            m_Interacting = false;
            LoggingConfiguration::GetLogger<InteractableMonoBase>().Error("{} interaction failed: {}", Name(),
                                                                          Engine::DescribeException(failure));
            std::rethrow_exception(failure);
        }
        co_return collection;
    }

    Engine::Task<std::vector<std::shared_ptr<IInteractionResult>>> InteractableMonoBase::ProcessInteraction(
        std::vector<Engine::ObjectRef<IInteractionBehaviour>> behaviours)
    {
        std::vector<std::shared_ptr<IInteractionResult>> results;
        for (const auto& entry : behaviours)
        {
            IInteractionBehaviour* behaviour = entry.Get();
            if (behaviour == nullptr)
            {
                LoggingConfiguration::GetLogger<InteractableMonoBase>().Error("{} has null interaction!", Name());
                continue;
            }
            Engine::Task<std::shared_ptr<IInteractionResult>> step = behaviour->OnInteraction(this);
            std::shared_ptr<IInteractionResult> result = co_await step;
            // A missing result is an error and not a way to cancel: the exception reaches
            // InteractAsync and the finished behaviours do not run.
            if (result == nullptr)
                throw std::logic_error(Name() + ": an interaction behaviour gave no result");
            // The cancelled result is not kept and later behaviours do not start. If the second of
            // three cancels, results holds only the first, and the finished behaviours still run
            // with that one.
            if (result->WasCancelled())
                break;
            results.push_back(std::move(result));
        }
        co_return results;
    }

    Engine::Task<> InteractableMonoBase::InteractionFinished(
        std::vector<Engine::ObjectRef<IInteractionFinishedBehaviour>> afterSteps,
        std::shared_ptr<InteractionResultsCollection> collection)
    {
        for (const auto& entry : afterSteps)
        {
            // Looked up just before its turn, because an earlier step may have removed it.
            IInteractionFinishedBehaviour* afterStep = entry.Get();
            if (afterStep == nullptr)
                continue;
            Engine::Task<> step = afterStep->OnInteractionFinished(*collection, this);
            co_await step;
        }
    }
} // namespace Scripts::Runtime::Interaction
