/*
 * Drives the loading screen: status text, fill bar, a random hint and the user id. Both
 * SetProgress overloads end in the same update, which stores the values and notifies listeners.
 * Finish removes the canvas and releases the hints.
 */
#include "game/Boothstrap/SceneLoadingBar.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Boothstrap/TextResources.h"
#include "game/Utils/AssetReferenceExtension.h"

#include <cmath>

namespace Scripts::Runtime::Boothstrap
{
    namespace
    {
        float Clamp01(float value)
        {
            if (value < 0.0f)
                return 0.0f;
            if (value > 1.0f)
                return 1.0f;
            return value;
        }
    } // namespace

    void SceneLoadingBar::SetProgress(const std::string& text, float progress)
    {
        *m_Text = text;
        if (Engine::UI::Text* upper = m_LoadingTextUpper.Get())
            upper->SetText(text);
        if (Engine::UI::Text* lower = m_LoadingTextLower.Get())
            lower->SetText(text);
        const float clamped = Clamp01(progress);
        // Skips the fill image for changes too small to see. The event below is still raised on
        // every call, as the text may have changed.
        if (std::fabs(clamped - *m_Progress) > 0.00001f)
        {
            *m_Progress = clamped;
            if (Engine::UI::Image* fill = m_LoadingFill.Get())
                fill->SetFillAmount(clamped);
        }
        m_ProgressChanged->Invoke(*m_Text, *m_Progress);
    }

    // Moves part of the way to a target. From 0.2 with maxProgress 0.8 and time 0.5 the result is
    // 0.2 + 0.6 * 0.5 = 0.5. A target below the current value gives a step of 0, so the bar does
    // not run backwards.
    void SceneLoadingBar::SetProgress(const std::string& text, float maxProgress, float time)
    {
        const float current = *m_Progress;
        SetProgress(text, current + Clamp01(maxProgress - current) * time);
    }

    Engine::Task<> SceneLoadingBar::SetHintDetailsAsync(Engine::CancellationToken token)
    {
        if (!m_Hints.IsValidKey())
            co_return;
        // Loaded once and kept, so later calls only pick another hint.
        if (!*m_HintsHandle)
            *m_HintsHandle =
                co_await Utils::AssetReferenceExtension::GetOrLoadAssetAsync<HintsTextResource>(&m_Hints, token);
        token.ThrowIfCancellationRequested();
        std::string hint;
        if (const auto& hints = *m_HintsHandle; hints != nullptr && !hints->Texts.empty())
            hint = hints->GetByIndex(Engine::Random::Range(0, static_cast<int32_t>(hints->Texts.size())));
        if (Engine::UI::Text* text = m_HintsText.Get())
            text->SetText(hint);
        // Clears the id, so SetUserId has to come after this step.
        if (Engine::UI::Text* userId = m_UserIdText.Get())
            userId->SetText(std::string());
    }

    void SceneLoadingBar::SetUserId(const std::string& id)
    {
        if (Engine::UI::Text* userId = m_UserIdText.Get())
            userId->SetText(id);
    }

    void SceneLoadingBar::Finish()
    {
        if (Engine::SceneObject* canvas = m_LoadingCanvas.Get())
            Engine::Destroy(canvas);
        m_Hints.ReleaseAsset();
        m_HintsHandle->reset();
    }
} // namespace Scripts::Runtime::Boothstrap
