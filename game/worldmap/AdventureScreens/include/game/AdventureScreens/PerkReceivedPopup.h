#pragma once

#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "framework/Screens/ScreenView.h"
#include "game/AdventureScreens/AdventurePerkVisualAnimated.h"
#include "game/AdventureScreens/PerkReceivedPopupData.h"

#include <memory>

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::AdventureScreens
{
    // Shows a perk found on the adventure map, uncovering its card.
    class PerkReceivedPopup : public Korvel::Framework::Screens::ScreenView<PerkReceivedPopup, PerkReceivedPopupData>
    {
    public:
        ENGINE_DECLARE_BASES(PerkReceivedPopup, Korvel::Framework::Screens::Screen);

        static constexpr const char* TemplateAddress = "ui/screens/PerkReceivedPopup";

        Engine::ObjectRef<AdventurePerkVisualAnimated> m_PerkVisual;
        Engine::ObjectRef<Engine::UI::Button> CloseButton;

        const std::shared_ptr<Settings::Perk>& ShownPerk() const { return m_Perk; }
        void Close() { CloseScreen(); }

        static Engine::SceneObject* BuildTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow(PerkReceivedPopupData data) override;
        void OnShow(bool isOnTop) override;

    private:
        std::shared_ptr<Settings::Perk> m_Perk;
    };
} // namespace Scripts::Runtime::AdventureScreens
