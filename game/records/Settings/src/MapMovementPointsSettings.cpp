/*
 * Fills a movement cost curve from clipboard text: the four loaders go through LoadFromClipboard
 * with the same options and differ only in the curve they pass.
 */
#include "game/Settings/MapMovementPointsSettings.h"

#include "engine/platform/Clipboard.h"
#include "game/Utils/LoadHelper.h"

namespace Scripts::Runtime::Settings
{
    // The clipboard is read at the time of the call, so the matching text has to be copied before
    // each loader runs.
    void MapMovementPointsSettings::LoadFromClipboard(Engine::AnimationCurve& curve)
    {
        Scripts::Runtime::Utils::LoadHelper::LoadCurve(curve, Engine::Platform::Clipboard::GetText(), true, true);
    }

    void MapMovementPointsSettings::LoadCostsNormal()
    {
        LoadFromClipboard(LoadCostsNormalCurve);
    }
    void MapMovementPointsSettings::LoadCostsHard()
    {
        LoadFromClipboard(LoadCostsHardCurve);
    }
    void MapMovementPointsSettings::LoadCostsBrutal()
    {
        LoadFromClipboard(LoadCostsBrutalCurve);
    }
    void MapMovementPointsSettings::LoadCostsNightmare()
    {
        LoadFromClipboard(LoadCostsNightmareCurve);
    }
} // namespace Scripts::Runtime::Settings
