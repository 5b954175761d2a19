#pragma once

namespace Scripts::Runtime::Campaing
{
    // Files the campaign portal for "$type" in map scenes and the campaign detail popup's template
    // (again is fine).
    void RegisterCampaignContent();
} // namespace Scripts::Runtime::Campaing
