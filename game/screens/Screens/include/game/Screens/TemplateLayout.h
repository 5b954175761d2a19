#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace Scripts::Runtime::Screens
{
    // Lays the object out between the anchors of its parent, centred, with the offsets as
    // margins; the built-in templates place most of their elements this way. An object that
    // already has a layout rect keeps it rather than gaining a second one.
    inline Engine::UI::LayoutRect* Stretch(Engine::SceneObject* object, Engine::Vector2 anchorMin = {0, 0},
                                           Engine::Vector2 anchorMax = {1, 1}, Engine::Vector2 offsetMin = {},
                                           Engine::Vector2 offsetMax = {})
    {
        auto* rect = object->GetComponent<Engine::UI::LayoutRect>();
        if (rect == nullptr)
            rect = object->AddComponent<Engine::UI::LayoutRect>();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta(offsetMax - offsetMin);
        rect->SetAnchoredPosition((offsetMin + offsetMax) * 0.5f);
        return rect;
    }

    // A white, centred text between the anchors that lets touches through to what is under it.
    inline Engine::UI::Text* TemplateLabel(Engine::SceneObject* parent, const char* name, const char* text, int size,
                                           Engine::Vector2 anchorMin = {0, 0}, Engine::Vector2 anchorMax = {1, 1})
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
        Stretch(object, anchorMin, anchorMax);
        auto* label = object->AddComponent<Engine::UI::Text>();
        label->SetText(text);
        label->SetFontSize(size);
        label->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
        label->SetColor(Engine::Color::White());
        label->SetRaycastTarget(false);
        return label;
    }

    // A label whose text shrinks to fit its box rather than being cut.
    inline Engine::UI::Text* FittedLabel(Engine::SceneObject* parent, const char* name, int size,
                                         Engine::Vector2 anchorMin, Engine::Vector2 anchorMax)
    {
        Engine::UI::Text* label = TemplateLabel(parent, name, "", size, anchorMin, anchorMax);
        label->SetResizeTextForBestFit(true);
        label->SetResizeTextMinSize(6);
        return label;
    }

    // A coloured rectangle between the anchors.
    inline Engine::UI::Image* TemplateBox(Engine::SceneObject* parent, const char* name, Engine::Vector2 anchorMin,
                                          Engine::Vector2 anchorMax, Engine::Color color)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
        Stretch(object, anchorMin, anchorMax);
        auto* image = object->AddComponent<Engine::UI::Image>();
        image->SetColor(color);
        return image;
    }

    // A vertical scroll view between the anchors: a masked viewport over a content that hangs from
    // its top. The content's layout is the caller's.
    struct TemplateScroll
    {
        Engine::UI::ScrollView* Scroll = nullptr;
        Engine::SceneObject* Content = nullptr;
    };
    inline TemplateScroll TemplateScroller(Engine::SceneObject* parent, const char* name, Engine::Vector2 anchorMin,
                                           Engine::Vector2 anchorMax)
    {
        Engine::SceneObject* scrollObject = Engine::SceneObject::Create(name, parent);
        Stretch(scrollObject, anchorMin, anchorMax);
        auto* scroll = scrollObject->AddComponent<Engine::UI::ScrollView>();
        scroll->SetHorizontal(false);
        Engine::SceneObject* viewport = Engine::SceneObject::Create("Viewport", scrollObject);
        Stretch(viewport);
        viewport->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.01f});
        viewport->AddComponent<Engine::UI::RectMask>();
        Engine::SceneObject* content = Engine::SceneObject::Create("Content", viewport);
        auto* contentRect = Stretch(content, {0, 1}, {1, 1});
        contentRect->SetPivot({0.5f, 1});
        contentRect->SetAnchoredPosition({0, 0});
        scroll->SetViewport(viewport);
        scroll->SetContent(content);
        return {scroll, content};
    }

    // A popup's root: over the whole canvas, so that its dimmed backdrop covers the screens under
    // it on every shape, and faded as one group.
    template <typename Popup> Popup* AddPopupOverCanvas(Engine::SceneObject* root)
    {
        Stretch(root, {0, 0}, {1, 1});
        auto* group = root->AddComponent<Engine::UI::AlphaGroup>();
        root->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.6f});
        auto* popup = root->AddComponent<Popup>();
        popup->m_CanvasGroup = group;
        return popup;
    }
} // namespace Scripts::Runtime::Screens
