/*
 * Walks a laid-out interface tree once, then compares what it found. Visit goes through the shown
 * objects depth first, reports faults that one element shows by itself (size, text fit, wording,
 * missing pictures) and records controls, tap catchers, seen graphics and letters with their
 * screen boxes and visiting order. Finish then tests those records against the bounds and against
 * one another, taking a higher order as drawn later and so on top. The finished rules work through
 * the lists of graphics and letters, which stay empty for a placement check. The records hold
 * plain pointers into the tree, so it must not change until Finish returns.
 */
#include "engine/testing/LayoutCheck.h"

#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

namespace Engine::Testing
{
    namespace
    {
        // Half a point: less is rounding, not layout.
        constexpr float Slack = 0.5f;

        // Rounds to one decimal and drops a trailing ".0", so 12.26 reads "12.3" and 12.04 reads
        // "12". A value such as -0.04 rounds to negative zero, which would print as "-0", hence
        // the last line.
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

        // The lower-left and upper-right corners, as in "(0,0)-(100,40.5)".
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

        // Fainter than this a graphic is not seen.
        constexpr float Faint = 0.02f;

        // The cast matters: std::isalpha has undefined behaviour for a negative char, which bytes
        // beyond ASCII are where char is signed.
        bool IsLetter(char c)
        {
            return std::isalpha(static_cast<unsigned char>(c)) != 0;
        }

        // What a player reads of a text: without its tags and surrounding blanks.
        std::string Shown(const UI::Text& text)
        {
            // Tags go before the blanks are trimmed, so blanks just inside a tag at either end are
            // trimmed too, and a text of nothing but tags and blanks comes out empty.
            std::string value = text.SupportRichText() ? UI::StripRichText(text.GetText()) : text.GetText();
            const size_t first = value.find_first_not_of(" \t\r\n");
            if (first == std::string::npos)
                return {};
            return value.substr(first, value.find_last_not_of(" \t\r\n") - first + 1);
        }

        // "Label/Level", "Info/Slots_full": one word of a category and a name joined by a slash.
        bool LooksLikeTermId(std::string_view text)
        {
            if (text.find_first_of(" \t\r\n") != std::string_view::npos)
                return false;
            // Starting at 1 and stopping before the last character keeps both neighbours in range,
            // also for an empty text. Letters are needed on both sides, so "24/7" is not taken for
            // an id.
            for (size_t i = 1; i + 1 < text.size(); ++i)
                if (text[i] == '/' && IsLetter(text[i - 1]) && IsLetter(text[i + 1]))
                    return true;
            return false;
        }

