/*
 * Applies the current clip's curves to scene object properties and puts the old values back when
 * no curve drives them any more. DriveProperties runs once per evaluation: it clears the marks,
 * writes the curves, then restores entries left unmarked. ReleaseProperties restores everything at
 * once and forgets it. Both work on the shared list of driven properties, which finds objects by
 * path each time instead of keeping pointers.
 */
#include "AnimatedProperties.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine
{
    namespace
    {
        // A curve without a path moves the animator's own object.
        SceneObject* Target(SceneObject& owner, const std::string& path)
        {
            return path.empty() ? &owner : owner.Find(path);
        }
    } // namespace

    void Animator::DriveProperties()
    {
        SceneObject* owner = Owner();
        if (owner == nullptr)
            return;
        auto& driven = *m_DrivenProperties;
        for (DrivenProperty& property : driven)
            property.DrivenThisEvaluation = false;

        if (const auto clip = StateClip(); clip != nullptr && !clip->Curves.empty())
        {
            // A looping clip starts over each pass; another one holds its last pose.
            const float length = clip->Length;
            const float time = *m_StateTime;
            // With length 2 and time 5, a looping clip is evaluated at 1 and another at 2. Zero
            // length is handled apart because fmod by zero gives NaN.
            const float at = length <= 0.0f ? 0.0f : clip->Loop ? std::fmod(time, length) : std::min(time, length);
            for (const AnimationPropertyCurve& curve : clip->Curves)
            {
                SceneObject* target = Target(*owner, curve.Path);
                // The entry stays unmarked, so the loop at the end stops counting it as driven.
                if (target == nullptr)
                    continue;
                auto found = std::find_if(driven.begin(), driven.end(),
                                          [&](const DrivenProperty& property) {
                                              return property.Property == curve.Property && property.Path == curve.Path;
                                          });
                // The rest value is read just before the first write. While the property stays
                // driven it is kept, even across a change of clip; reading it again would capture
                // an animated value.
                if (found == driven.end() || !found->Driven)
                {
                    const auto rest = AnimatedProperties::Read(*target, curve.Property);
                    if (!rest)
                        continue;
                    if (found == driven.end())
                        found =
                            driven.insert(driven.end(), DrivenProperty{curve.Path, curve.Property, *rest, true, false});
                    found->Rest = *rest;
                    found->Driven = true;
                }
                found->DrivenThisEvaluation = true;
                AnimatedProperties::Write(*target, curve.Property, curve.Curve.Evaluate(at));
            }
        }

        // Runs after the curves, so a property the new clip also drives is not reset in between.
        // One at rest 3 and animated to 5 goes back to 3 here.
        for (DrivenProperty& property : driven)
            if (property.Driven && !property.DrivenThisEvaluation)
            {
                if (SceneObject* target = Target(*owner, property.Path))
                    AnimatedProperties::Write(*target, property.Property, property.Rest);
                property.Driven = false;
            }
    }

    void Animator::ReleaseProperties()
    {
        SceneObject* owner = Owner();
        for (const DrivenProperty& property : *m_DrivenProperties)
            if (property.Driven && owner != nullptr)
                if (SceneObject* target = Target(*owner, property.Path))
                    AnimatedProperties::Write(*target, property.Property, property.Rest);
        // Happens even without an owner. The next DriveProperties then reads fresh rest values.
        m_DrivenProperties->clear();
    }
} // namespace Engine
