/*
 * Declares a component with two parallel groups of settings, one for brightness and one for the
 * shiny highlight, and a progress sequence for each. Update2 is the per-frame entry, with
 * UpdateBrightness and UpdateShiny as its private counterparts for the two groups. Both work
 * towards the one DynamicMaterialOld referenced here, and completion is tracked per group before
 * the common signal. The sequences and the shiny wrapper are owned by the component and held as
 * transient state, apart from the designer settings.
 */
#pragma once

#include "framework/Migration/DynamicMaterialOld.h"
#include "framework/Migration/ShinyWrapperOld.h"
#include "framework/Migration/UpdateInEditor.h"
#include "framework/Utilities/ProgressInTimeInterval.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector2.h"

#include <memory>

namespace Korvel::Framework::Migration
{
    using ShinyWrapperOldPtr = std::unique_ptr<Assets::External_Assets::KVFX::ShinyWrapperOld>;

    // Pulses the brightness and sweeps a shiny highlight over the legacy dynamic material on
    // its own object, each on its own run timing; reports once when every running animation
    // has completed.
    class DynamicMaterialAnimatorOld : public Engine::Behaviour<DynamicMaterialAnimatorOld, UpdateInEditor>
    {
    public:
        // The numbers are stored in designer data.
        enum class ANIMATION_TYPE
        {
            // Keep the values when adding or reordering entries. TransformAnimator numbers its
            // shapes differently: SIN is 3 here but 0 there, so a stored number cannot be carried
            // from one to the other unchanged.
            HALF_SIN = 0,
            BLINK = 1,
            DIGITAL = 2,
            SIN = 3,
            QUATER_SIN = 4,
        };

        Engine::Event<> SIGNAL_COMPLTED;

        bool m_AutoAnimationBrightness = false;
        ANIMATION_TYPE m_BrightnessType = ANIMATION_TYPE::HALF_SIN;
        bool m_CustomBrightness = false;
        // Belongs with m_CustomBrightness, which selects a curve in place of the shapes named by
        // m_BrightnessType.
        Engine::AnimationCurve m_CustomCurve;
        // Animate the multiplicative brightness instead of the additive one.
        bool m_BrightnessM = false;
        float m_SpeedBrightness = 1.0f;
        int m_RepeatsBrightness = -1;
        float m_FirstDelayBrightness = 0.0f;
        float m_DelayBrightness = 0.0f;
        int m_RepeatSequenceBrightness = 0;
        float m_TimesSequenceDelayBrightness = 0.0f;
        Engine::Vector2 m_BrightnessOverride{0.0f, 1.0f};

        bool m_AutoAnimationShiny = false;
        float m_LightSize = 0.25f;
        float m_Intensity = 1.0f;
        float m_OnlyLight = 0.0f;
        float m_LightBump = 0.18f;
        float m_Distortion = 0.0f;
        // Selects one of the shared gradients; a texture in m_OverrideShinyType takes its place in
        // ShinyWrapperOld.
        int m_ShinyType = 0;
        Engine::Color m_ColorShiny = Engine::Color::White();
        Engine::Color m_ColorShiny2 = Engine::Color::White();
        bool m_AnimateColor = false;
        std::shared_ptr<Engine::Render::Texture2D> m_OverrideShinyType;
        float m_SpeedShiny = 1.0f;
        int m_RepeatsShiny = -1;
        float m_FirstDelayShiny = 0.0f;
        float m_DelayShiny = 0.0f;
        int m_RepeatSequenceShiny = 0;
        // The shiny counterpart of m_TimesSequenceDelayBrightness, in spite of the different
        // spelling; a search for one name will not find the other.
        float m_TimesSequenDelayceShiny = 0.0f;
        // The default runs from a larger x to a smaller y, the reverse of m_BrightnessOverride, so
        // code using the pair must not assume that x is the minimum.
        Engine::Vector2 m_ShinyOverride{1.55f, -1.5f};
        // 0: no rest; 1: rest once completed; 2: rest during delays.
        int m_DefautltType = 2;

        void Refresh();
        void RefreshBrightness();
        void ResetBrightnessAnimation();
        void ResetShinyAnimation();
        bool IsBrightnessCompleted() const { return m_CompletedBrightness; }
        bool IsShinyCompleted() const { return m_CompletedShiny; }
        float AddedBrightness() const { return m_AddBrightness; }
        // Lends a raw pointer that is null while no wrapper exists. The component keeps ownership,
        // so a caller must not delete it or hold it past the wrapper's life.
        Assets::External_Assets::KVFX::ShinyWrapperOld* ShinyWrapper() const { return m_ShinyWrapper->get(); }

        void Update2() override;

    protected:
        void OnEnable() override;
        void OnDisable() override;
        void OnDestroy() override;

    private:
        float BrightnessFor(float t) const;
        void UpdateBrightness(float delta);
        void UpdateShiny(float delta);

        Engine::ObjectRef<DynamicMaterialOld> m_DynamicMaterial;
        Engine::Transient<std::unique_ptr<Core::Utilities::ProgressIntervalWithSequence>> m_BrightnessSequence;
        Engine::Transient<std::unique_ptr<Core::Utilities::ProgressIntervalWithSequence>> m_ShinySequence;
        Engine::Transient<ShinyWrapperOldPtr> m_ShinyWrapper;
        // Kept apart from the material's own stored brightness; AddedBrightness reads this value.
        float m_AddBrightness = 0.0f;
        float m_AddDistortion = 0.0f;
        bool m_CompletedBrightness = false;
        bool m_CompletedShiny = false;
        // Separate from the two completed flags, so that the signal goes out once and not on each
        // later frame in which both stay completed.
        bool m_allAnimationCompletedDispatch = false;
        bool m_Initialized = false;
    };
} // namespace Korvel::Framework::Migration
