#pragma once

namespace Scripts::Runtime::Campaing
{
    // Files the campaign portal for "$type" in map scenes and the templates of the campaign detail
    // popup with the shipped campaign's view and of the campaign-finished popup (again is fine).
    void RegisterCampaignContent();
} // namespace Scripts::Runtime::Campaing
