#pragma once

namespace Scripts::Runtime::Campaing
{
    // Files the campaign portal for "$type" in map scenes and the templates of the campaign detail
    // and campaign-finished popups (again is fine).
    void RegisterCampaignContent();
} // namespace Scripts::Runtime::Campaing
