#include "engine/testing/LayoutCheck.h"

#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

namespace Engine::Testing
{
    namespace
    {
        // Half a point: less is rounding, not layout.
        constexpr float Slack = 0.5f;

        std::string Number(float value)
        {
            char buffer[32];
            std::snprintf(buffer, sizeof(buffer), "%.1f", static_cast<double>(std::round(value * 10) / 10));
            std::string text = buffer;
            if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0)
                text.resize(text.size() - 2);
            return text == "-0" ? "0" : text;
        }

        std::string Size(float width, float height)
        {
            return Number(width) + "x" + Number(height);
        }

        std::string Box(const Rect& rect)
        {
            return "(" + Number(rect.XMin()) + "," + Number(rect.YMin()) + ")-(" + Number(rect.XMax()) + "," +
                   Number(rect.YMax()) + ")";
        }

        std::string Quoted(const std::string& text)
        {
            constexpr size_t Longest = 40;
            return "\"" + (text.size() > Longest ? text.substr(0, Longest) + "..." : text) + "\"";
        }

        std::optional<Rect> Intersection(const Rect& a, const Rect& b)
        {
            const float left = std::max(a.XMin(), b.XMin());
            const float right = std::min(a.XMax(), b.XMax());
            const float bottom = std::max(a.YMin(), b.YMin());
            const float top = std::min(a.YMax(), b.YMax());
            if (left > right || bottom > top)
                return std::nullopt;
            return Rect::MinMaxRect(left, bottom, right, top);
        }

        bool Covers(const Rect& outer, const Rect& inner)
        {
            return inner.XMin() >= outer.XMin() - Slack && inner.XMax() <= outer.XMax() + Slack &&
                   inner.YMin() >= outer.YMin() - Slack && inner.YMax() <= outer.YMax() + Slack;
        }

        bool IsWithin(const SceneObject* object, const SceneObject* ancestor)
        {
            for (const SceneObject* at = object; at != nullptr; at = at->Parent())
                if (at == ancestor)
                    return true;
            return false;
        }

        // The child of the deepest object both are within that leads to `object`, neither being
        // within the other.
        const SceneObject* BranchOf(const SceneObject* object, const SceneObject* other)
        {
            for (const SceneObject* at = object; at != nullptr; at = at->Parent())
                if (at->Parent() != nullptr && IsWithin(other, at->Parent()))
                    return at;
            return nullptr;
        }

        // A child's name, with its index among the children when a sibling shares the name.
        std::string StepTo(const SceneObject& parent, size_t index)
        {
            const std::string& name = parent.GetChild(index)->Name();
            for (size_t i = 0; i < parent.ChildCount(); ++i)
                if (i != index && parent.GetChild(i)->Name() == name)
                    return name + "[" + std::to_string(index) + "]";
            return name;
        }

        template <typename T> bool HasEnabled(const SceneObject& object)
        {
            for (T* component : object.GetComponents<T>())
                if (component->Enabled())
                    return true;
            return false;
        }

        // A shown element that matters to the checks across elements.
        struct Placed
        {
            const SceneObject* Object;
            std::string Path;
            Rect Screen;
            size_t Order;
        };

        class Walk
        {
        public:
            explicit Walk(Rect bounds) : m_Bounds(bounds) {}

            void Visit(const SceneObject& object, const std::string& path, std::optional<Rect> clip)
            {
                if (!object.ActiveInHierarchy() || UI::AlphaGroup::EffectiveAlphaAt(&object) <= 0)
                    return;
                const size_t order = m_Order++;
                const auto* rect = dynamic_cast<const UI::LayoutRect*>(object.GetTransform());
                std::optional<Rect> screen;
                if (rect != nullptr)
                {
                    screen = OnScreen(*rect);
                    if (clip)
                    {
                        // Clipped away entirely by a mask above: not shown.
                        const auto visible = Intersection(*screen, *clip);
                        if (!visible || (visible->width <= 0 && screen->width > 0) ||
                            (visible->height <= 0 && screen->height > 0))
                            return;
                        screen = *visible;
                    }
                    CheckSize(object, *rect, path);
                }
                for (UI::Text* text : object.GetComponents<UI::Text>())
                    if (text->Enabled() && !text->GetText().empty())
                        CheckText(*text, path);
                if (screen)
                {
                    if (HasEnabled<UI::Selectable>(object))
                        m_Controls.push_back({&object, path, *screen, order});
                    for (UI::Graphic* graphic : object.GetComponents<UI::Graphic>())
                        if (graphic->Enabled() && graphic->RaycastTarget() && UI::AlphaGroup::BlocksRaycastsAt(&object))
                        {
                            m_TapCatchers.push_back({&object, path, *screen, order});
                            break;
                        }
                    if (HasEnabled<UI::Mask>(object) || HasEnabled<UI::RectMask>(object))
                        clip = clip ? Intersection(*clip, *screen).value_or(Rect{}) : *screen;
                }
                for (size_t i = 0; i < object.ChildCount(); ++i)
                    Visit(*object.GetChild(i), path + "/" + StepTo(object, i), clip);
            }

