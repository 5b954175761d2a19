#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Map
{
    // A named angle and length, for the editor.
    struct AnglePreset
    {
        std::string name;
        float angle = 0.0f;
        float length = 0.0f;
    };

    // An authoring tool: lays out a row of copies of an object between two points (fences,
    // bridges, rows of trees), or between two points placed by an angle and a length around
    // the parent.
    class DistributeBetweenObjects : public Engine::Behaviour<DistributeBetweenObjects>
    {
    public:
        DistributeBetweenObjects();

        Engine::ObjectRef<Engine::Transform> pointA;
        Engine::ObjectRef<Engine::Transform> pointB;
        Engine::ObjectRef<Engine::SceneObject> objectToPlace;
        // Parent of the copies and centre of the angle mode; the own transform when missing.
        Engine::ObjectRef<Engine::Transform> parent;
        float gapSize = 1.0f;
        float offsetA = 0.0f;
        float offsetB = 0.0f;
        // Scale factor along the row (0 at A, 1 at B).
        Engine::AnimationCurve scaleCurve;
        Engine::Vector3 scaleMultiplier{1, 1, 1};
        bool angleMode = false;
        // Degrees, counter-clockwise from the x axis.
        float angle = 0.0f;
        float length = 5.0f;
        std::vector<AnglePreset> anglePresets;
        bool autoUpdateInEditor = false;
        bool _prevAngleMode = false;

        // The parent becomes the own transform.
        void Reset();
        // Places the copies (copies of earlier runs stay).
        void Rebuild();

    protected:
        void Awake() override;

    private:
        Engine::Transform* ParentOrSelf();
    };
} // namespace Scripts::Runtime::Map
