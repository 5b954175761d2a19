/*
 * Shows a unit's running buffs as a row of icons and reports clicks on them. BuffIconPanel::Create
 * filters the collection and passes the remaining buffs to the overload that takes a list, while
 * SetupPrefab hands a buff to its icon through SetBuff. OnBuffIconClick is static and shared by
 * the icons, so Click sends the icon along with its buff.
 */
#include "game/UI/BuffIcon.h"
#include "game/UI/BuffIconPanel.h"

#include "engine/text/NumberFormat.h"
#include "engine/ui/LayoutElement.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitBuffsCollection.h"

namespace Scripts::UI
{
    Engine::Event<BuffIcon*, BuffIcon::IUnitBuff*> BuffIcon::OnBuffIconClick;

    void BuffIcon::SetBuff(std::shared_ptr<IUnitBuff> buff)
    {
        m_Buff = std::move(buff);
        if (!m_Buff)
            return;
        const Scripts::Runtime::Units::UnitBuffTemplate* buffTemplate = m_Buff->Template();
        if (auto* icon = Icon.Get(); icon != nullptr && buffTemplate != nullptr)
            icon->SetSprite(UseMiniIcon ? buffTemplate->MiniIcon : buffTemplate->Icon);
        // Written once per SetBuff call; a duration that changes later needs another call to
        // appear.
        if (auto* duration = Duration.Get())
            duration->SetText(Engine::Text::Format("{0}", {m_Buff->Duration()}));
        if (buffTemplate != nullptr)
            for (auto& graphic : ColorizedGraphjics)
                graphic.SetColor(buffTemplate->Color);
    }

    void BuffIcon::Click()
    {
        // The buff goes out as a raw pointer that the icon still owns, and it is null if no buff
        // was set.
        if (!OnBuffIconClick.Empty())
            OnBuffIconClick.Invoke(this, m_Buff.get());
    }

    void BuffIconPanel::Create(const Scripts::Runtime::Units::UnitBuffsCollection& collection)
    {
        if (collection.HasActiveBuff())
        {
            std::vector<std::shared_ptr<IUnitBuff>> active;
            // Durations of 3, 0 and 1 give two icons, since an expired buff may still sit in the
            // collection.
            for (const auto& buff : collection)
                if (buff != nullptr && buff->Duration() > 0)
                    active.push_back(buff);
            Create(active);
        }
        else
            Clear();
        RebuildLayout();
    }

    void BuffIconPanel::Clear()
    {
        GenericItemPanel::Clear();
    }

    void BuffIconPanel::SetVisible(bool visible)
    {
        if (Owner() != nullptr)
            Owner()->SetActive(visible);
    }

    void BuffIconPanel::SetupPrefab(const std::shared_ptr<IUnitBuff>& setupObject, BuffIcon* prefab)
    {
        if (prefab != nullptr)
            prefab->SetBuff(setupObject);
    }

    void BuffIconPanel::RebuildLayout()
    {
        // The panel's own object serves as the layout root when no PanelContent is assigned.
        Engine::SceneObject* content = PanelContent.Get() != nullptr ? PanelContent.Get() : Owner();
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    }
} // namespace Scripts::UI
