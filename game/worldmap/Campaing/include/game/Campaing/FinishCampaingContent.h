#pragma once

namespace Scripts::Runtime::Campaing
{
    // Files the campaign's finishing map component for scene documents.
    void RegisterFinishCampaingContent();
} // namespace Scripts::Runtime::Campaing
