/*
 * Shows one campaign's world at a time under a row of campaigns and starts the map the player
 * taps. Setup either reuses the loaded view or loads another, then hands each map's state to a
 * node of that view; the fade-in plays a pending campaign unlock and scrolls to the current map. A
 * tap on a campaign takes the same loading path as setup. The id of the loaded campaign, the
 * pending load and the clickable flag tie these asynchronous steps together, so they must be
 * changed with care for their order.
 */
#include "game/Campaing/CampaignDetailPopup.h"

#include "PopupTemplateParts.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Mask.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Campaing/CampaignDetail.h"
#include "game/Campaing/CampaignSelector.h"
#include "game/Campaing/ICampaignMapService.h"
#include "game/Campaing/ICampaignService.h"
#include "game/Campaing/MapDetailView.h"
#include "game/Campaing/PlayMapCinematicButton.h"
#include "game/Map/IMapService.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"
#include "game/Settings/CampaignMapSettingsCollection.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace Scripts::Runtime::Campaing
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    namespace
    {
        // The settings' id comes first because the popup stores this value as the loaded campaign
        // and later compares it with the id asked for; the campaign's own id is used when there
        // are no settings.
        int32_t SettingsId(const CampaingData& campaign)
        {
            return campaign.Settings != nullptr ? campaign.Settings->Id : campaign.CampaingId;
        }

        // Gives 0 for a missing object or one without a layout rect, so the caller needs no check
        // of its own.
        float RectWidth(const Engine::SceneObject* object)
        {
            const auto* rect = object != nullptr ? object->GetComponent<Engine::UI::LayoutRect>() : nullptr;
            return rect != nullptr ? rect->GetRect().width : 0.0f;
        }
    } // namespace

    void CampaignDetailPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_Context = &context;
        auto& locator = context.ServiceLocator();
        *m_MapService = locator.Get<Map::IMapService>();
        *m_CampaignService = locator.Get<ICampaignService>();
        *m_CampaignMapService = locator.Get<ICampaignMapService>();
        // The handler is added here and removed in DeInitialize with the same object and method,
        // so the two must stay a pair.
        if (CampaignSelector* selector = m_CampaignSelector.Get())
            selector->OnCampaignSelected->Add({this, &CampaignDetailPopup::OnCampaignSelected});
    }

    void CampaignDetailPopup::DeInitialize()
    {
        if (CampaignSelector* selector = m_CampaignSelector.Get())
            selector->OnCampaignSelected->Remove({this, &CampaignDetailPopup::OnCampaignSelected});
    }

    // Throws instead of returning null, so callers can use the result at once. The reference
    // points at the service's data, which is why callers that go on to wait keep a copy.
    const CampaingData& CampaignDetailPopup::RequireCampaign(int32_t campaignId) const
    {
        const CampaingData* campaign =
            *m_CampaignService != nullptr ? (*m_CampaignService)->GetCampaign(campaignId) : nullptr;
        if (campaign == nullptr)
            throw std::invalid_argument("The campaign detail popup has no campaign " + std::to_string(campaignId) +
                                        " to show.");
        return *campaign;
    }

    // Runs before the popup is visible. It stores the data first, then shows the wanted campaign,
    // and last notes a campaign to unlock, which OnFadeIn presents once the popup appears.
    Engine::Task<> CampaignDetailPopup::OnSetupBeforeShow(CampaignDetailPopupData data)
    {
        *m_Data = std::move(data);
        const CampaignDetailPopupData& shown = *m_Data;
        const CampaingData campaign = RequireCampaign(shown.CurrentCampaignId);
        // The view outlives a hide, so opening the popup again on the same campaign skips the load
        // and just updates the nodes.
        if (m_CurrentCampaignLoaded == shown.CurrentCampaignId)
        {
            m_Clickable = true;
            // OnCleanUp took the tap handlers off the nodes when the popup was last hidden, so a
            // reused view needs them again.
            RegisterDetails();
            SetMapInstances(campaign, shown.UnlockMapsIds);
        }
        else
        {
            co_await SelectCampaign(campaign, shown.UnlockMapsIds);
        }
        // The value -1 means that no campaign is to be unlocked; OnFadeIn tests the same value.
        m_UnlockedCampaign = m_Data->UnlockCampaignId;
        if (m_UnlockedCampaign != -1)
            WithNewCampaign(campaign, m_UnlockedCampaign).Forget();
        // A reused view has not passed through CampaignSelected, so its star count is brought up
        // to date here.
        if (CampaignDetail* view = m_CampaignDetail->Get())
            view->Refresh();
    }

    // Makes the unlock in the campaign service and leaves the id in m_UnlockedCampaign, from where
    // OnFadeIn takes it for the animation and the switch to that campaign.
    Engine::Task<> CampaignDetailPopup::WithNewCampaign(CampaingData campaign, int32_t unlockCampaign)
    {
        (void)campaign;
        if (*m_CampaignService != nullptr)
            (*m_CampaignService)->UnlockCampaign(unlockCampaign);
        m_UnlockedCampaign = unlockCampaign;
        co_return;
    }

    Engine::Task<> CampaignDetailPopup::OnFadeIn()
    {
        // The animation plays on the selector while the old campaign is still shown; the view
        // changes after it has ended.
        if (m_UnlockedCampaign != -1)
        {
            if (CampaignSelector* selector = m_CampaignSelector.Get())
                co_await selector->PlayUnlockAnimation(m_UnlockedCampaign);
            const CampaingData unlocked = RequireCampaign(m_UnlockedCampaign);
            // The empty list lets SelectCampaign decide whether the first map counts as new.
            co_await SelectCampaign(unlocked, std::vector<int32_t>{});
            // Cleared once the new campaign is shown, so the next fade-in does not play the unlock
            // again.
            m_UnlockedCampaign = -1;
        }
        // This comes last because loading another campaign replaces both the nodes and the current
        // map that the scroll aims at.
        co_await ScrollToCurrentMap();
    }

    // The handlers go but the view stays loaded, which is what lets OnSetupBeforeShow reuse it.
    void CampaignDetailPopup::OnCleanUp()
    {
        UnRegisterDetails();
        ScreenView::OnCleanUp();
    }

    // Gives 0 when there is no first map, and SelectCampaign reads that 0 as nothing to unlock.
    int32_t CampaignDetailPopup::GetFirstCampaignMapId(const CampaingData& campaign)
    {
        const std::vector<Map::MapDefinition*> maps = campaign.GetMaps();
        return maps.empty() || maps.front() == nullptr ? 0 : maps.front()->Id;
    }

    // Both parameters are taken by value because OnCampaignSelected starts this task without
    // waiting for it, and the reference it was given may be gone before the load ends. With no new
    // maps listed, a first map that has no saved data yet is put forward as new, so a campaign
    // opened for the first time has a map to start with.
    Engine::Task<> CampaignDetailPopup::SelectCampaign(CampaingData campaign, std::vector<int32_t> newMapIds)
    {
        const int32_t first = GetFirstCampaignMapId(campaign);
        // A campaign without maps has no first map to unlock.
        if (newMapIds.empty() && first != 0 && *m_MapService != nullptr &&
            (*m_MapService)->GetMap(first).Data == nullptr)
            newMapIds = std::vector<int32_t>{first};
        co_await CampaignSelected(std::move(campaign), std::move(newMapIds));
    }

    // Brings the popup back to having no view. The handlers are removed while the node list is
    // still filled, since UnRegisterDetails walks that list, and the references are cleared before
    // the objects go.
    void CampaignDetailPopup::DestroyCampaignView()
    {
        UnRegisterDetails();
        m_MapDetails->clear();
        *m_CurrentMap = nullptr;
        // Taken before the detail reference is cleared, as the view's root is reached through it.
        const Engine::ObjectRef<Engine::SceneObject> view(
            m_CampaignDetail->Get() != nullptr ? m_CampaignDetail->Get()->Owner() : nullptr);
        *m_CampaignDetail = nullptr;
        // Releasing the view's template also destroys the copy; one still loading makes none.
        if (m_CampaignView->has_value())
        {
            // The operation is copied out before the reset, which would otherwise leave nothing to
            // release.
            const Engine::AssetOp<Engine::SceneObject> op = **m_CampaignView;
            m_CampaignView->reset();
            if (op.IsValid())
                Engine::Catalog::Current().Release(op);
        }
        // The reference is resolved only now, so it gives null if the release has already
        // destroyed the view, and a second destroy is avoided.
        if (Engine::SceneObject* left = view.Get())
            Engine::Destroy(left);
    }

    // Replaces the shown view with the given campaign's. The old view is removed before the new
    // one is asked for, so the content never holds two. After the load the order is fixed: the
    // detail is initialized, the nodes are collected and sorted, the states are set, and taps are
    // accepted last.
    Engine::Task<> CampaignDetailPopup::CampaignSelected(CampaingData campaign, std::vector<int32_t> unlockMapIds)
    {
        // Set before the wait, so that a second choice made during the load overwrites it and the
        // id names the campaign chosen last.
        m_CurrentCampaignLoaded = SettingsId(campaign);
        DestroyCampaignView();
        if (campaign.Settings == nullptr)
            throw std::invalid_argument("The campaign " + std::to_string(campaign.CampaingId) + " has no settings.");
        // The operation is stored before the wait to serve as a mark. If campaign B is chosen
        // while A loads, B's call drops A's operation and stores its own; when A resumes, it finds
        // a different mark and stops without touching B's view.
        const Engine::AssetOp<Engine::SceneObject> load = Engine::Catalog::Current().InstantiateAsync(
            campaign.Settings->CampaingViewViewPrefab.Key(), m_Content.Get());
        *m_CampaignView = load;
        const std::shared_ptr<Engine::SceneObject> view = co_await load;
        // Another campaign was chosen meanwhile: that one is shown instead.
        if (!m_CampaignView->has_value() || !(**m_CampaignView == load))
            co_return;
        if (!load.Succeeded() || view == nullptr)
            throw std::runtime_error("The view of campaign " + std::to_string(m_CurrentCampaignLoaded) +
                                     " could not be made: " + load.Error());
        auto* detail = view->GetComponent<CampaignDetail>();
        if (detail == nullptr)
            throw std::runtime_error("The view of campaign " + std::to_string(m_CurrentCampaignLoaded) +
                                     " has no campaign detail at its root.");
        *m_CampaignDetail = detail;
        // Initialize has to precede Refresh, because the star count is worked out from the
        // services and settings handed over here.
        detail->Initialize(**m_Context, campaign.Settings);
        detail->Refresh();
        if (CampaignSelector* selector = m_CampaignSelector.Get())
            selector->CampaignSelected(campaign);
        // The nodes are ordered by their Index because SetMapInstances pairs them with maps by
        // position, whatever their order in the view. The stable sort keeps nodes of equal Index
        // in the order found.
        std::vector<MapDetailView*> nodes = view->GetComponentsInChildren<MapDetailView>(true);
        std::stable_sort(nodes.begin(), nodes.end(),
                         [](const MapDetailView* a, const MapDetailView* b) { return a->Index < b->Index; });
        m_MapDetails->assign(nodes.begin(), nodes.end());
        // The cinematic button is optional; a view without one is shown all the same.
        if (auto* cinematic = view->GetComponentInChildren<PlayMapCinematicButton>(true))
            cinematic->SetData(GetScreenHolder(), **m_Context);
        SetMapInstances(campaign, unlockMapIds);
        RegisterDetails();
    }

    // Gives the first state to the first node, the second to the second and so on. With seven maps
    // and five nodes, a warning is logged and the last two maps are left out; with fewer maps than
    // nodes, the spare nodes are not touched. The new map ids go to the map service, which returns
    // the states.
    void CampaignDetailPopup::SetMapInstances(const CampaingData& campaign, const std::vector<int32_t>& unlockMapIds)
    {
        std::vector<Map::MapState> states;
        if (*m_MapService != nullptr)
            for (const Map::MapState& state : (*m_MapService)->GetMaps(campaign.GetMaps(), unlockMapIds))
                states.push_back(state);
        const std::vector<Engine::ObjectRef<MapDetailView>>& nodes = *m_MapDetails;
        if (states.size() > nodes.size())
            LoggingConfiguration::GetLogger<CampaignDetailPopup>().Warning(
                "The view of campaign {} has {} map nodes for {} maps; the maps past the last node are not shown.",
                SettingsId(campaign), nodes.size(), states.size());
        for (size_t i = 0; i < states.size() && i < nodes.size(); ++i)
        {
            MapDetailView* node = nodes[i].Get();
            if (node == nullptr)
                continue;
            // If several maps are current or new, the last of them wins, so the scroll goes to the
            // one furthest along.
            if (states[i].IsCurrent || states[i].IsNew)
                *m_CurrentMap = node;
            node->SetMapInstance(states[i]);
        }
        // Ends the block that OnMapClick puts on further taps.
        m_Clickable = true;
    }

    // Carries a value from one range to another in proportion, without clamping: 300 in 200 to 400
    // becomes 300 in 0 to 600. The source range must not be empty, which the caller checks before
    // calling.
    float CampaignDetailPopup::Map(float value, float fromSource, float toSource, float fromTarget, float toTarget)
    {
        return (value - fromSource) / (toSource - fromSource) * (toTarget - fromTarget) + fromTarget;
    }

    // Scrolls until the current map sits at the offset from the left edge of the popup, or as near
    // as the ends of the content allow. It does nothing when there is no current map, scroll view
    // or content rect.
    Engine::Task<> CampaignDetailPopup::ScrollToCurrentMap()
    {
        MapDetailView* node = m_CurrentMap->Get();
        Engine::UI::ScrollView* scroll = m_ScrollRect.Get();
        const auto* content = m_Content.Get() != nullptr ? m_Content->GetComponent<Engine::UI::LayoutRect>() : nullptr;
        if (node == nullptr || scroll == nullptr || content == nullptr)
            co_return;
        const float width = RectWidth(Owner());
        const float offset = width * m_OffsetFraction;
        const Engine::Rect contentRect = content->GetRect();
        const float right = contentRect.x + contentRect.width;
        // Nothing to scroll over, and a division by it would give no position at all.
        if (right <= 0)
            co_return;
        const float x = node->Owner()->GetTransform()->LocalPosition().x;
        const float fromSource = offset;
        // Bounds the node positions that need scrolling. With a popup 400 wide, an offset of 200
        // and the content's right edge at 600, the range is 200 to 400: a map at 200 or less gives
        // position 0, one at 300 gives 0.5, and one at 400 or more gives 1.
        const float toSource = right - (width - offset);
        const float target =
            fromSource == toSource ? 0.0f : std::clamp(Map(x, fromSource, toSource, 0, right), 0.0f, right);
        // The tween may run on after the scroll view is gone, so both functions go through a
        // reference that can turn null rather than hold the raw pointer.
        const Engine::ObjectRef<Engine::UI::ScrollView> scrolled(scroll);
        Engine::Tween tween = Engine::Tween::To(
                                  [scrolled]
                                  {
                                      const Engine::UI::ScrollView* view = scrolled.Get();
                                      return view != nullptr ? view->HorizontalNormalizedPosition() : 0.0f;
                                  },
                                  [scrolled](float value)
                                  {
                                      if (Engine::UI::ScrollView* view = scrolled.Get())
                                          view->SetHorizontalNormalizedPosition(value);
                                  },
                                  target / right, m_ScrollDuration)
                                  .Ease(Engine::Ease::InOutQuad)
                                  .Target(scroll);
        // The fade-in task waits for this, so it does not end until the scroll has.
        co_await tween.Completion();
    }

    // Starts the tapped map if it has a definition and is playable and no earlier tap is being
    // handled. The current campaign is set before the start is requested, and the start itself is
    // not waited for.
    void CampaignDetailPopup::OnMapClick(const Map::MapState& state)
    {
        if (state.Definition == nullptr || !m_Clickable || !state.IsPlayable)
            return;
        // A second tap before the map shows must not start it again.
        m_Clickable = false;
        if (*m_CampaignService != nullptr)
            (*m_CampaignService)->SetCurrentCampaign(m_CurrentCampaignLoaded);
        if (*m_CampaignMapService != nullptr)
            (*m_CampaignMapService)->StartCampaignMap(m_CurrentCampaignLoaded, state.Definition, state.IsNew).Forget();
    }

    void CampaignDetailPopup::OnCampaignSelected(const CampaingData& campaign)
    {
        SelectCampaign(campaign, std::vector<int32_t>{}).Forget();
    }

    // May be called again for nodes that already have the handler: the Contains test keeps one tap
    // from calling OnMapClick twice.
    void CampaignDetailPopup::RegisterDetails()
    {
        const Engine::Delegate<void(const Map::MapState&)> handler{this, &CampaignDetailPopup::OnMapClick};
        for (const auto& node : *m_MapDetails)
            if (MapDetailView* live = node.Get(); live != nullptr && !live->OnMapClick->Contains(handler))
                live->OnMapClick->Add(handler);
    }

    // Builds an equal delegate from the same object and method, so no handle from the registration
    // needs to be kept.
    void CampaignDetailPopup::UnRegisterDetails()
    {
        const Engine::Delegate<void(const Map::MapState&)> handler{this, &CampaignDetailPopup::OnMapClick};
        for (const auto& node : *m_MapDetails)
            if (MapDetailView* live = node.Get())
                live->OnMapClick->Remove(handler);
    }

    namespace
    {
        using Screens::Stretch;
        using Screens::TemplateBox;
        using Screens::TemplateLabel;

        constexpr float ContentWidth = 600;

        // One campaign of the selector: its icon and name over a plate, the lock and the
        // selection ring over it.
        CampaignItemView* BuildEntry(Engine::SceneObject* parent)
        {
            Engine::UI::Image* plate = TemplateBox(parent, "Campaign", {0, 0}, {0, 1}, {0.24f, 0.28f, 0.38f, 1});
            auto* rect = plate->Owner()->GetComponent<Engine::UI::LayoutRect>();
            // The anchors fix the entry to the left and stretch it in height, so 230 is its actual
            // width and its height follows the row.
            rect->SetSizeDelta({230, 0});
            Engine::SceneObject* object = plate->Owner();
            auto* entry = object->AddComponent<CampaignItemView>();
            entry->m_Button = object->AddComponent<Engine::UI::Button>();
            Screens::AddEventSound(object, Screens::TemplateClips::Tap);
            Engine::UI::Image* icon = TemplateBox(object, "Icon", {0.3f, 0.42f}, {0.7f, 0.95f}, {1, 1, 1, 1});
            // The button sits on the plate, so the icon must let taps through; the selection bar
            // and the lock overlay do the same below.
            icon->SetRaycastTarget(false);
            entry->Image = icon;
            Engine::UI::Text* name = TemplateLabel(object, "Name", "", 18, {0.02f, 0.02f}, {0.98f, 0.4f});
            entry->NameLabel = name->Owner()->AddComponent<Engine::LocalizedText>();
            Engine::UI::Image* selection = TemplateBox(object, "Selection", {0, 0}, {1, 0.06f}, {1, 0.85f, 0.3f, 1});
            selection->SetRaycastTarget(false);
            entry->SelectionOverlay = selection->Owner();
            Engine::UI::Image* locked = TemplateBox(object, "Locked", {0, 0}, {1, 1}, {0, 0, 0, 0.55f});
            // As taps pass through the overlay, a locked entry's button still receives them.
            locked->SetRaycastTarget(false);
            Engine::UI::Text* lockText = TemplateLabel(locked->Owner(), "Label", "", 20, {0, 0.4f}, {1, 0.8f});
            lockText->Owner()->AddComponent<Engine::LocalizedText>()->SetTerm("Button/Locked");
            entry->LockedOverlay = locked->Owner();
            return entry;
        }
    } // namespace

    // Builds the popup's object tree in code and wires the component's references to it. The
    // references point inside the template, so each object must be created before it is assigned.
    Engine::SceneObject* CampaignDetailPopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CampaignDetailPopup");
        auto* popup = Screens::AddPopupOverCanvas<CampaignDetailPopup>(root);
        // CaptionedPanel hands the label back through this variable, so the text can be set after
        // the panel exists.
        Engine::UI::Text* caption = nullptr;
        Engine::SceneObject* panel =
            CaptionedPanel(root, {0.02f, 0.12f}, {0.98f, 0.9f}, caption, {0.05f, 0.92f}, {0.95f, 0.99f});
        caption->SetText("World Map");

        // Kept out of sight; the selector copies its entries from it.
        Engine::SceneObject* templates = Engine::SceneObject::Create("Templates", root);
        templates->SetActive(false);
        Stretch(templates, {0.06f, 0.76f}, {0.94f, 0.9f});
        CampaignItemView* entry = BuildEntry(templates);

        Engine::SceneObject* selectorObject = Engine::SceneObject::Create("CampaignSelector", panel);
        Stretch(selectorObject, {0.04f, 0.78f}, {0.96f, 0.91f});
        auto* row = selectorObject->AddComponent<Engine::UI::HorizontalLayout>();
        row->SetSpacing(12);
        // The row leaves widths alone, so each entry keeps its own 230, but it does set the
        // heights to fill the row.
        row->SetChildControlWidth(false);
        row->SetChildForceExpandWidth(false);
        row->SetChildControlHeight(true);
        row->SetChildForceExpandHeight(true);
        auto* selector = selectorObject->AddComponent<CampaignSelector>();
        selector->Prefab = entry;
        selector->PanelContent = selectorObject;
        Engine::SceneObject* tooltip = Engine::SceneObject::Create("ToolTipPosition", panel);
        Stretch(tooltip, {0.3f, 0.74f}, {0.7f, 0.77f});
        selector->ToolTipPosition = tooltip;
        popup->m_CampaignSelector = selector;

        // The campaign's world scrolls sideways under the selector.
        Engine::SceneObject* scrollObject = Engine::SceneObject::Create("Scroll", panel);
        Stretch(scrollObject, {0, 0.14f}, {1, 0.76f});
        auto* scroll = scrollObject->AddComponent<Engine::UI::ScrollView>();
        // With vertical movement off and clamping on, the world moves sideways alone and stops at
        // its ends, matching the 0 to 1 range that ScrollToCurrentMap works in.
        scroll->SetVertical(false);
        scroll->SetMovementType(Engine::UI::ScrollView::MovementType::Clamped);
        Engine::SceneObject* viewport = Engine::SceneObject::Create("Viewport", scrollObject);
        Stretch(viewport);
        // An almost invisible image gives the viewport a graphic over its whole area without
        // tinting the world behind it.
        viewport->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.01f});
        viewport->AddComponent<Engine::UI::RectMask>();
        Engine::SceneObject* content = Engine::SceneObject::Create("Content", viewport);
        auto* contentRect = content->AddComponent<Engine::UI::LayoutRect>();
        contentRect->SetAnchorMin({0, 0});
        contentRect->SetAnchorMax({0, 1});
        // With the pivot on the left edge, the content grows to the right from there, and its
        // right edge equals its width, which the scroll calculation builds on.
        contentRect->SetPivot({0, 0.5f});
        contentRect->SetSizeDelta({ContentWidth, 0});
        contentRect->SetAnchoredPosition({0, 0});
        scroll->SetViewport(viewport);
        scroll->SetContent(content);
        popup->m_ScrollRect = scroll;
        popup->m_Content = content;
        // Half the popup's width: the current map is brought to the middle where the content
        // allows it.
        popup->m_OffsetFraction = 0.5f;
        popup->m_ScrollDuration = 0.5f;

        LabelledButton(panel, "Close", "Close", {0.3f, 0.02f}, {0.7f, 0.11f}, {0.45f, 0.25f, 0.22f, 1})
            ->onClick.Bind(popup, &CampaignDetailPopup::CloseClick);
        return root;
    }

    void CampaignDetailPopup::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &CampaignDetailPopup::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Campaing
