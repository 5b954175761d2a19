#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Engine::UI
{
    // What an element asks of the layout along each axis. A negative value means "no
    // opinion". The layout calls CalculateLayoutInput* children first, horizontally, then
    // (after the widths are set) vertically.
    class ILayoutElement
    {
    public:
        virtual ~ILayoutElement() = default;
        virtual void CalculateLayoutInputHorizontal() {}
        virtual void CalculateLayoutInputVertical() {}
        virtual float MinWidth() const = 0;
        virtual float PreferredWidth() const = 0;
        virtual float FlexibleWidth() const = 0;
        virtual float MinHeight() const = 0;
        virtual float PreferredHeight() const = 0;
        virtual float FlexibleHeight() const = 0;
        // The higher priority's values win; equal priorities take the largest.
        virtual int LayoutPriority() const { return 0; }
    };

    // Something that sets rectangles: layout groups (their children) and content fitters
    // (their own object). Called parents first, horizontally, then vertically.
    class ILayoutController
    {
    public:
        virtual ~ILayoutController() = default;
        virtual void SetLayoutHorizontal() = 0;
        virtual void SetLayoutVertical() = 0;
    };

    // A controller of its own rectangle (runs before the groups on the same object).
    class ILayoutSelfController : public ILayoutController
    {
    };

    // Overrides the sizes an element asks for; or takes it out of its parent's layout.
    class LayoutElement : public Behaviour<LayoutElement>, public ILayoutElement
    {
    public:
        bool IgnoreLayout() const { return m_IgnoreLayout; }
        void SetIgnoreLayout(bool ignore) { m_IgnoreLayout = ignore; }
        float MinWidth() const override { return m_MinWidth; }
        void SetMinWidth(float value) { m_MinWidth = value; }
        float PreferredWidth() const override { return m_PreferredWidth; }
        void SetPreferredWidth(float value) { m_PreferredWidth = value; }
        float FlexibleWidth() const override { return m_FlexibleWidth; }
        void SetFlexibleWidth(float value) { m_FlexibleWidth = value; }
        float MinHeight() const override { return m_MinHeight; }
        void SetMinHeight(float value) { m_MinHeight = value; }
        float PreferredHeight() const override { return m_PreferredHeight; }
        void SetPreferredHeight(float value) { m_PreferredHeight = value; }
        float FlexibleHeight() const override { return m_FlexibleHeight; }
        void SetFlexibleHeight(float value) { m_FlexibleHeight = value; }
        int LayoutPriority() const override { return m_LayoutPriority; }
        void SetLayoutPriority(int priority) { m_LayoutPriority = priority; }

    private:
        bool m_IgnoreLayout = false;
        float m_MinWidth = -1;
        float m_PreferredWidth = -1;
        float m_FlexibleWidth = -1;
        float m_MinHeight = -1;
        float m_PreferredHeight = -1;
        float m_FlexibleHeight = -1;
        int m_LayoutPriority = 1;
    };

    // The sizes an object asks for, from every enabled layout element on it.
    namespace LayoutUtility
    {
        float GetMinSize(const SceneObject& object, int axis);
        // At least the minimum size.
        float GetPreferredSize(const SceneObject& object, int axis);
        float GetFlexibleSize(const SceneObject& object, int axis);
        float GetMinWidth(const SceneObject& object);
        float GetPreferredWidth(const SceneObject& object);
        float GetMinHeight(const SceneObject& object);
        float GetPreferredHeight(const SceneObject& object);
        // Whether the object takes part in its parent's layout.
        bool IsLaidOut(const SceneObject& object);
    } // namespace LayoutUtility

    // Layout runs at the render phase for every canvas, so marking is only a promise of
    // that; a forced rebuild lays the object's subtree out at once.
    namespace LayoutRebuilder
    {
        void MarkLayoutForRebuild(SceneObject* rect);
        void ForceRebuildLayoutImmediate(SceneObject* rect);
    } // namespace LayoutRebuilder
} // namespace Engine::UI
