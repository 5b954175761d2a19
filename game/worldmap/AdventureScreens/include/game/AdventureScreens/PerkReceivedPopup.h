#pragma once

#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "framework/Screens/ScreenView.h"
#include "game/AdventureScreens/AdventurePerkVisualAnimated.h"
#include "game/AdventureScreens/PerkReceivedPopupData.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <cstdint>
#include <memory>

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::AdventureScreens
{
    // Shows a perk found on the adventure map: its card is uncovered, and the player may confirm
    // once the reveal has played for a second.
    class PerkReceivedPopup : public Korvel::Framework::Screens::ScreenView<PerkReceivedPopup, PerkReceivedPopupData>,
                              public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(PerkReceivedPopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/PerkReceivedPopup";

        // Designer fields.
        Engine::ObjectRef<AdventurePerkVisualAnimated> m_AdventurePerkVisual;
        Engine::ObjectRef<Engine::UI::Button> m_ConfirmButton;

        void Initialize(Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}

        const std::shared_ptr<Settings::Perk>& ShownPerk() const { return m_Perk; }
        void OnConfirmButtonClicked() { CloseScreen(); }

        static Engine::SceneObject* BuildTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow(PerkReceivedPopupData data) override;
        void OnShow(bool isOnTop) override;
        void OnCleanUp() override;

    private:
        Engine::Task<> AnimateShowPerk(uint64_t showing);

        std::shared_ptr<Settings::Perk> m_Perk;
        // Counts the showings, so a reveal left over from an earlier one unlocks nothing.
        uint64_t m_Showing = 0;
    };
} // namespace Scripts::Runtime::AdventureScreens
