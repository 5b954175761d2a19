#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Screens/GenericPopupType.h"
#include "framework/Screens/ScreenView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Scripts::Runtime::Screens
{
    struct GenericZelvanScreenData
    {
        Korvel::Framework::Screens::GenericPopupType Type = Korvel::Framework::Screens::GenericPopupType::Confirm;
        std::string Caption;
        std::string Description;
        // Run when the player confirms; may be empty.
        std::function<void()> ConfirmAction;
        // A picture loaded when the popup is set up; none for a popup without one.
        std::optional<Engine::AssetRef> Icon;
    };

    // The game's message popup: a caption, a text, an optional icon, and a yes/no pair (Confirm)
    // or a single confirm button (Ok); the other types show no button. The object is reused, so
    // every set-up starts from a reset.
    class GenericZelvanPopup
        : public Korvel::Framework::Screens::ScreenView<GenericZelvanPopup, GenericZelvanScreenData>
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/GenericZelvanPopup";

        // Designer fields; each may be absent on a template.
        Engine::ObjectRef<Engine::UI::Text> Caption;
        Engine::ObjectRef<Engine::UI::Text> Description;
        Engine::ObjectRef<Engine::UI::Image> Icon;
        Engine::ObjectRef<Engine::UI::Button> YesButton;
        Engine::ObjectRef<Engine::UI::Button> NoButton;
        Engine::ObjectRef<Engine::UI::Button> ConfirmButton;

        Korvel::Framework::Screens::GenericPopupType Type = Korvel::Framework::Screens::GenericPopupType::Confirm;
        std::function<void()> Confirm;
        // Nothing sets it yet; the no button runs it when it is set.
        std::function<void()> Decline;

        // The record of the current showing, as given (its action left in place).
        const GenericZelvanScreenData& Data() const { return m_Data; }
        const std::shared_ptr<Engine::SpriteAsset>& LoadedIconSprite() const { return *m_LoadedIconSprite; }

        // The yes and confirm buttons: the action, then the close.
        void Confirm1ActionClick();
        // The no button.
        void DeclineActionClick();

    protected:
        Engine::Task<> OnSetupBeforeShow(GenericZelvanScreenData data) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;
        void OnDestroy() override;

    private:
        void Init();
        void SetType(Korvel::Framework::Screens::GenericPopupType type);
        void ReleaseIcon();

        GenericZelvanScreenData m_Data;
        Engine::Transient<std::unique_ptr<Engine::AssetRef>> m_IconReference;
        Engine::Transient<std::shared_ptr<Engine::SpriteAsset>> m_LoadedIconSprite;
    };
} // namespace Scripts::Runtime::Screens
