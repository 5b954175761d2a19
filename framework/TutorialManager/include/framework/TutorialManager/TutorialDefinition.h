#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"
#include "framework/Localization/TextReference.h"
#include "framework/Settings/SettingObject.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Framework::TutorialManager
{
    // The hint of a step and where it stands.
    struct StepDescription
    {
        Core::Localization::TextReference Text;
        // True: TargetPosition is added to the world position of the hint's object; false: it
        // is an absolute world position.
        bool Ofset = false;
        Engine::Vector3 TargetPosition;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<StepDescription>("StepDescription")
                .Field("Text", &StepDescription::Text)
                .Field("Ofset", &StepDescription::Ofset)
                .Field("TargetPosition", &StepDescription::TargetPosition);
        }
    };

    // The designer data of one step, found by its name.
    struct TutorialStepDefinition
    {
        std::string StepName;
        std::optional<StepDescription> Description;
        // Shows the overlay's next button, which completes the step; a tap outside the target
        // completes it too.
        bool HasNextClick = false;
        // The shape of the focus hole; empty: the target's own image shape.
        Engine::AssetLink<Engine::SpriteAsset> OwerideMask;
        // Where the click guide stands from the target's centre.
        Engine::Vector3 FollowingObjectOffset;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<TutorialStepDefinition>("TutorialStepDefinition")
                .Field("StepName", &TutorialStepDefinition::StepName)
                .Field("Description", &TutorialStepDefinition::Description)
                .Field("HasNextClick", &TutorialStepDefinition::HasNextClick)
                .Field("OwerideMask", &TutorialStepDefinition::OwerideMask)
                .Field("FollowingObjectOffset", &TutorialStepDefinition::FollowingObjectOffset);
        }
    };

    // One tutorial as the designers set it up; its name is the record's name.
    class TutorialDefinition : public Settings::SettingObject
    {
    public:
        KORVEL_SETTING(TutorialDefinition, Settings::SettingObject);

        TutorialDefinition() = default;
        TutorialDefinition(const TutorialDefinition&) = default;

        // The key of the tutorial's saved progress.
        int32_t id = 0;
        // Negative: the context's default alpha.
        float BackgroundAlpha = -1.0f;
        // The overlay a run instantiates (a template address).
        Engine::AssetLink<Engine::SceneObject> TutorialOverlayPrefab;
        std::vector<TutorialStepDefinition> TutorialSteps;

        // The first step record whose name equals `stepName` ignoring case; null when none does.
        const TutorialStepDefinition* GetStepDefinition(std::string_view stepName) const;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<TutorialDefinition>("TutorialDefinition")
                .Base<Settings::SettingObject>()
                .Field("id", &TutorialDefinition::id)
                .Field("BackgroundAlpha", &TutorialDefinition::BackgroundAlpha)
                .Field("TutorialOverlayPrefab", &TutorialDefinition::TutorialOverlayPrefab)
                .Field("TutorialSteps", &TutorialDefinition::TutorialSteps);
        }
    };
} // namespace Korvel::Framework::TutorialManager
