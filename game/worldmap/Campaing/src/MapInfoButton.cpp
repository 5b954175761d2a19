/*
 * Puts a button on the screen that opens the map info popup, and lays an icon over its text label
 * once one is given. Build creates the widget and binds the tap, Initialize fetches the locator
 * that the tap needs, and Setup loads the icon. The image wrapper stays in m_Icon until
 * DeInitialize releases it.
 */
#include "game/Campaing/MapInfoButton.h"

#include "engine/core/SceneObject.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Campaing/MapInfoPopup.h"
#include "game/Screens/AddressableImage.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"

namespace Scripts::Runtime::Campaing
{
    void MapInfoButton::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_ScreenHolderLocator = context.ServiceLocator().Get<Screens::IScreenHolderLocator>();
    }

    void MapInfoButton::DeInitialize()
    {
        // m_Icon points to a shared pointer, so the first star reaches the holder and the arrow
        // the image. Release has to run before reset drops the reference.
        if (*m_Icon)
            (*m_Icon)->Release();
        m_Icon->reset();
    }

    Engine::Task<> MapInfoButton::Setup(const Engine::AssetRef& reference)
    {
        // An invalid key changes nothing, so a freshly built button keeps showing its text label.
        if (!reference.IsValidKey())
            return Engine::Task<>::CompletedTask();
        // Created on first use and then kept, so a later Setup loads into the same wrapper.
        if (!*m_Icon)
            *m_Icon = std::make_shared<Screens::AddressableImage>(m_CampaignIcon.Get());
        if (Engine::UI::Image* icon = m_CampaignIcon.Get())
            icon->Owner()->SetActive(true);
        return (*m_Icon)->Set(reference);
    }

    void MapInfoButton::OnClicked()
    {
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        if (holder != nullptr)
            holder->Show(MapInfoPopup::ID, true);
    }

    Engine::SceneObject* MapInfoButton::Build(Engine::SceneObject* parent)
    {
        using namespace Screens;
        Engine::SceneObject* root = Engine::SceneObject::Create("MapInfoButton", parent);
        Stretch(root, {0.03f, 0.78f}, {0.2f, 0.86f});
        root->AddComponent<Engine::UI::Image>()->SetColor({0.3f, 0.34f, 0.45f, 1});
        auto* widget = root->AddComponent<MapInfoButton>();
        // Named in words until the campaign gives its icon, which then covers the name.
        TemplateLabel(root, "Label", "Info", 18, {0, 0}, {1, 1});
        widget->m_CampaignIcon = TemplateBox(root, "Icon", {0.1f, 0.1f}, {0.9f, 0.9f}, {1, 1, 1, 1});
        widget->m_CampaignIcon.Get()->SetPreserveAspect(true);
        // Stays off until Setup has a valid key, as the white box would otherwise hide the label.
        widget->m_CampaignIcon.Get()->Owner()->SetActive(false);
        widget->Button = root->AddComponent<Engine::UI::Button>();
        AddEventSound(root, TemplateClips::Tap);
        widget->Button->onClick.Bind(widget, &MapInfoButton::OnClicked);
        return root;
    }
} // namespace Scripts::Runtime::Campaing
