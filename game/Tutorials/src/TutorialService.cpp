/*
 * Holds tutorial completion in a map keyed by tutorial id. CompleteTutorial writes through
 * SetTutorialData, and EntryTutorialCompleted reads through GetTutorialData, while Initialize only
 * logs and adds no record.
 */
#include "game/Tutorials/TutorialService.h"

#include "engine/log/Log.h"
#include "game/BoothstrapCore/StandIns.h"

namespace Scripts::Runtime::Tutorials
{
    void TutorialService::Initialize(Boothstrap::IZelvanGameContext&)
    {
        Boothstrap::StandIns::Say("tutorials", "the real service would load the saved tutorial progress and run the "
                                               "tutorial steps; starting with no progress (stand-in)");
    }

    const TutorialData* TutorialService::GetTutorialData(const std::string& tutorialId) const
    {
        auto found = m_Data.find(tutorialId);
        return found != m_Data.end() ? &found->second : nullptr;
    }

    bool TutorialService::EntryTutorialCompleted() const
    {
        // An id with no record gives null, which counts as not completed.
        const TutorialData* data = GetTutorialData(RepairCastle);
        return data != nullptr && data->Completed;
    }

    void TutorialService::CompleteTutorial(const std::string& tutorialId)
    {
        SetTutorialData(TutorialData{tutorialId, true});
    }

    void TutorialService::SetTutorialData(TutorialData data)
    {
        // The key gets its own copy, so moving it into the map leaves the id inside the record
        // intact. An existing record is replaced whole.
        std::string id = data.Id;
        m_Data[std::move(id)] = std::move(data);
    }
} // namespace Scripts::Runtime::Tutorials
