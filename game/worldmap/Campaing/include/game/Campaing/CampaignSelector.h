#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Core/IInitializable.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Campaing/CampaingData.h"
#include "game/Common/IButtonPrefab.h"
#include "game/Common/IPrefabClickHandler.h"
#include "game/Common/RecyclablePrefabPanel.h"
#include "game/Screens/AddressableImage.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine
{
    class LocalizedText;
}

namespace Scripts::Runtime::Screens
{
    class ITooltipService;
}

namespace Scripts::Runtime::Campaing
{
    class ICampaignService;

    // One campaign of the selector: its icon and name, with a lock and a selection mark.
    class CampaignItemView final : public Engine::Behaviour<CampaignItemView>, public UI::Common::IButtonPrefab
    {
    public:
        Engine::ObjectRef<Engine::UI::Button> m_Button;
        Engine::ObjectRef<Engine::UI::Image> Image;
        Engine::ObjectRef<Engine::LocalizedText> NameLabel;
        Engine::ObjectRef<Engine::SceneObject> LockedOverlay;
        Engine::ObjectRef<Engine::SceneObject> SelectionOverlay;

        // Done once the icon is shown; the name follows it.
        Engine::Task<> Setup(const CampaingData& campaign);
        Engine::UI::Button* Button() const override { return m_Button.Get(); }

    private:
        Engine::Transient<std::shared_ptr<Screens::AddressableImage>> m_IconImage;
    };

    // Every campaign in the campaign service's order, the shown one marked; a tap on a locked
    // one explains the lock, a tap on another open one selects it. The entries are the
    // selector's own children, entry i at child position i.
    class CampaignSelector final
        : public Engine::Behaviour<CampaignSelector, UI::Common::RecyclablePrefabPanel<CampaignItemView>>,
          public UI::Common::IPrefabClickHandler<CampaignItemView>,
          public Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>
    {
    public:
        // Code listeners only; a copy of the selector starts without them.
        Engine::Transient<Engine::Event<const CampaingData&>> OnCampaignSelected;
        // Where the lock's tooltip shows.
        Engine::ObjectRef<Engine::SceneObject> ToolTipPosition;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // Marks the campaign and lists every campaign again, with the lock marks of now.
        void CampaignSelected(const CampaingData& campaign);
        void OnClicked(CampaignItemView* view, int index) override;
        // Shakes the campaign's entry, then takes its lock off; fails for a campaign not listed.
        Engine::Task<> PlayUnlockAnimation(int32_t unlockCampaign);

        int32_t SelectedCampaign() const { return *m_SelectedCampaign; }

    protected:
        void SetupPrefab(CampaignItemView* view, int index) override;

    private:
        Engine::Transient<int32_t> m_SelectedCampaign;
        Engine::Transient<std::vector<CampaingData*>> m_Campaigns;
        Engine::Transient<ICampaignService*> m_ICampaignService;
        Engine::Transient<Screens::ITooltipService*> m_TooltipService;
    };
} // namespace Scripts::Runtime::Campaing
