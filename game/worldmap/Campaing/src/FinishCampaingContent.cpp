/*
 * Ties a component name in scene documents to FinishCampaingBehaviour, with a reader that copies
 * the scene's field into the new component. The name and the field key must match the scene data
 * exactly, or the behaviour keeps its default campaign id.
 */
#include "game/Campaing/FinishCampaingContent.h"

#include "engine/assets/SceneDocument.h"
#include "game/Campaing/FinishCampaingBehaviour.h"

#include <functional>

namespace Scripts::Runtime::Campaing
{
    void RegisterFinishCampaingContent()
    {
        using Interaction::Behaviours::FinishCampaingBehaviour;
        // "m_UnlockNewCampaignID": the campaign to unlock after this one, -1 for none.
        Engine::SceneDocument::RegisterComponent<FinishCampaingBehaviour>(
            "FinishCampaingBehaviour", std::function<void(FinishCampaingBehaviour&, Engine::SceneFields&)>(
                                           [](FinishCampaingBehaviour& finish, Engine::SceneFields& fields)
                                           { fields.Read("m_UnlockNewCampaignID", finish.m_UnlockNewCampaignID); }));
    }
} // namespace Scripts::Runtime::Campaing
