#include "game/Campaing/CampaignDetailPopup.h"

#include "PopupTemplateParts.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/Campaing/ICampaignMapService.h"
#include "game/Campaing/ICampaignService.h"
#include "game/Map/IMapService.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"
#include "game/Settings/CampaignMapSettingsCollection.h"

#include <string>
#include <utility>

namespace Scripts::Runtime::Campaing
{
    using Screens::AddEventSound;
    using Screens::AddPopupOverCanvas;
    using Screens::TemplateBox;
    namespace TemplateClips = Screens::TemplateClips;
    using Screens::TemplateLabel;

    namespace
    {
        constexpr float RowHeight = 0.16f;

        // The map's name, or its number while it has none.
        std::string MapTitle(const Map::MapDefinition& map)
        {
            std::string name = map.NameLocalization.GetTranslation();
            return name.empty() ? "Map " + std::to_string(map.Id) : name;
        }

        const char* StateText(const Map::MapState& state)
        {
            if (!state.IsPlayable)
                return "Locked";
            return state.IsNew ? "New" : "Play";
        }
    } // namespace

    void CampaignMapRow::Click()
    {
        if (CampaignDetailPopup* popup = Popup.Get())
            popup->MapClicked(State);
    }

    void CampaignDetailPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_CampaignService = locator.Get<ICampaignService>();
        m_CampaignMapService = locator.Get<ICampaignMapService>();
        m_MapService = locator.Get<Map::IMapService>();
    }

    Engine::Task<> CampaignDetailPopup::OnSetupBeforeShow(CampaignDetailPopupData data)
    {
        m_Data = std::move(data);
        ClearRows();
        if (m_CampaignService == nullptr)
            co_return;
        if (m_Data.UnlockCampaignId != -1)
            m_CampaignService->UnlockCampaign(m_Data.UnlockCampaignId);
        const CampaingData* campaign = m_CampaignService->GetCampaign(m_Data.CurrentCampaignId);
        if (Engine::UI::Text* caption = Caption.Get())
        {
            std::string name = campaign != nullptr && campaign->Settings != nullptr
                                   ? campaign->Settings->Name.GetTranslation()
                                   : std::string();
            caption->SetText(name.empty() ? "Campaign " + std::to_string(m_Data.CurrentCampaignId) : name);
        }
        Engine::SceneObject* parent = MapsParent.Get();
        if (campaign == nullptr || m_MapService == nullptr || parent == nullptr)
            co_return;
        float top = 1;
        for (const Map::MapState& state : m_MapService->GetMaps(campaign->GetMaps(), m_Data.UnlockMapsIds))
        {
            const std::string name = "Map" + std::to_string(state.Id());
            Engine::UI::Image* box = TemplateBox(parent, name.c_str(), {0.04f, top - RowHeight + 0.02f}, {0.96f, top},
                                                 state.IsPlayable ? Engine::Color{0.3f, 0.55f, 0.3f, 1}
                                                                  : Engine::Color{0.3f, 0.3f, 0.34f, 1});
            Engine::SceneObject* object = box->Owner();
            TemplateLabel(object, "Name", MapTitle(*state.Definition).c_str(), 24, {0.04f, 0}, {0.7f, 1});
            TemplateLabel(object, "State", StateText(state), 22, {0.7f, 0}, {0.97f, 1});
            auto* row = object->AddComponent<CampaignMapRow>();
            row->State = state;
            row->Popup = Engine::ObjectRef<CampaignDetailPopup>(this);
            auto* button = object->AddComponent<Engine::UI::Button>();
            AddEventSound(object, TemplateClips::Tap);
            button->onClick.Bind(row, &CampaignMapRow::Click);
            m_Rows.emplace_back(row);
            top -= RowHeight;
        }
    }

    void CampaignDetailPopup::MapClicked(const Map::MapState& state)
    {
        if (!state.IsPlayable || state.Definition == nullptr || m_CampaignService == nullptr ||
            m_CampaignMapService == nullptr)
            return;
        m_CampaignService->SetCurrentCampaign(m_Data.CurrentCampaignId);
        CloseScreen();
        m_CampaignMapService->StartCampaignMap(m_Data.CurrentCampaignId, state.Definition, state.IsNew).Forget();
    }

    void CampaignDetailPopup::ClearRows()
    {
        for (const Engine::ObjectRef<CampaignMapRow>& row : m_Rows)
            if (CampaignMapRow* alive = row.Get())
                Engine::Destroy(alive->Owner());
        m_Rows.clear();
    }

    Engine::SceneObject* CampaignDetailPopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CampaignDetailPopup");
        auto* popup = AddPopupOverCanvas<CampaignDetailPopup>(root);
        Engine::UI::Text* caption = nullptr;
        Engine::SceneObject* panel =
            CaptionedPanel(root, {0.06f, 0.2f}, {0.94f, 0.8f}, caption, {0.05f, 0.86f}, {0.95f, 0.97f});
        popup->Caption = caption;
        Engine::SceneObject* maps = Engine::SceneObject::Create("Maps", panel);
        Screens::Stretch(maps, {0, 0.18f}, {1, 0.84f});
        popup->MapsParent = maps;
        LabelledButton(panel, "Close", "Close", {0.3f, 0.03f}, {0.7f, 0.14f}, {0.45f, 0.25f, 0.22f, 1})
            ->onClick.Bind(popup, &CampaignDetailPopup::CloseClick);
        return root;
    }

    void CampaignDetailPopup::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &CampaignDetailPopup::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Campaing
