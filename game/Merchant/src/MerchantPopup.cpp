/*
 * Builds the merchant's popup and keeps its three rows in step with the merchant service.
 * BuildTemplate creates the rows and binds each button to its Take method. When the popup is about
 * to show, the loaded map's id is stored, and from then on Take and Refresh work with that stored
 * id. A take goes to the service first and reaches the screen through Refresh.
 */
#include "game/Merchant/MerchantPopup.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Map/IMapService.h"
#include "game/Map/IMerchantService.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"

#include <string>

namespace Scripts::Runtime::Merchant
{
    namespace
    {
        // Ordered by reward index. Refresh rebuilds its texts from these names, so the order must
        // match the handlers in BuildTemplate.
        constexpr std::array<const char*, MerchantPopup::ItemCount> ItemNames{"Free gift", "Gift for an ad",
                                                                              "Offer for gold"};
    } // namespace

    void MerchantPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_MapService = locator.Get<Map::IMapService>();
        m_MerchantService = locator.Get<Map::IMerchantService>();
    }

    Engine::Task<> MerchantPopup::OnSetupBeforeShow()
    {
        // Read at each setup rather than in Initialize, because the loaded map can change between
        // two showings.
        m_MapId = m_MapService != nullptr ? m_MapService->LoadedMapId() : -1;
        Refresh();
        co_return;
    }

    void MerchantPopup::Take(size_t item)
    {
        // The cheap checks come first, so the service is not asked about a missing map or a bad
        // index: Take(3) stops at item >= ItemCount. An item already claimed is left alone, which
        // makes a second tap harmless.
        if (m_MerchantService == nullptr || m_MapId < 0 || item >= ItemCount ||
            m_MerchantService->IsRewardClaimed(m_MapId, static_cast<int32_t>(item)))
            return;
        m_MerchantService->SetRewardClaimed(m_MapId, static_cast<int32_t>(item), true);
        Refresh();
    }

    void MerchantPopup::Refresh()
    {
        for (size_t i = 0; i < ItemCount; ++i)
        {
            // Without a service or a map every item counts as not taken, so the rows still get
            // their plain names.
            const bool claimed = m_MerchantService != nullptr && m_MapId >= 0 &&
                                 m_MerchantService->IsRewardClaimed(m_MapId, static_cast<int32_t>(i));
            // The text is composed from the base name each time, so repeated calls do not pile up
            // " (taken)".
            if (Engine::UI::Text* text = ItemTexts[i].Get())
                text->SetText(std::string(ItemNames[i]) + (claimed ? " (taken)" : ""));
            if (Engine::UI::Button* button = TakeButtons[i].Get())
                button->SetInteractable(!claimed);
        }
    }

    Engine::SceneObject* MerchantPopup::BuildTemplate()
    {
        using namespace Screens;
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("MerchantPopup");
        auto* popup = AddPopupOverCanvas<MerchantPopup>(root);
        popup->m_IsTransparentScreen = true;
        Engine::SceneObject* panel =
            TemplateBox(root, "Panel", {0.06f, 0.24f}, {0.94f, 0.76f}, {0.26f, 0.2f, 0.14f, 1})->Owner();
        TemplateLabel(panel, "Caption", "Wandering merchant", 34, {0, 0.86f}, {1, 0.98f})
            ->SetColor({1, 0.85f, 0.3f, 1});
        using Take = void (MerchantPopup::*)();
        // Position i must handle reward i: the loop pairs this table with ItemNames, and a swapped
        // entry would claim a different item from the one its row names.
        const std::array<Take, ItemCount> takes{&MerchantPopup::TakeFree, &MerchantPopup::TakeAd,
                                                &MerchantPopup::TakePaid};
        for (size_t i = 0; i < ItemCount; ++i)
        {
            // Rows start at 0.82, 0.62 and 0.42 of the panel's height. Each is 0.17 high, which
            // leaves a gap of 0.03; the last one ends at 0.25, above the close button's top edge
            // at 0.16.
            const float top = 0.82f - 0.2f * static_cast<float>(i);
            Engine::SceneObject* row =
                TemplateBox(panel, "Item", {0.05f, top - 0.17f}, {0.95f, top}, {0.34f, 0.27f, 0.2f, 1})->Owner();
            popup->ItemTexts[i] = TemplateLabel(row, "Name", ItemNames[i], 24, {0.03f, 0}, {0.64f, 1});
            Engine::SceneObject* take =
                TemplateBox(row, "Take", {0.68f, 0.12f}, {0.97f, 0.88f}, {0.3f, 0.55f, 0.3f, 1})->Owner();
            auto* button = take->AddComponent<Engine::UI::Button>();
            AddEventSound(take, TemplateClips::Tap);
            TemplateLabel(take, "Label", "Take", 24);
            button->onClick.Bind(popup, takes[i]);
            popup->TakeButtons[i] = button;
        }
        Engine::SceneObject* close =
            TemplateBox(panel, "Close", {0.3f, 0.04f}, {0.7f, 0.16f}, {0.35f, 0.45f, 0.7f, 1})->Owner();
        auto* button = close->AddComponent<Engine::UI::Button>();
        AddEventSound(close, TemplateClips::Tap);
        TemplateLabel(close, "Label", "Close", 28);
        button->onClick.Bind(popup, &MerchantPopup::CloseClick);
        popup->CloseButton = button;
        return root;
    }

    void MerchantPopup::RegisterTemplate()
    {
        // Uses the address constant from the header, so whoever loads the popup by TemplateAddress
        // gets this builder.
        Engine::TemplateRegistry::Register(TemplateAddress, &MerchantPopup::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Merchant
