#pragma once

#include "framework/Animation/TransformAnimatorUltimate.h"

#include "framework/Migration/AssetMigrationMapper.h"
#include "framework/Migration/TransformAnimator.h"

namespace Korvel::Framework::Animation::TransformAnimator
{
    // Carries the ease curve of the older transform animator over to the global timing of
    // its successor.
    class TransofmAnimatorMapper
        : public Migration::AssetMigrationMapper<Migration::TransformAnimator, TransformAnimatorUltimate>
    {
    public:
        TransofmAnimatorMapper() { CreateMapping(); }

    protected:
        void CreateMapping() override;
    };
} // namespace Korvel::Framework::Animation::TransformAnimator
