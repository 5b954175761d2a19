#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <cstdint>
#include <string>

namespace Engine
{
    class SceneObject;
}

namespace Korvel::Framework::Core
{
    class IConnectivityService;
}
namespace Scripts::Runtime::Rewards
{
    enum class EGiftResult : int32_t;
}

namespace Scripts::Runtime::Screens::Popups
{
    // The player types a promo code; the promo-code service checks it with the promo server and
    // grants its rewards. A success closes the popup, anything else says why it did not pay.
    class PromoCodePopup : public Korvel::Framework::Screens::ScreenView<PromoCodePopup>,
                           public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(PromoCodePopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/PromoCodePopup";
        static constexpr const char* ConnectTerm = "Info/Connect_please";
        static constexpr const char* InvalidCodeMessage = "INVALID CODE!";
        static constexpr const char* AlreadyClaimedMessage = "ALREADY CLAIMED!";

        // Designer fields; each may be absent on a template.
        Engine::ObjectRef<Engine::UI::TextInput> m_Input;
        Engine::ObjectRef<Engine::UI::Text> m_ErrorMessage;
        Engine::ObjectRef<Engine::UI::Button> m_ConfirmButton;
        Engine::ObjectRef<Engine::UI::Button> m_CloseButton;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        // The confirm button. A press while a code is on its way is ignored, so one code is never
        // sent twice at once.
        void OnUseClicked();
        void OnCloseClicked();
        void UseCoupon();
        void CheckCoupon(const std::string& coupon);
        void OnVerified(Runtime::Rewards::EGiftResult valid);
        void SetErrorMessage(const std::string& error);
        bool IsRequestPending() const { return *m_Pending; }

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow() override;

    private:
        Engine::Transient<Korvel::Framework::Core::IConnectivityService*> m_ConnectivityService{nullptr};
        Engine::Transient<Boothstrap::IZelvanGameContext*> m_Context{nullptr};
        Engine::Transient<bool> m_Pending{false};
    };
} // namespace Scripts::Runtime::Screens::Popups
