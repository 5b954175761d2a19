#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationCurveJson.h"
#include "engine/assets/AssetRef.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "framework/Settings/SettingObject.h"

#include <cstdint>

namespace Scripts::Runtime::Settings
{
    // Movement points on the maps: refill, cap, step cost and the bulk refill's price by the
    // difficulty the timed event is played on (settings "MapMovementSettings").
    class MapMovementPointsSettings final : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(MapMovementPointsSettings, Korvel::Framework::Settings::SettingObject);

        Korvel::Framework::Core::Serialization::SerializableTimeSpan MapMovementPointsRefillTime;
        int32_t RecoveryCount = 0;
        // Refill runs only below it.
        int32_t MaxMovementPoints = 200;
        int32_t StepCost = 0;
        int32_t BulkRefillMovementPoints = 0;
        float BulkRefillGemCostMultiplierNormal = 0;
        float BulkRefillGemCostMultiplierHard = 0;
        float BulkRefillGemCostMultiplierBrutal = 0;
        float BulkRefillGemCostMultiplierNightmare = 0;
        Engine::AssetRef PathPreviewMaterial;
        Engine::AssetRef PathConfirmedMaterial;
        Engine::AssetRef CrossPreviewSprite;
        Engine::AssetRef CrossConfirmedSprite;
        // Designer curves of the cost by difficulty, one key per pasted line.
        Engine::AnimationCurve LoadCostsNormalCurve;
        Engine::AnimationCurve LoadCostsHardCurve;
        Engine::AnimationCurve LoadCostsBrutalCurve;
        Engine::AnimationCurve LoadCostsNightmareCurve;

        // Authoring aids: refill the matching curve from the clipboard's text, one raw value per
        // line, as a step curve. A line that is no number leaves the curve as it was and throws.
        void LoadCostsNormal();
        void LoadCostsHard();
        void LoadCostsBrutal();
        void LoadCostsNightmare();

    private:
        static void LoadFromClipboard(Engine::AnimationCurve& curve);

        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = MapMovementPointsSettings;
            return Engine::Reflect::Record<T>("MapMovementPointsSettings")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("MapMovementPointsRefillTime", &T::MapMovementPointsRefillTime)
                .Field("RecoveryCount", &T::RecoveryCount)
                .Field("MaxMovementPoints", &T::MaxMovementPoints)
                .Field("StepCost", &T::StepCost)
                .Field("BulkRefillMovementPoints", &T::BulkRefillMovementPoints)
                .Field("BulkRefillGemCostMultiplierNormal", &T::BulkRefillGemCostMultiplierNormal)
                .Field("BulkRefillGemCostMultiplierHard", &T::BulkRefillGemCostMultiplierHard)
                .Field("BulkRefillGemCostMultiplierBrutal", &T::BulkRefillGemCostMultiplierBrutal)
                .Field("BulkRefillGemCostMultiplierNightmare", &T::BulkRefillGemCostMultiplierNightmare)
                .Field("PathPreviewMaterial", &T::PathPreviewMaterial)
                .Field("PathConfirmedMaterial", &T::PathConfirmedMaterial)
                .Field("CrossPreviewSprite", &T::CrossPreviewSprite)
                .Field("CrossConfirmedSprite", &T::CrossConfirmedSprite)
                .Field("LoadCostsNormalCurve", &T::LoadCostsNormalCurve)
                .Field("LoadCostsHardCurve", &T::LoadCostsHardCurve)
                .Field("LoadCostsBrutalCurve", &T::LoadCostsBrutalCurve)
                .Field("LoadCostsNightmareCurve", &T::LoadCostsNightmareCurve);
        }
    };
} // namespace Scripts::Runtime::Settings
