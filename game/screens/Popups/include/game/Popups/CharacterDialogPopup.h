#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenView.h"
#include "game/Popups/CharacterDialogData.h"
#include "game/Screens/AddressableImage.h"

#include <cstddef>
#include <memory>

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Screens::Popups
{
    // Reads a dialogue to the player one line at a time, the speaker's portrait and name beside
    // each; the continue button after the last line closes it.
    class CharacterDialogPopup
        : public Korvel::Framework::Screens::ScreenView<CharacterDialogPopup, CharacterDialogData>
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/CharacterDialogPopup";

        // Designer fields; each may be absent on a template.
        Engine::ObjectRef<Engine::UI::Image> Portrait;
        Engine::ObjectRef<Engine::UI::Text> SpeakerName;
        Engine::ObjectRef<Engine::UI::Text> LineText;
        Engine::ObjectRef<Engine::UI::Button> ContinueButton;

        const CharacterDialogData& Data() const { return m_Data; }
        // The line shown; the count of lines once all were read.
        size_t CurrentLine() const { return m_Line; }

        // Bound to the continue button: the next line, or the close after the last.
        void ContinueClick();

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow(CharacterDialogData data) override;

    private:
        void ShowLine();

        CharacterDialogData m_Data;
        size_t m_Line = 0;
        Engine::Transient<std::unique_ptr<AddressableImage>> m_PortraitSprite;
    };
} // namespace Scripts::Runtime::Screens::Popups