            std::vector<LayoutFault> Finish()
            {
                for (const Placed& control : m_Controls)
                    if (!Covers(m_Bounds, control.Screen))
                        Fault(control.Path,
                              "lies outside the canvas: " + Box(control.Screen) + " is not inside " + Box(m_Bounds));
                for (size_t i = 0; i < m_Controls.size(); ++i)
                    for (size_t j = i + 1; j < m_Controls.size(); ++j)
                        CheckOverlap(m_Controls[i], m_Controls[j]);
                return std::move(m_Faults);
            }

        private:
            static Rect OnScreen(const UI::LayoutRect& rect)
            {
                const auto corners = rect.GetWorldCorners();
                float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
                for (const Vector3& corner : corners)
                {
                    const Vector2 point = UI::LayoutRect::WorldToScreenPoint(corner);
                    left = std::min(left, point.x);
                    right = std::max(right, point.x);
                    bottom = std::min(bottom, point.y);
                    top = std::max(top, point.y);
                }
                return Rect::MinMaxRect(left, bottom, right, top);
            }

            void CheckSize(const SceneObject& object, const UI::LayoutRect& rect, const std::string& path)
            {
                const Rect own = rect.GetRect();
                if (own.width > 0 && own.height > 0)
                    return;
                for (UI::Text* text : object.GetComponents<UI::Text>())
                    if (text->Enabled() && !text->GetText().empty())
                    {
                        Fault(path,
                              "the text box of " + Quoted(text->GetText()) + " is " + Size(own.width, own.height));
                        return;
                    }
                bool content = HasEnabled<UI::Selectable>(object);
                for (UI::Graphic* graphic : object.GetComponents<UI::Graphic>())
                    if (graphic->Enabled() && dynamic_cast<UI::Text*>(graphic) == nullptr)
                        content = true;
                if (content)
                    Fault(path, "has content but its size is " + Size(own.width, own.height));
            }

            void CheckText(const UI::Text& text, const std::string& path)
            {
                const Rect box = text.GetRect();
                if (box.width <= 0 || box.height <= 0)
                    return; // a fault of its size
                UI::TextSettings settings;
                settings.font = text.GetFont();
                settings.fontSize = text.Layout().fontSize;
                settings.fontStyle = text.GetFontStyle();
                settings.lineSpacing = text.LineSpacing();
                settings.richText = text.SupportRichText();
                settings.alignment = text.Alignment();
                settings.horizontalOverflow = text.HorizontalOverflow();
                settings.verticalOverflow = UI::VerticalWrapMode::Overflow;
                const std::string& value = text.GetText();
                const UI::TextLayoutResult whole = UI::LayoutText(value, settings, box.width, box.height);
                const std::string at =
                    " at size " + std::to_string(settings.fontSize) + " in its box of " + Size(box.width, box.height);
                if (whole.height > box.height + Slack)
                    Fault(path, "the text " + Quoted(value) + " does not fit: its " + std::to_string(whole.lineCount) +
                                    " line(s) are " + Number(whole.height) + " high" + at);
                if (settings.horizontalOverflow == UI::HorizontalWrapMode::Overflow)
                {
                    if (whole.width > box.width + Slack)
                        Fault(path, "the text " + Quoted(value) + " runs out of its box: it is " + Number(whole.width) +
                                        " wide" + at);
                    return;
                }
                std::istringstream words(value);
                for (std::string word; words >> word;)
                {
                    const float width = UI::PreferredTextWidth(word, settings);
                    if (width > box.width + Slack)
                    {
                        Fault(path, "the text " + Quoted(value) + " is cut inside the word " + Quoted(word) + " (" +
                                        Number(width) + " wide)" + at);
                        return;
                    }
                }
            }

            void CheckOverlap(const Placed& a, const Placed& b)
            {
                const auto shared = Intersection(a.Screen, b.Screen);
                if (!shared || shared->width <= Slack || shared->height <= Slack)
                    return;
                const Placed& top = a.Order > b.Order ? a : b;
                const Placed& under = a.Order > b.Order ? b : a;
                // A control inside another one (a badge on its button) is drawn over it on purpose.
                if (IsWithin(top.Object, under.Object) || IsWithin(under.Object, top.Object))
                    return;
                const SceneObject* branch = BranchOf(top.Object, under.Object);
                // So is one whose branch lays a tap-catching backdrop over the other first.
                for (const Placed& catcher : m_TapCatchers)
                    if (catcher.Order < top.Order && IsWithin(catcher.Object, branch) &&
                        !IsWithin(catcher.Object, top.Object) && Covers(catcher.Screen, *shared))
                        return;
                Fault(top.Path, "overlaps " + under.Path + ": " + Box(top.Screen) + " and " + Box(under.Screen));
            }

            void Fault(const std::string& path, std::string what) { m_Faults.push_back({path, std::move(what)}); }

            Rect m_Bounds;
            size_t m_Order = 0;
            std::vector<Placed> m_Controls;
            std::vector<Placed> m_TapCatchers;
            std::vector<LayoutFault> m_Faults;
        };
    } // namespace

    std::vector<LayoutFault> CheckLayout(const SceneObject& root, Rect bounds)
    {
        Walk walk(bounds);
        walk.Visit(root, root.Name(), std::nullopt);
        return walk.Finish();
    }

    std::string Describe(const std::vector<LayoutFault>& faults)
    {
        std::string text;
        for (const LayoutFault& fault : faults)
            text += fault.Path + ": " + fault.What + "\n";
        return text;
    }
} // namespace Engine::Testing
