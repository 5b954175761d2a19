#pragma once

#include "engine/render/Sprite.h"
#include "framework/ScriptableAssets/KeyValueObject.h"
#include "framework/ScriptableAssets/ScriptableRepository.h"
#include "game/Units/UnitStatType.h"

#include <memory>

namespace Scripts::Runtime::Screens
{
    // A unit stat and its icon.
    struct UnitStatTypeGraphic
        : Korvel::Framework::ScriptableAssets::SerializedModels::KeyValueObject<Units::UnitStatType,
                                                                                std::shared_ptr<Engine::Render::Sprite>>
    {
    };

    // The icon of each unit stat, with one for the stats it does not list.
    class UnitStatGraphic final : public Korvel::Framework::ScriptableAssets::ScriptableRepository<
                                      Units::UnitStatType, std::shared_ptr<Engine::Render::Sprite>, UnitStatTypeGraphic>
    {
    public:
        std::shared_ptr<Engine::DataAsset> Clone() const override { return std::make_shared<UnitStatGraphic>(*this); }
    };
} // namespace Scripts::Runtime::Screens
