#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Popups/CharacterDialogData.h"
#include "game/Screens/AddressableImage.h"

#include <memory>
#include <optional>

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Screens::Popups
{
    // Reads a conversation line by line: the speaking side's portrait beside its line, a tap on
    // continue after each line, and the popup closes itself after the last one.
    class CharacterDialogPopup
        : public Korvel::Framework::Screens::ScreenView<CharacterDialogPopup, CharacterDialogData>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CharacterDialogPopup, Korvel::Framework::Screens::Screen,
                             Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/CharacterDialogPopup";

        // Designer fields; each may be absent on a template.
        Engine::ObjectRef<Engine::UI::Image> m_PlayerIcon;
        Engine::ObjectRef<Engine::SceneObject> m_PlayerIconContainer;
        Engine::ObjectRef<Engine::UI::Text> m_PlayerNameText;
        Engine::ObjectRef<Engine::UI::Image> m_OpponentIcon;
        Engine::ObjectRef<Engine::SceneObject> m_OpponentIconContainer;
        Engine::ObjectRef<Engine::UI::Text> m_OpponentNameText;
        Engine::ObjectRef<Engine::UI::Text> m_PlayerText;
        Engine::ObjectRef<Engine::UI::Text> m_EnemyText;
        Engine::ObjectRef<Engine::UI::Button> m_ContinueButton;
        Engine::ObjectRef<Engine::SceneObject> m_InputBlocker;
        Engine::ObjectRef<Engine::SceneObject> m_TapToContinueText;
        // Seconds of game time the first line holds back the continue button, in whole seconds.
        float m_LineDelay = 1;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        const CharacterDialogData& Data() const { return m_DialogData; }

        // Bound to the continue button: the line shown is read.
        void ButtonClicked();

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow(CharacterDialogData data) override;
        void OnShow(bool isOnTop) override;
        void OnCleanUp() override;

    private:
        Engine::Task<> PlayDialog();
        Engine::Task<> ShowOneLine(CharacterDialogLine line, bool firstLine, Engine::CancellationToken token);
        Engine::Task<> WaitForButton(Engine::CancellationToken token);
        void SetActive(const Engine::ObjectRef<Engine::SceneObject>& object, bool active);
        void SetIcon(Engine::Transient<std::unique_ptr<AddressableImage>>& loader,
                     const Engine::ObjectRef<Engine::UI::Image>& image, const Engine::AssetRef& sprite);

        CharacterDialogData m_DialogData;
        bool m_ButtonClicked = false;
        Engine::Transient<std::unique_ptr<AddressableImage>> m_PlayerSprite;
        Engine::Transient<std::unique_ptr<AddressableImage>> m_OpponentSprite;
        // The tap a line waits for, while it waits.
        Engine::Transient<std::optional<Engine::TaskCompletionSource<>>> m_Tap;
        // Ends the reading when the popup leaves the stack before its last line.
        Engine::Transient<std::unique_ptr<Engine::CancellationTokenSource>> m_Reading;
    };
} // namespace Scripts::Runtime::Screens::Popups
