#pragma once

#include "engine/core/ObjectRef.h"
#include "game/Battle/IPreFightPrompt.h"
#include "game/BoothstrapCore/IInitializableContext.h"

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Screens::Popups
{
    class PreFightPopup;

    // The pre-fight popup on the game's screen stack, as the battle service drives it.
    class PreFightPopupPrompt final : public Scripts::Runtime::Battle::IPreFightPrompt,
                                      public Scripts::Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(PreFightPopupPrompt, Scripts::Runtime::Battle::IPreFightPrompt,
                             Scripts::Runtime::Boothstrap::IInitializableContext);

        PreFightPopupPrompt() = default;
        // For a caller that has the locator at hand.
        explicit PreFightPopupPrompt(Scripts::Runtime::Screens::IScreenHolderLocator& screens) : m_Screens(&screens) {}

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // std::logic_error without a screen stack; std::runtime_error when the popup cannot be loaded.
        Engine::Task<> Show(const Scripts::Runtime::Battle::PreFightScreenData& data) override;
        // Answers neither fight nor bribe when the popup is gone.
        Engine::Task<Scripts::Runtime::Battle::PreFightChoice> WaitForFinished() override;
        void Close() override;

        PreFightPopup* Shown() const { return m_Popup.Get(); }

    private:
        Scripts::Runtime::Screens::IScreenHolderLocator* m_Screens = nullptr;
        Engine::ObjectRef<PreFightPopup> m_Popup;
    };
} // namespace Scripts::Screens::Popups
