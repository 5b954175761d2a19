/*
 * Lists the campaigns as entries and reports a click on one that is open. CampaignSelected stores
 * the selected id and a fresh list of record pointers, then has the entries created; from there
 * the index ties an entry to its record, both in SetupPrefab and in OnClicked. Initialize has to
 * run first, because without the campaign service the list stays empty. PlayUnlockAnimation works
 * on the list and the entries left by the last CampaignSelected.
 */
#include "game/Campaing/CampaignSelector.h"

#include "engine/l10n/LocalizedText.h"
#include "engine/tween/Shortcuts.h"
#include "game/Campaing/ICampaignService.h"
#include "game/Screens/ITooltipService.h"
#include "game/Settings/CampaignMapSettingsCollection.h"

#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Campaing
{
    namespace
    {
        constexpr Engine::Vector3 UnlockPunch{25, 25, 25};
        constexpr float UnlockPunchSeconds = 0.6f;
        constexpr int UnlockPunchVibrato = 10;
        constexpr float UnlockPunchElasticity = 1;

        // The id of the settings wins; the record's own id counts only when no settings are
        // attached. Selection, click and unlock compare through here, so both sides of a
        // comparison follow the same rule.
        int32_t SettingsId(const CampaingData& campaign)
        {
            return campaign.Settings != nullptr ? campaign.Settings->Id : campaign.CampaingId;
        }
    } // namespace

    Engine::Task<> CampaignItemView::Setup(const CampaingData& campaign)
    {
        if (*m_IconImage == nullptr)
            *m_IconImage = std::make_shared<Screens::AddressableImage>(Image.Get());
        const Settings::CampaignMapSettingsCollection* settings = campaign.Settings;
        if (settings == nullptr)
            co_return;
        // The settings outlive the entry, the copy of the reference outlives the wait.
        const Engine::AssetRef icon = settings->Icon;
        // A shared copy, so the loader survives the wait even if the member lets go of it
        // meanwhile. The name below is set only once this wait is over.
        const std::shared_ptr<Screens::AddressableImage> loader = *m_IconImage;
        co_await loader->Set(icon);
        if (Engine::LocalizedText* name = NameLabel.Get())
            name->SetTerm(settings->Name.m_TermId);
    }

    void CampaignSelector::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_ICampaignService = context.ServiceLocator().Get<ICampaignService>();
        *m_TooltipService = context.ServiceLocator().Get<Screens::ITooltipService>();
    }

    void CampaignSelector::CampaignSelected(const CampaingData& campaign)
    {
        *m_SelectedCampaign = SettingsId(campaign);
        *m_Campaigns =
            *m_ICampaignService != nullptr ? (*m_ICampaignService)->GetCampaigns() : std::vector<CampaingData*>{};
        // Comes last because SetupPrefab reads both the selected id and the list.
        Create(static_cast<int>(m_Campaigns->size()), this);
    }

    void CampaignSelector::SetupPrefab(CampaignItemView* view, int index)
    {
        // The index is not checked here; it has to lie within the list whose size went to Create.
        const CampaingData* campaign = (*m_Campaigns)[static_cast<size_t>(index)];
        view->Setup(*campaign).Forget();
        // The overlay stands for Locked alone. An Inaccessible entry goes without it, yet
        // OnClicked refuses both.
        if (Engine::SceneObject* locked = view->LockedOverlay.Get())
            locked->SetActive(campaign->State == CampaingState::Locked);
        if (Engine::SceneObject* selection = view->SelectionOverlay.Get())
            selection->SetActive(SettingsId(*campaign) == *m_SelectedCampaign);
    }

    void CampaignSelector::OnClicked(CampaignItemView* view, int index)
    {
        (void)view;
        if (index < 0 || static_cast<size_t>(index) >= m_Campaigns->size())
            return;
        const CampaingData& campaign = *(*m_Campaigns)[static_cast<size_t>(index)];
        // Tested before the lock, so a click on the selected entry does nothing at all, not even
        // show the tooltip.
        if (SettingsId(campaign) == *m_SelectedCampaign)
            return;
        if (campaign.State == CampaingState::Inaccessible || campaign.State == CampaingState::Locked)
        {
            Engine::SceneObject* anchor = ToolTipPosition.Get();
            // The tooltip's text comes from the settings, so without them a refused click stays
            // silent.
            if (*m_TooltipService != nullptr && campaign.Settings != nullptr)
                (*m_TooltipService)
                    ->Show(campaign.Settings->CampaignedLockedTooltipTextID.GetTranslation(),
                           anchor != nullptr ? anchor->GetTransform() : nullptr, false, false);
            return;
        }
        // The selection does not move here; it changes when CampaignSelected is called with the
        // new campaign.
        OnCampaignSelected->Invoke(campaign);
    }

    Engine::Task<> CampaignSelector::PlayUnlockAnimation(int32_t unlockCampaign)
    {
        const std::vector<CampaingData*>& campaigns = *m_Campaigns;
        // The size means "not found". With three campaigns and three entries an unknown id leaves
        // 3, and 3 >= 3 throws below; a known campaign whose entry has not been created is refused
        // the same way.
        size_t position = campaigns.size();
        for (size_t i = 0; i < campaigns.size(); ++i)
            if (SettingsId(*campaigns[i]) == unlockCampaign)
            {
                position = i;
                break;
            }
        if (position >= Instances().size())
            throw std::out_of_range("The campaign selector lists no campaign " + std::to_string(unlockCampaign) +
                                    " to unlock.");
        CampaignItemView* entry = Instances()[position];
        // The entry may be gone when the punch ends, so it is fetched again through this reference
        // and not through the raw pointer.
        const Engine::ObjectRef<CampaignItemView> alive(entry);
        Engine::Tween punch = Engine::Tweening::PunchRotation(
            entry->Owner()->GetTransform(), UnlockPunch, UnlockPunchSeconds, UnlockPunchVibrato, UnlockPunchElasticity);
        co_await punch.Completion();
        if (CampaignItemView* shaken = alive.Get())
            if (Engine::SceneObject* locked = shaken->LockedOverlay.Get())
                locked->SetActive(false);
    }
} // namespace Scripts::Runtime::Campaing
