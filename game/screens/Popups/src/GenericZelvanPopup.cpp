/*
 * Fills a reusable popup with a caption, a description, an optional icon and the buttons its type
 * asks for. Each setup first resets all parts, then shows those it needs, and loads the icon last,
 * as that step can suspend. The icon's asset reference is held by the popup and given back on
 * hide, on destroy and before another icon is loaded.
 */
#include "game/Popups/GenericZelvanPopup.h"

#include "engine/assets/AssetOp.h"
#include "engine/core/SceneObject.h"

namespace Scripts::Runtime::Screens
{
    using Korvel::Framework::Screens::GenericPopupType;

    namespace
    {
        // Switches the whole owning object and not just the component, so children go with it. A
        // part the template lacks is ignored.
        template <typename T> void SetShown(const Engine::ObjectRef<T>& part, bool shown)
        {
            if (T* component = part.Get())
                component->Owner()->SetActive(shown);
        }
    } // namespace

    Engine::Task<> GenericZelvanPopup::OnSetupBeforeShow(GenericZelvanScreenData data)
    {
        // Must run before SetType, as it hides every button and would undo the choice.
        Init();
        SetType(data.Type);
        if (Engine::UI::Text* caption = Caption.Get())
        {
            caption->Owner()->SetActive(true);
            caption->SetText(data.Caption);
        }
        if (Engine::UI::Text* description = Description.Get())
        {
            description->Owner()->SetActive(true);
            description->SetText(data.Description);
        }
        // Copied before the next line moves the data away.
        Confirm = data.ConfirmAction;
        m_Data = std::move(data);
        if (!m_Data.Icon)
            co_return;

        SetShown(Icon, true);
        // Drops the previous icon and blanks the picture, so an old sprite is not seen while the
        // new one loads.
        ReleaseIcon();
        *m_IconReference = std::make_unique<Engine::AssetRef>(*m_Data.Icon);
        const Engine::AssetOp<Engine::SpriteAsset> load = (*m_IconReference)->LoadAssetAsync<Engine::SpriteAsset>();
        std::shared_ptr<Engine::SpriteAsset> sprite = co_await load;
        *m_LoadedIconSprite = sprite;
        // A load that yields nothing leaves the icon without a sprite.
        if (Engine::UI::Image* icon = Icon.Get())
            icon->SetSprite(sprite ? sprite->Sprite() : nullptr);
    }

    void GenericZelvanPopup::OnHide(bool stayOnStack, bool isOnTop)
    {
        ReleaseIcon();
        ScreenView::OnHide(stayOnStack, isOnTop);
    }

    void GenericZelvanPopup::OnDestroy()
    {
        ReleaseIcon();
        ScreenView::OnDestroy();
    }

    void GenericZelvanPopup::Confirm1ActionClick()
    {
        if (Confirm)
        {
            // A copy: the action may show this popup again and so replace it.
            std::function<void()> action = Confirm;
            action();
        }
        CloseScreen();
    }

    void GenericZelvanPopup::DeclineActionClick()
    {
        if (Decline)
        {
            // Copied for the same reason as in the confirm handler: running it may reset Decline
            // through Init.
            std::function<void()> action = Decline;
            action();
        }
        CloseScreen();
    }

    void GenericZelvanPopup::Init()
    {
        SetShown(Caption, false);
        SetShown(Description, false);
        SetShown(Icon, false);
        SetShown(YesButton, false);
        SetShown(NoButton, false);
        SetShown(ConfirmButton, false);
        Confirm = nullptr;
        Decline = nullptr;
    }

    void GenericZelvanPopup::SetType(GenericPopupType type)
    {
        Type = type;
        switch (type)
        {
        case GenericPopupType::Confirm:
            SetShown(YesButton, true);
            SetShown(NoButton, true);
            break;
        case GenericPopupType::Ok:
            SetShown(ConfirmButton, true);
            break;
        // Other types show no button at all.
        default:
            break;
        }
    }

    void GenericZelvanPopup::ReleaseIcon()
    {
        // The asset is released only if a load was begun on this reference, and before the
        // reference is dropped. A second call finds it null, so a hide followed by a destroy
        // releases once.
        if (*m_IconReference && (*m_IconReference)->HasOperation())
            (*m_IconReference)->ReleaseAsset();
        m_IconReference->reset();
        m_LoadedIconSprite->reset();
        if (Engine::UI::Image* icon = Icon.Get())
            icon->SetSprite(nullptr);
    }
} // namespace Scripts::Runtime::Screens
