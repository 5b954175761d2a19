#pragma once

#include "engine/async/Task.h"
#include "framework/Commands/Command.h"
#include "framework/TutorialManager/Tutorial.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameContext;
}

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Tutorials
{
    class ITutorialManager;
    class TutorialContext;
} // namespace Scripts::Runtime::Tutorials

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // A command that plays one tutorial: blocking, so the rest of the pipeline waits while it
    // plays, never repeated, and important. The back key is off while it runs. A run that fails
    // is put back as it was found (overlay gone, no tutorial running, back key per the command)
    // and its error goes on to the pipeline; the tutorial runs again at a later start.
    class TutorialCommand : public Korvel::Framework::Commands::Command
    {
    public:
        using ConditionPtr = std::shared_ptr<Korvel::Framework::Conditions::Condition>;
        using StepList = Korvel::Framework::TutorialManager::Tutorial::StepList;

        TutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories, ConditionPtr condition,
                        bool enableBackNavigationAfterFinish);
        ~TutorialCommand() override;

        // The tutorial's name in the tutorial settings, also its id in the tutorial service.
        virtual std::string TutorialId() const = 0;
        // The steps in run order, built once; the same list every time.
        virtual const StepList& TutorialSteps() const = 0;
        // "<TutorialId> Tutorial".
        std::string CmdName() const override;

        // Whether the back key works again once the tutorial has ended.
        bool EnableBackNavigationAfterFinish() const { return m_EnableBackNavigationAfterFinish; }
        // The run of the last execution; null before it.
        Korvel::Framework::TutorialManager::Tutorial* RunningTutorial() const { return m_Tutorial.get(); }

    protected:
        Engine::Task<> OnExecuteAsync() override;
        void OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;

        // Forgets the services and the context.
        virtual void Cleanup();
        // The back key per the command's flag.
        virtual Engine::Task<> OnBeforeFinish();
        // The back key off.
        virtual Engine::Task<> OnBeforeStart();
        virtual Engine::Task<> ProcessTutorial() = 0;

        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        Tutorials::ITutorialManager* m_TutorialManager = nullptr;
        Boothstrap::IZelvanGameContext* m_GameContext = nullptr;
        std::unique_ptr<Tutorials::TutorialContext> m_TutorialContext;
        std::unique_ptr<Korvel::Framework::TutorialManager::Tutorial> m_Tutorial;
        bool m_EnableBackNavigationAfterFinish;
        // Run once after the command has finished.
        std::function<void()> m_AfterCompleteCallback;

    private:
        Engine::Task<> Process();
        // What a failed run leaves: no overlay, no tutorial running, the finish hooks undone.
        Engine::Task<> RestoreAfterFailure();
        void OnTutorialCompleted(Korvel::Framework::TutorialManager::Tutorial& tutorial);
    };

    // A tutorial played on the world map: it waits for the map to show, pins the camera on the
    // hero and hands the map's camera, navigation and world map to the steps.
    class MapTutorialCommand : public TutorialCommand
    {
    public:
        using TutorialCommand::TutorialCommand;

    protected:
        void OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        Engine::Task<> OnBeforeStart() override;
        // Camera dragging on again.
        Engine::Task<> OnBeforeFinish() override;
        Engine::Task<> ProcessTutorial() override;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
