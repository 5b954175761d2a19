#pragma once

#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Tutorials/ITutorialManager.h"

#include <map>
#include <string>

namespace Scripts::Runtime::Tutorials
{
    // The tutorial service as far as the start needs it: the progress of each tutorial by id.
    // Saved progress and the tutorial steps come with the tutorials themselves; until then it
    // starts with no progress at all.
    class TutorialService final : public ITutorialManager,
                                  public ITutorialDataStorage,
                                  public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(TutorialService, ITutorialManager, ITutorialDataStorage,
                             Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        const TutorialData* GetTutorialData(const std::string& tutorialId) const override;
        bool EntryTutorialCompleted() const override;
        void CompleteTutorial(const std::string& tutorialId) override;
        void ResetTutorials() override { m_Data.clear(); }
        // No tutorial is started yet.
        bool IsTutorialRunning() const override { return false; }

        // Records progress (the tutorial steps call it).
        void SetTutorialData(TutorialData data);

    private:
        std::map<std::string, TutorialData> m_Data;
    };
} // namespace Scripts::Runtime::Tutorials
