#pragma once

#include "engine/core/Transient.h"
#include "engine/ui/AlphaGroup.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"

namespace Engine
{
    class SceneObject;
}
namespace Scripts::Runtime::Analytics
{
    class IZelvanRateUsService;
}

namespace Scripts::Runtime::Screens::Popups
{
    // Asks the player to rate the app or to be asked later. Each showing counts with the rate-us
    // service; leaving it without a rating, by the later button or the back key, reports one
    // later.
    class RateUsPopup : public Korvel::Framework::Screens::ScreenView<RateUsPopup>,
                        public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(RateUsPopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/RateUsPopup";

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // The rate button: opens the store page through the service, then closes.
        void RateClick();
        // The later button.
        void LaterClick();

        static Engine::SceneObject* BuildTemplate();

    protected:
        // Once per showing, so a popup shown again after a cover or a pause counts no second time.
        Engine::Task<> OnSetupBeforeShow() override;
        void OnHide(bool stayOnStack, bool isOnTop) override;

    private:
        Engine::Transient<Analytics::IZelvanRateUsService*> m_RateUsService{nullptr};
        Engine::Transient<bool> m_Rated{false};
        // Rated or put off by the later button: the leave reports nothing more, so one answer
        // is never counted twice.
        Engine::Transient<bool> m_Answered{false};
    };
} // namespace Scripts::Runtime::Screens::Popups
