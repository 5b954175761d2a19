#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Boothstrap
{
    class HintsTextResource;

    // The loading screen: the step text, a fill bar, a random hint and the player's user id.
    class SceneLoadingBar : public Engine::Behaviour<SceneLoadingBar>
    {
    public:
        // Both step texts show the text; the progress (clamped to 0..1) is applied when it
        // differs from the current one by more than 0.00001.
        void SetProgress(const std::string& text, float progress);
        // Moves toward maxProgress by the fraction `time` of the remaining distance; never back.
        void SetProgress(const std::string& text, float maxProgress, float time);
        // Loads the hints once and shows a random one; clears the user id.
        Engine::Task<> SetHintDetailsAsync(Engine::CancellationToken token);
        void SetUserId(const std::string& id);
        // Destroys the loading canvas and releases the hints.
        void Finish();

        float Progress() const { return *m_Progress; }
        const std::string& Text() const { return *m_Text; }
        // Raised by every SetProgress with the text and the progress shown afterwards (for
        // whatever mirrors the loading screen elsewhere).
        Engine::Event<const std::string&, float>& ProgressChanged() { return *m_ProgressChanged; }

        // Designer fields.
        Engine::ObjectRef<Engine::SceneObject> m_LoadingCanvas;
        Engine::ObjectRef<Engine::UI::Text> m_LoadingTextUpper;
        Engine::ObjectRef<Engine::UI::Text> m_LoadingTextLower;
        Engine::ObjectRef<Engine::UI::Image> m_LoadingFill;
        Engine::AssetRef m_Hints;
        Engine::ObjectRef<Engine::UI::Text> m_HintsText;
        Engine::ObjectRef<Engine::UI::Text> m_UserIdText;

    private:
        Engine::Transient<std::shared_ptr<HintsTextResource>> m_HintsHandle;
        Engine::Transient<float> m_Progress{-1.0f};
        Engine::Transient<std::string> m_Text;
        Engine::Transient<Engine::Event<const std::string&, float>> m_ProgressChanged;
    };
} // namespace Scripts::Runtime::Boothstrap

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Boothstrap::SceneLoadingBar>()
{
    using T = Scripts::Runtime::Boothstrap::SceneLoadingBar;
    return Record<T>("SceneLoadingBar")
        .Field("m_LoadingCanvas", &T::m_LoadingCanvas)
        .Field("m_LoadingTextUpper", &T::m_LoadingTextUpper)
        .Field("m_LoadingTextLower", &T::m_LoadingTextLower)
        .Field("m_LoadingFill", &T::m_LoadingFill)
        .Field("m_Hints", &T::m_Hints)
        .Field("m_HintsText", &T::m_HintsText)
        .Field("m_UserIdText", &T::m_UserIdText);
}
