/*
 * Runs one tutorial as a command. OnSetContexts resolves the services and builds the context,
 * OnExecuteAsync creates the tutorial object and subscribes to it, and Process awaits the start
 * hook, the steps and the finish hook in that order. An error on the way goes through
 * RestoreAfterFailure and is then thrown again. The map variant extends both hooks: it waits for
 * the map before the steps and releases the camera after them.
 */
#include "game/Commands/TutorialCommands/TutorialCommand.h"

#include "MapTutorialDependencies.h"
#include "engine/core/DescribeException.h"
#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"
#include "framework/Commands/RequiredService.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/TutorialManager/ITutorialDataStorage.h"
#include "game/BoothstrapCore/ITutorialManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Map/CameraControl.h"
#include "game/Map/MapScreen.h"
#include "game/Map/PlayerMapNavigation.h"
#include "game/Map/ZelvanWorldMap.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Tutorials/TutorialContext.h"

#include <exception>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    using Korvel::Framework::Commands::RequiredService;
    using Korvel::Framework::TutorialManager::Tutorial;

    TutorialCommand::TutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                     ConditionPtr condition, bool enableBackNavigationAfterFinish)
        : Command(priority, std::move(categories), false, true, true),
          m_EnableBackNavigationAfterFinish(enableBackNavigationAfterFinish)
    {
        m_Condition = std::move(condition);
    }

    TutorialCommand::~TutorialCommand() = default;

    std::string TutorialCommand::CmdName() const
    {
        return TutorialId() + " Tutorial";
    }

    // Has to run before OnExecuteAsync, which uses the manager and the context without checking
    // them. The service pointers own nothing; the context is owned here and Cleanup drops it, so a
    // second run needs this call again.
    void TutorialCommand::OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        const std::string reader = CmdName();
        m_ScreenHolderLocator = &RequiredService<Screens::IScreenHolderLocator>(locator, reader);
        m_TutorialManager = &RequiredService<Tutorials::ITutorialManager>(locator, reader);
        m_GameContext = &RequiredService<Boothstrap::IZelvanGameContext>(locator, reader);
        auto& storage = RequiredService<Korvel::Framework::TutorialManager::ITutorialDataStorage>(locator, reader);
        m_TutorialContext = std::make_unique<Tutorials::TutorialContext>(*m_ScreenHolderLocator, storage,
                                                                         m_GameContext->ServiceLocator());
    }

    Engine::Task<> TutorialCommand::OnExecuteAsync()
    {
        auto definition = m_TutorialManager->GetTutorialDefinition(TutorialId());
        m_Tutorial = std::make_unique<Tutorial>(std::move(definition), TutorialSteps());
        m_Tutorial->Initialize(*m_TutorialContext);
        m_Tutorial->OnCompleted.Add(Engine::Delegate<void(Tutorial&)>(this, &TutorialCommand::OnTutorialCompleted));

        // C++ forbids co_await inside a catch handler, so the error is parked here and the
        // asynchronous restore runs after the handler has ended.
        std::exception_ptr failure;
        try
        {
            co_await Process();
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        if (failure)
        {
            co_await RestoreAfterFailure();
            std::rethrow_exception(failure);
        }

        if (m_AfterCompleteCallback)
        {
            // The member is emptied before the call, so the callback may store a new one without
            // having it wiped afterwards. A failed run does not get here.
            auto callback = std::move(m_AfterCompleteCallback);
            m_AfterCompleteCallback = nullptr;
            callback();
        }
    }

    Engine::Task<> TutorialCommand::Process()
    {
        co_await OnBeforeStart();
        co_await ProcessTutorial();
        co_await OnBeforeFinish();
        // Cleanup must follow the finish hook, because the hooks read the screen locator and the
        // context that it clears. m_Tutorial survives it and is still used below.
        Cleanup();
        Finish();
        // The delegate is built from the same object and method as the one added in
        // OnExecuteAsync, which is how the two are matched.
        m_Tutorial->OnCompleted.Remove(Engine::Delegate<void(Tutorial&)>(this, &TutorialCommand::OnTutorialCompleted));
        m_Tutorial->DeInitialize();
    }

    Engine::Task<> TutorialCommand::RestoreAfterFailure()
    {
        m_Tutorial->DestroyOverlay();
        // The context is already gone if the run failed after Cleanup, for example in Finish, and
        // then there is no storage to tell.
        if (m_TutorialContext != nullptr)
            m_TutorialContext->DataStorage().TutorialInterrupted(*m_Tutorial);
        // The finish hooks undo what the start hooks did; one that fails too must not hide the
        // run's own error.
        try
        {
            co_await OnBeforeFinish();
        }
        catch (...)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<TutorialCommand>().Warning(
                "The tutorial {} could not finish its hooks after a failed run: {}", TutorialId(),
                Engine::DescribeException(std::current_exception()));
        }
        m_Tutorial->OnCompleted.Remove(Engine::Delegate<void(Tutorial&)>(this, &TutorialCommand::OnTutorialCompleted));
        m_Tutorial->DeInitialize();
        // Left in place, the callback of a failed run could fire after a later successful one.
        m_AfterCompleteCallback = nullptr;
    }

    void TutorialCommand::OnTutorialCompleted(Tutorial&) {}

    void TutorialCommand::Cleanup()
    {
        m_ScreenHolderLocator = nullptr;
        m_TutorialManager = nullptr;
        m_GameContext = nullptr;
        m_TutorialContext.reset();
    }

    Engine::Task<> TutorialCommand::OnBeforeStart()
    {
        if (auto* holder = m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr)
            holder->SetBackAction(false);
        co_return;
    }

    Engine::Task<> TutorialCommand::OnBeforeFinish()
    {
        // The locator is null when a failure after Cleanup brings the run back here; the back
        // action then keeps its state.
        if (auto* holder = m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr)
            holder->SetBackAction(m_EnableBackNavigationAfterFinish);
        co_return;
    }

    void MapTutorialCommand::OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        TutorialCommand::OnSetContexts(locator);
    }

    Engine::Task<> MapTutorialCommand::OnBeforeStart()
    {
        // The base hook goes first, so back navigation is already off while the map is awaited. If
        // the map screen is missing, the throw leads to RestoreAfterFailure, whose finish hook
        // sets the back action to the constructor's value if there is a holder.
        co_await TutorialCommand::OnBeforeStart();
        auto* holder = m_ScreenHolderLocator->GetScreenHolder();
        auto* mapScreen = holder != nullptr ? holder->GetOnStack<Screens::MapScreen>(false) : nullptr;
        if (mapScreen == nullptr)
            throw std::logic_error(CmdName() + " starts without the map screen on the screen stack");
        co_await mapScreen->WaitForMapVisible();
        Detail::RegisterMapDependencies(*m_TutorialContext, true);
    }

    Engine::Task<> MapTutorialCommand::OnBeforeFinish()
    {
        Detail::ReleaseMapCamera(m_TutorialContext.get());
        co_await TutorialCommand::OnBeforeFinish();
    }

    Engine::Task<> MapTutorialCommand::ProcessTutorial()
    {
        co_await m_Tutorial->StartTutorialAsync();
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands
