#pragma once

#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Persistence/IPersistentObject.h"
#include "framework/TutorialManager/ITutorialDataStorage.h"
#include "framework/TutorialManager/TutorialData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvel::Framework::TutorialManager
{
    // The saved progress of every tutorial that has started, as one record that each report
    // saves at once. Whether a tutorial runs now is known only while the application runs. The
    // subclass supplies the record's key.
    class TutorialDataStorage : public ITutorialDataStorage,
                                public Persistence::IPersistentDataObject<std::shared_ptr<TutorialManagerData>>
    {
    public:
        using Record = std::shared_ptr<TutorialManagerData>;

        ENGINE_DECLARE_BASES(TutorialDataStorage, ITutorialDataStorage,
                             Persistence::IPersistentDataObject<std::shared_ptr<TutorialManagerData>>);

        static constexpr const char* SourcePath = "./Packages/Korvel.Framework.TutorialManager/TutorialDataManager";

        bool IsTutorialRunning() const override { return m_IsTutorialRunning; }

        void RegisterToManager(Persistence::IPersistenceManager& manager) override;
        void Save() override;
        // Reads the record unless it is loaded; a saved text that cannot be read leaves the
        // progress empty (the persistence manager keeps the text under its side key).
        void Load() override;

        // Fetches the persistence manager and registers with it.
        void Initialize(Core::IGameContext& gameContext) override;
        void OnStart() override { Load(); }
        void DeInitialize() override {}

        void TutorialStarted(Tutorial& tutorial) override;
        void StepCompleted(ITutorialStep& step) override;
        void TutorialCompleted(Tutorial& tutorial) override;
        void TutorialInterrupted(Tutorial& tutorial) override;
        const TutorialData* GetTutorialData(int32_t tutorialId) const override;

        void OnLoadSuccessful(Record loadedData) override;
        void OnLoadUnSuccessful() override;
        Record OnSave() override { return m_Data; }

    protected:
        TutorialData* FindData(int32_t tutorialId) const;

        bool m_IsTutorialRunning = false;
        Persistence::IPersistenceManager* m_PersistenceManager = nullptr;
        // The one live record; empty until loaded.
        Record m_Data = std::make_shared<TutorialManagerData>();
    };
} // namespace Korvel::Framework::TutorialManager
