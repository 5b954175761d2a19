#pragma once

#include "engine/core/Event.h"
#include "framework/TutorialManager/TutorialDataStorage.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/BoothstrapCore/ITutorialManager.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Tutorials
{
    // The game's tutorial service: the saved progress under "Tutorials", with the tutorials
    // found by their names in the tutorial settings.
    class TutorialService final : public Korvel::Framework::TutorialManager::TutorialDataStorage,
                                  public ITutorialManager,
                                  public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(TutorialService, Korvel::Framework::TutorialManager::TutorialDataStorage, ITutorialManager,
                             Boothstrap::IInitializableContext);

        using Storage = Korvel::Framework::TutorialManager::TutorialDataStorage;

        std::string Key() const override { return "Tutorials"; }

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        using Storage::Initialize;
        void DeInitialize() override {}

        bool IsTutorialRunning() const override { return Storage::IsTutorialRunning(); }
        void TutorialStarted(Tutorial& tutorial) override { Storage::TutorialStarted(tutorial); }
        // Records the step, then tells the listeners.
        void StepCompleted(ITutorialStep& step) override;
        void TutorialCompleted(Tutorial& tutorial) override { Storage::TutorialCompleted(tutorial); }
        void TutorialInterrupted(Tutorial& tutorial) override { Storage::TutorialInterrupted(tutorial); }
        const TutorialData* GetTutorialData(int32_t tutorialId) const override
        {
            return Storage::GetTutorialData(tutorialId);
        }

        bool EntryTutorialCompleted() const override;
        std::shared_ptr<const TutorialDefinition> GetTutorialDefinition(const std::string& tutorialId) const override;
        const TutorialData* GetTutorialData(const std::string& tutorialId) const override;
        // A start and a completion of a run without steps: the record ends completed, not started.
        void CompleteTutorial(const std::string& tutorialId) override;
        void ResetTutorials() override;
        Engine::Event<ITutorialStep&>& OnTutorialStepCompleted() override { return m_OnTutorialStepCompleted; }

        // Forgets which steps of that tutorial completed and that it started or completed; no
        // caller in the game.
        void DeleteTutorialData(int32_t tutorialId);

    private:
        Engine::Event<ITutorialStep&> m_OnTutorialStepCompleted;
    };
} // namespace Scripts::Runtime::Tutorials
