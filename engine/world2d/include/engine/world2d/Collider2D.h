#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine::World2D
{
    // A 2D shape on its object, in the x-y plane, for the Physics2D queries: placed at the
    // object's world position plus the offset (scaled by the object's scale), on the
    // object's layer. Queries see it while it is enabled on an active object. Shapes are
    // axis-aligned (rotation is not applied).
    class Collider2D : public Behaviour<Collider2D>
    {
    public:
        Vector2 Offset() const { return m_Offset; }
        void SetOffset(Vector2 offset) { m_Offset = offset; }
        bool IsTrigger() const { return m_IsTrigger; }
        void SetIsTrigger(bool trigger) { m_IsTrigger = trigger; }
        int Layer() const;

        // The shape's centre in world units.
        Vector2 WorldCenter() const;
        virtual bool OverlapPoint(Vector2 point) const;
        virtual bool OverlapCircle(Vector2 center, float radius) const;
        // An axis-aligned box given by its centre and half extents, in world units.
        virtual bool OverlapBox(Vector2 center, Vector2 halfExtents) const;
        // Whether the two shapes touch (what trigger contacts are made of).
        virtual bool OverlapCollider(const Collider2D& other) const;

    protected:
        void OnEnable() override;
        void OnDisable() override;
        Vector2 WorldScale() const;

    private:
        Vector2 m_Offset;
        bool m_IsTrigger = false;
    };

    class BoxCollider2D : public Behaviour<BoxCollider2D, Collider2D>
    {
    public:
        Vector2 Size() const { return m_Size; }
        void SetSize(Vector2 size) { m_Size = size; }

        bool OverlapPoint(Vector2 point) const override;
        bool OverlapCircle(Vector2 center, float radius) const override;
        bool OverlapBox(Vector2 center, Vector2 halfExtents) const override;
        bool OverlapCollider(const Collider2D& other) const override;

    private:
        // Half extents in world units.
        Vector2 HalfExtents() const;

        Vector2 m_Size{1, 1};
    };

    class CircleCollider2D : public Behaviour<CircleCollider2D, Collider2D>
    {
    public:
        float Radius() const { return m_Radius; }
        void SetRadius(float radius) { m_Radius = radius; }

        bool OverlapPoint(Vector2 point) const override;
        bool OverlapCircle(Vector2 center, float radius) const override;
        bool OverlapBox(Vector2 center, Vector2 halfExtents) const override;
        bool OverlapCollider(const Collider2D& other) const override;

    private:
        float WorldRadius() const;

        float m_Radius = 0.5f;
    };
} // namespace Engine::World2D
