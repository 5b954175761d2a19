/*
 * Serves campaigns from a plain list and finds them by id, with the current one kept as an id and
 * looked up anew each time.
 */
#pragma once

#include "game/Campaing/ICampaignService.h"

#include <cstdint>
#include <vector>

namespace Scripts::Testing
{
    // Campaign records a test lists; unlocking one and the current id are written down.
    class FakeCampaigns final : public Scripts::Runtime::Campaing::ICampaignService
    {
    public:
        ENGINE_DECLARE_BASES(FakeCampaigns, ICampaignService);
        using CampaingData = Scripts::Runtime::Campaing::CampaingData;
        std::vector<CampaingData> All;

        // None until a test or the code under test sets one.
        CampaingData* CurrentCampaign() const override { return CurrentId < 0 ? nullptr : GetCampaign(CurrentId); }
        // Hands out a pointer into All, or null for an unknown id; with duplicate ids the first
        // wins. Adding to All may move its elements, so fill the list before keeping such a
        // pointer. The cast is needed because the interface returns changeable records from a
        // const method.
        CampaingData* GetCampaign(int32_t id) const override
        {
            for (const auto& campaign : All)
                if (campaign.CampaingId == id)
                    return const_cast<CampaingData*>(&campaign);
            return nullptr;
        }
        std::vector<CampaingData*> GetCampaigns() const override
        {
            std::vector<CampaingData*> campaigns;
            for (const auto& campaign : All)
                campaigns.push_back(const_cast<CampaingData*>(&campaign));
            return campaigns;
        }
        void SetCurrentCampaign(int32_t id) override { CurrentId = id; }
        // The id is logged even when no campaign has it, so Unlocked shows each request and not
        // only those that changed a state.
        void UnlockCampaign(int32_t id) override
        {
            if (CampaingData* campaign = GetCampaign(id))
                campaign->State = Scripts::Runtime::Campaing::CampaingState::Unlocked;
            Unlocked.push_back(id);
        }
        void CompleteCurrentCampaign() override {}
        void FinishCampaign(int32_t) override {}
        std::vector<int32_t> Unlocked;
        int32_t CurrentId = -1;
    };
} // namespace Scripts::Testing
