#pragma once

#include "engine/assets/DataAsset.h"

namespace Korvel::Framework::ScriptableAssets
{
    // A designer asset that answers one yes-or-no question; the tutorials' start conditions
    // derive from it.
    class ScriptableCondition : public Engine::DataAsset
    {
    public:
        virtual bool IsConditionMet() = 0;

    protected:
        ScriptableCondition() = default;
        ScriptableCondition(const ScriptableCondition&) = default;
    };
} // namespace Korvel::Framework::ScriptableAssets