        // "PlayerInputStateMachineBrain", "MagicArrow", "Combat::Unit", "magic_arrow": one
        // identifier written as code writes it, where a player reads words.
        bool LooksLikeCodeName(std::string_view text)
        {
            if (text.empty() || !(IsLetter(text[0]) || text[0] == '_'))
                return false;
            // Set once something shows that words were joined the way code joins them. An
            // identifier alone is not enough, or a plain word such as "Play" would be a fault.
            bool joined = false;
            for (size_t i = 0; i < text.size(); ++i)
            {
                const char c = text[i];
                // A double colon counts only with something after it. In "Combat::Unit" the test
                // succeeds at index 6, the second colon is skipped and the scan goes on at "U"; a
                // single colon, as in "Score:", falls through and ends the scan with false.
                if (c == ':' && i + 2 < text.size() && text[i + 1] == ':')
                {
                    joined = true;
                    ++i;
                    continue;
                }
                if (!(std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'))
                    return false;
                // A small letter followed by a capital, as "cA" in "MagicArrow". Words all in
                // capitals or with only the first one capital do not match.
                if (i > 0 && std::islower(static_cast<unsigned char>(text[i - 1])) != 0 &&
                    std::isupper(static_cast<unsigned char>(c)) != 0)
                    joined = true;
                // An underscore joins only between two letters: "magic_arrow" matches, "slot_1"
                // does not.
                if (c == '_' && i > 0 && i + 1 < text.size() && IsLetter(text[i - 1]) && IsLetter(text[i + 1]))
                    joined = true;
            }
            return joined;
        }

        // Looks at the colour channels only; the caller judges the alpha by itself.
        bool IsWhite(const Color& color)
        {
            constexpr float Near = 0.97f;
            return color.r >= Near && color.g >= Near && color.b >= Near;
        }

        // Rectangles that merely touch give a result of zero width or height, not nullopt: 0 to 10
        // and 10 to 20 meet in a strip of width 0. Callers therefore also compare the size with
        // Slack, and Visit relies on this to keep elements that have no size of their own.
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

        // Each edge of `inner` may stick out by up to Slack, so rounding does not turn a full
        // cover into a partial one.
        bool Covers(const Rect& outer, const Rect& inner)
        {
            return inner.XMin() >= outer.XMin() - Slack && inner.XMax() <= outer.XMax() + Slack &&
                   inner.YMin() >= outer.YMin() - Slack && inner.YMax() <= outer.YMax() + Slack;
        }

        // An object counts as within itself. A null `ancestor` gives false, as the loop ends
        // before it could compare equal.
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
            // For Root/Popup/Panel/Ok against Root/Screen/Play the climb passes Ok and Panel,
            // whose parents do not hold Play, and stops at Popup, whose parent Root does. The
            // callers then look for a backdrop inside Popup.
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
            // The part left after the masks above have cut it, in screen points; for a Written,
            // the box of its letters.
            Rect Screen;
            // The object's number in visiting order: parents come before their children and
            // earlier siblings before later ones. All components of one object share it.
            size_t Order;
        };

        // A graphic that is seen: what it shows a player.
        struct Drawn
        {
            Placed Where;
            // Set for a text with something to read once tags and blanks are gone; a blank text is
            // still recorded but does not label a button.
            bool Label = false;
            bool Picture = false;
            bool TapCatcher = false;
            bool Text = false;
            // The graphic's colour alpha times its tint's alpha times that of the groups around
            // it.
            float Alpha = 0;
        };

        // A text a player reads, where its letters are drawn.
        struct Written
        {
            Placed Where;
            std::string Shown;
        };

        // Serves one check: Visit for the root, then Finish once. Finish gives the fault list
        // away, and neither the records nor the order counter are reset.
        class Walk
        {
        public:
            Walk(Rect bounds, LayoutRules rules) : m_Bounds(bounds), m_Finished(rules == LayoutRules::Finished) {}

            // Records one object and then its children. `clip` is the screen area the masks above
            // leave open, or nullopt when there is none. An early return leaves out the whole
            // branch, not just the object.
            void Visit(const SceneObject& object, const std::string& path, std::optional<Rect> clip)
            {
                if (!object.ActiveInHierarchy() || UI::AlphaGroup::EffectiveAlphaAt(&object) <= 0)
                    return;
                // Taken before the children are visited, so that a child counts as drawn over its
                // parent.
                const size_t order = m_Order++;
                // An object without a layout rectangle has no box to compare. Its texts are still
                // checked and its children still visited, with the clip unchanged.
                const auto* rect = dynamic_cast<const UI::LayoutRect*>(object.GetTransform());
                std::optional<Rect> screen;
                Rect full;
                if (rect != nullptr)
                {
                    screen = OnScreen(*rect);
                    // Kept uncut because NoteWritten places the letters by the alignment in the
                    // whole box and cuts them afterwards.
                    full = *screen;
                    if (clip)
                    {
                        // Clipped away entirely by a mask above: not shown.
                        const auto visible = Intersection(*screen, *clip);
                        // An element that had a width or height and lost it to the clip is hidden.
                        // One that had none to begin with goes on, so that CheckSize can report
                        // it.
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
                    // A control is judged by its visible part: the half of a button that a mask
                    // hides can neither leave the bounds nor overlap another control.
                    if (HasEnabled<UI::Selectable>(object))
                        m_Controls.push_back({&object, path, *screen, order});
                    for (UI::Graphic* graphic : object.GetComponents<UI::Graphic>())
                        if (graphic->Enabled() && graphic->RaycastTarget() && UI::AlphaGroup::BlocksRaycastsAt(&object))
                        {
                            // One entry per object is enough, hence the break. The graphic's own
                            // colour plays no part here, so a fully transparent tap area counts as
                            // a backdrop too.
                            m_TapCatchers.push_back({&object, path, *screen, order});
                            break;
                        }
                    // Both sizes matter: the element's own may be zero or negative although its
                    // screen box is not negative, and the visible part may be only a sliver left
                    // by a mask.
                    const Rect own = rect->GetRect();
                    if (m_Finished && own.width > 0 && own.height > 0 && screen->width > Slack &&
                        screen->height > Slack)
                    {
                        NoteDrawn(object, path, *screen, order);
                        for (UI::Text* text : object.GetComponents<UI::Text>())
                            if (text->Enabled())
                                NoteWritten(*text, path, full, *screen, order);
                    }
                    // Set after the object itself has been recorded, so its own mask limits only
                    // its children. `screen` has already been cut by the outer clip, so nested
                    // masks can only narrow the area.
                    if (HasEnabled<UI::Mask>(object) || HasEnabled<UI::RectMask>(object))
                        clip = clip ? Intersection(*clip, *screen).value_or(Rect{}) : *screen;
                }
                for (size_t i = 0; i < object.ChildCount(); ++i)
                    Visit(*object.GetChild(i), path + "/" + StepTo(object, i), clip);
            }

            // Runs the checks that need the whole tree, since what covers an element may come much
            // later in the walk. Faults found during the walk come first in the result.
            std::vector<LayoutFault> Finish()
            {
                for (const Placed& control : m_Controls)
                    if (!Covers(m_Bounds, control.Screen))
                        Fault(control.Path,
                              "lies outside the canvas: " + Box(control.Screen) + " is not inside " + Box(m_Bounds));
                // Each pair is tested once; CheckOverlap works out which of the two is on top.
                for (size_t i = 0; i < m_Controls.size(); ++i)
                    for (size_t j = i + 1; j < m_Controls.size(); ++j)
                        CheckOverlap(m_Controls[i], m_Controls[j]);
                // The list is in visiting order, so entry j is drawn over entry i.
                for (size_t i = 0; i < m_Written.size(); ++i)
                    for (size_t j = i + 1; j < m_Written.size(); ++j)
                        CheckWrittenOver(m_Written[j], m_Written[i]);
                for (const Written& written : m_Written)
                    for (const Drawn& drawn : m_Drawn)
                        CheckPartlyHidden(written, drawn);
                for (const Placed& control : m_Controls)
                {
                    if (!m_Finished || !IsSeen(control))
                        continue;
                    CheckButtonShowsSomething(control);
                    for (const Drawn& drawn : m_Drawn)
                        CheckDrawnOver(drawn, control);
                }
                return std::move(m_Faults);
            }

        private:
            // The upright box around the four corners. A rotated element takes more room than it
            // draws: a square of 100 turned by 45 degrees gets about 141 by 141. Taking minima and
            // maxima also means that a mirrored element gets no negative size here, which is why
            // CheckSize asks the rectangle itself.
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

            // Gives at most one fault per object. A text that is not empty is named first, because
            // quoting it makes the element easier to find.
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
                // Texts are left out because those with content were dealt with above; an empty
                // text in a box without size is no fault.
                for (UI::Graphic* graphic : object.GetComponents<UI::Graphic>())
                    if (graphic->Enabled() && dynamic_cast<UI::Text*>(graphic) == nullptr)
                        content = true;
                if (content)
                    Fault(path, "has content but its size is " + Size(own.width, own.height));
            }

            // The text's own layout, let run past the bottom of its box.
            static UI::TextSettings UnboundedSettings(const UI::Text& text)
            {
                UI::TextSettings settings;
                settings.font = text.GetFont();
                // Taken from the finished layout, so the text is measured at the size it is drawn
                // with.
                settings.fontSize = text.Layout().fontSize;
                settings.fontStyle = text.GetFontStyle();
                settings.lineSpacing = text.LineSpacing();
                settings.richText = text.SupportRichText();
                settings.alignment = text.Alignment();
                settings.horizontalOverflow = text.HorizontalOverflow();
                // Lets the measured height exceed the box; CheckText compares the two to find
                // lines that do not fit.
                settings.verticalOverflow = UI::VerticalWrapMode::Overflow;
                return settings;
            }

            void CheckText(const UI::Text& text, const std::string& path)
            {
                // Comes before the size test, so that wrong wording is reported even for a text
                // whose box has no size.
                if (m_Finished)
                    CheckWording(text, path);
                const Rect box = text.GetRect();
                if (box.width <= 0 || box.height <= 0)
                    return; // a fault of its size
                const UI::TextSettings settings = UnboundedSettings(text);
                const std::string& value = text.GetText();
                const UI::TextLayoutResult whole = UI::LayoutText(value, settings, box.width, box.height);
                const std::string at =
                    " at size " + std::to_string(settings.fontSize) + " in its box of " + Size(box.width, box.height);
                // This does not end the method: a text can be too high and also have a word too
                // wide for its box, and then gets both faults.
                if (whole.height > box.height + Slack)
                    Fault(path, "the text " + Quoted(value) + " does not fit: its " + std::to_string(whole.lineCount) +
                                    " line(s) are " + Number(whole.height) + " high" + at);
                // Lines that may overflow sideways are not wrapped to the box, so the width of the
                // whole layout decides and the test of single words below does not apply.
                if (settings.horizontalOverflow == UI::HorizontalWrapMode::Overflow)
                {
                    if (whole.width > box.width + Slack)
                        Fault(path, "the text " + Quoted(value) + " runs out of its box: it is " + Number(whole.width) +
                                        " wide" + at);
                    return;
                }
                // Wrapped text breaks between words where it can, so a word wider than the whole
                // box has to be broken inside. Only the first such word is reported.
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

            // The graphics a player sees; those showing a picture that is not there are faults.
            void NoteDrawn(const SceneObject& object, const std::string& path, const Rect& screen, size_t order)
            {
                // A mask that hides its own graphic draws nothing of it.
                for (UI::Mask* mask : object.GetComponents<UI::Mask>())
                    if (mask->Enabled() && !mask->ShowMaskGraphic())
                        return;
                // Visit has already dropped objects whose groups have faded out; here the value
                // weakens each graphic's own alpha.
                const float groups = UI::AlphaGroup::EffectiveAlphaAt(&object);
                for (UI::Graphic* graphic : object.GetComponents<UI::Graphic>())
                {
                    if (!graphic->Enabled())
                        continue;
                    // Colour and tint multiply per channel. A graphic of alpha 0.5 with a tint of
                    // 1 in a group of 0.03 comes to 0.015, below Faint, and is left out.
                    const Color color = graphic->GetColor() * graphic->TintColor();
                    const float alpha = color.a * groups;
                    if (alpha < Faint)
                        continue;
                    Drawn drawn{{&object, path, screen, order}};
                    drawn.TapCatcher = graphic->RaycastTarget() && UI::AlphaGroup::BlocksRaycastsAt(&object);
                    drawn.Alpha = alpha;
                    bool missing = false;
                    if (const auto* text = dynamic_cast<const UI::Text*>(graphic))
                    {
                        // Recorded even when blank; the Text flag keeps the checks for covering
                        // plates from taking it for a plate.
                        drawn.Label = !Shown(*text).empty();
                        drawn.Text = true;
                    }
                    else if (const auto* image = dynamic_cast<const UI::Image*>(graphic))
                    {
                        const auto& sprite = image->ActiveSprite();
                        if (sprite && sprite->IsPlaceholder())
                            Fault(path, "draws the placeholder of the missing picture " + Quoted(sprite->Name()));
                        // A placeholder is no picture, so it cannot serve as a button's icon, but
                        // it does not set `missing` either, or the same image would get a second
                        // fault below.
                        drawn.Picture = sprite && !sprite->IsPlaceholder();
                        // No sprite is a fault only together with a white colour and an alpha of
                        // at least 0.5; a tinted box is accepted as a plain plate.
                        missing = !sprite;
                    }
                    else if (const auto* raw = dynamic_cast<const UI::RawImage*>(graphic))
                    {
                        // Either kind of texture counts as the picture.
                        drawn.Picture = raw->GetTexture() || raw->GetRenderTexture();
                        missing = !drawn.Picture;
                    }
                    // A plain white box is what a picture element draws without its picture.
                    if (missing && IsWhite(color) && alpha >= 0.5f)
                        Fault(path, "draws no picture, a blank white box of " + Size(screen.width, screen.height));
                    m_Drawn.push_back(std::move(drawn));
                }
            }

            // Where the letters of a shown text lie on the screen: the laid-out lines placed in the
            // text's box as its alignment places them, within the part of it that is shown.
            void NoteWritten(const UI::Text& text, const std::string& path, const Rect& full, const Rect& shown,
                             size_t order)
            {
                std::string value = Shown(text);
                const Color color = text.GetColor() * text.TintColor();
                if (value.empty() || color.a * UI::AlphaGroup::EffectiveAlphaAt(text.Owner()) < Faint)
                    return;
                const Rect box = text.GetRect();
                if (box.width <= 0 || box.height <= 0)
                    return;
                // Lays out the text as it stands, tags and outer blanks included, so that the
                // letters are measured as they are drawn; the trimmed value only decides whether
                // there is anything to read and is quoted in faults.
                const UI::TextSettings settings = UnboundedSettings(text);
                const UI::TextLayoutResult laid = UI::LayoutText(text.GetText(), settings, box.width, box.height);
                // What does not fit is a fault of its own; here the letters stay in the box.
                const float wide = std::min(laid.width / box.width, 1.0f);
                const float high = std::min(laid.height / box.height, 1.0f);
                // The alignment's number is read as a grid of three columns, counted from the
                // upper left: 0 is upper left, 4 the middle, 8 lower right. Column becomes 0, 0.5
                // or 1 from the left and row 1, 0.5 or 0 from the bottom. A change in the order of
                // that enum would misplace the letters.
                const int anchor = static_cast<int>(settings.alignment);
                const float column = static_cast<float>(anchor % 3) * 0.5f;
                const float row = 1 - static_cast<float>(anchor / 3) * 0.5f;
                const float left = column * (1 - wide);
                const float bottom = row * (1 - high);
                // Fractions of the box carry the result over to the screen whatever the scale. A
                // text of 100 by 20 centred in a box of 200 by 100 has wide 0.5, high 0.2, left
                // 0.25 and bottom 0.4; on a screen box of that size at (0, 0) its letters lie from
                // (50, 40) to (150, 60).
                const Rect ink = Rect::MinMaxRect(full.XMin() + left * full.width, full.YMin() + bottom * full.height,
                                                  full.XMin() + (left + wide) * full.width,
                                                  full.YMin() + (bottom + high) * full.height);
                // Letters a mask cuts away cannot collide with others; if no more than a sliver is
                // left, the text is not recorded.
                const auto seen = Intersection(ink, shown);
                if (!seen || seen->width <= Slack || seen->height <= Slack)
                    return;
                m_Written.push_back({{text.Owner(), path, *seen, order}, std::move(value)});
            }

            // Two texts a player reads do not share letters' room, unless a picture or plate drawn
            // between them hides the one under.
            void CheckWrittenOver(const Written& top, const Written& under)
            {
                // An overlap of up to Slack in either direction is let pass as rounding.
                const auto shared = Intersection(top.Where.Screen, under.Where.Screen);
                if (!shared || shared->width <= Slack || shared->height <= Slack)
                    return;
                // A shade over the one under still lets it be read.
                constexpr float Hiding = 0.9f;
                // The plate must come after the lower text and no later than the upper one; an
                // equal order admits a plate on the upper text's own object. It has to cover the
                // whole shared area alone: two plates that hide half each do not count.
                for (const Drawn& drawn : m_Drawn)
                    if (!drawn.Text && drawn.Alpha >= Hiding && drawn.Where.Order > under.Where.Order &&
                        drawn.Where.Order <= top.Where.Order && Covers(drawn.Where.Screen, *shared))
                        return;
                Fault(top.Where.Path, "the text " + Quoted(top.Shown) + " is drawn over the text " +
                                          Quoted(under.Shown) + " of " + under.Where.Path + ": " +
                                          Box(top.Where.Screen) + " and " + Box(under.Where.Screen));
            }

            // A plate drawn over a text hides all of it or none of it: a badge over half a word
            // leaves a word a player cannot read. What a backdrop laid first takes the taps over
            // is a screen under a popup, not a text to read.
            void CheckPartlyHidden(const Written& written, const Drawn& drawn)
            {
                constexpr float Hiding = 0.9f;
                const Placed& top = drawn.Where;
                // Only a nearly opaque graphic that is not a text and is drawn after the text can
                // hide letters.
                if (drawn.Text || drawn.Alpha < Hiding || top.Order <= written.Where.Order ||
                    IsWithin(written.Where.Object, top.Object))
                    return;
                const auto shared = Intersection(top.Screen, written.Where.Screen);
                // Full cover is accepted, as the text is then gone rather than broken.
                if (!shared || shared->width <= Slack || shared->height <= Slack ||
                    Covers(top.Screen, written.Where.Screen))
                    return;
                // The backdrop must be drawn after the text and not after the plate, and must be
                // another object: a plate that takes taps itself does not excuse its own partial
                // cover.
                for (const Placed& catcher : m_TapCatchers)
                    if (catcher.Order > written.Where.Order && catcher.Order <= top.Order &&
                        catcher.Object != top.Object && Covers(catcher.Screen, *shared))
                        return;
                // An object with several graphics would report the same pair repeatedly.
                // CheckDrawnOver uses the same set and runs later, so a plate reported here over a
                // text on a control's own object is not reported again for that control.
                if (!m_Over.insert({top.Object, written.Where.Object}).second)
                    return;
                Fault(top.Path, "hides part of the text " + Quoted(written.Shown) + " of " + written.Where.Path + ": " +
                                    Box(top.Screen) + " over " + Box(written.Where.Screen));
            }

            // Words a player would not call words: an untranslated text, a term's id, a code name.
            void CheckWording(const UI::Text& text, const std::string& path)
            {
                // Judged without tags and outer blanks, so that these cannot hide a bad word. A
                // text yields at most one of the three faults.
                const std::string shown = Shown(text);
                constexpr std::string_view Untranslated = "[Not Localized]";
                if (shown.compare(0, Untranslated.size(), Untranslated) == 0)
                    Fault(path, "shows the untranslated text " + Quoted(shown));
                else if (LooksLikeTermId(shown))
                    Fault(path, "shows the term id " + Quoted(shown) + " instead of its text");
                else if (LooksLikeCodeName(shown))
                    Fault(path, "shows the code name " + Quoted(shown) + " instead of a name for players");
            }

            // A control nothing of which is seen is a tap area, not a control to a player.
            bool IsSeen(const Placed& control) const
            {
                // A graphic on the control itself or anywhere below it will do.
                return std::any_of(m_Drawn.begin(), m_Drawn.end(),
                                   [&](const Drawn& drawn) { return IsWithin(drawn.Where.Object, control.Object); });
            }

            // A button a player can see tells what it does, by a label or an icon.
            void CheckButtonShowsSomething(const Placed& control)
            {
                // Other controls, such as a slider, need neither label nor icon.
                if (!HasEnabled<UI::Button>(*control.Object))
                    return;
                for (const Drawn& drawn : m_Drawn)
                    if ((drawn.Label || drawn.Picture) && IsWithin(drawn.Where.Object, control.Object))
                        return;
                Fault(control.Path, "is a button with neither a label nor an icon");
            }

            // Nothing but what belongs to a control is drawn over it, unless a backdrop laid
            // first takes the taps there (a popup over its screen).
            void CheckDrawnOver(const Drawn& drawn, const Placed& control)
            {
                const Placed& top = drawn.Where;
                // Order alone does not decide: a control's own label is drawn later as well, so
                // graphics inside the control are let through, as is a parent of the control.
                if (top.Order <= control.Order || IsWithin(top.Object, control.Object) ||
                    IsWithin(control.Object, top.Object))
                    return;
                const auto shared = Intersection(top.Screen, control.Screen);
                if (!shared || shared->width <= Slack || shared->height <= Slack)
                    return;
                // What belongs to another control over this one is that control's overlap.
                for (const Placed& other : m_Controls)
                    if (&other != &control && IsWithin(top.Object, other.Object))
                    {
                        // If the two controls meet, the pair is left to CheckOverlap. If they do
                        // not, the graphic sticks out of its own control and is judged here.
                        const auto met = Intersection(other.Screen, control.Screen);
                        if (met && met->width > Slack && met->height > Slack)
                            return;
                    }
                // A graphic that takes the taps over the whole control hides it (a popup's backdrop).
                if (drawn.TapCatcher && Covers(top.Screen, control.Screen))
                    return;
                // Only a backdrop from the upper graphic's own branch counts. With
                // Root/Popup/Panel over Root/Screen/Play the branch is Popup, and a Popup/Backdrop
                // visited before Panel excuses it; a tap catcher within Screen does not. Both
                // objects lie under the checked root and neither holds the other, so a branch is
                // found.
                const SceneObject* branch = BranchOf(top.Object, control.Object);
                for (const Placed& catcher : m_TapCatchers)
                    if (catcher.Order < top.Order && IsWithin(catcher.Object, branch) && catcher.Object != top.Object &&
                        Covers(catcher.Screen, *shared))
                        return;
                // One fault per pair of objects, however many graphics the upper one draws.
                if (!m_Over.insert({top.Object, control.Object}).second)
                    return;
                Fault(top.Path,
                      "is drawn over " + control.Path + ": " + Box(top.Screen) + " and " + Box(control.Screen));
            }

            // Tests two controls by their visible boxes; controls that only touch, or share no
            // more than Slack in one direction, pass.
            void CheckOverlap(const Placed& a, const Placed& b)
            {
                const auto shared = Intersection(a.Screen, b.Screen);
                if (!shared || shared->width <= Slack || shared->height <= Slack)
                    return;
                // Each object is listed as a control at most once, so the two orders differ.
                const Placed& top = a.Order > b.Order ? a : b;
                const Placed& under = a.Order > b.Order ? b : a;
                // A control inside another one (a badge on its button) is drawn over it on purpose.
                if (IsWithin(top.Object, under.Object) || IsWithin(under.Object, top.Object))
                    return;
                // The catcher must come strictly before the upper control. Otherwise the control's
                // own tap-catching graphic, which has the same order, would excuse every overlap.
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
            bool m_Finished = false;
            size_t m_Order = 0;
            std::vector<Placed> m_Controls;
            // Possible backdrops, from the whole tree and under both sets of rules, since
            // CheckOverlap needs them for a placement check as well.
            std::vector<Placed> m_TapCatchers;
            // This list and the next are filled only under the finished rules, so the loops over
            // them do nothing otherwise.
            std::vector<Drawn> m_Drawn;
            std::vector<Written> m_Written;
            // Pairs already reported, the upper object first and the covered one second.
            std::set<std::pair<const SceneObject*, const SceneObject*>> m_Over;
            std::vector<LayoutFault> m_Faults;
        };
    } // namespace

    std::vector<LayoutFault> CheckLayout(const SceneObject& root, Rect bounds, LayoutRules rules)
    {
        Walk walk(bounds, rules);
        // The walk starts without a clip, so a mask on a parent of `root` does not cut anything.
        // Paths begin with the root's own name.
        walk.Visit(root, root.Name(), std::nullopt);
        return walk.Finish();
    }

    // Gives an empty string when there are no faults; otherwise each line, the last one too, ends
    // with a line break.
    std::string Describe(const std::vector<LayoutFault>& faults)
    {
        std::string text;
        for (const LayoutFault& fault : faults)
            text += fault.Path + ": " + fault.What + "\n";
        return text;
    }
} // namespace Engine::Testing
