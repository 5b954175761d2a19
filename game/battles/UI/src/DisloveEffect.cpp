/*
 * Plays a dissolve for a combat unit with one of two reusable overlay images, picked by unit size.
 * Trigger moves the image out of the overlay to the unit's own parent, places it over the unit's
 * graphic, gives it the unit's sprite and starts its animation. A delayed sequence then hides the
 * image and hands it back to the overlay. The two images keep separate pending returns, so a small
 * and a large unit can dissolve at the same time.
 */
#include "game/UI/CombatScreen/DisloveEffect.h"

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/LayoutRect.h"
#include "game/UI/AnimationUnitDead.h"
#include "game/Units/UnitType.h"

namespace Scripts::UI::CombatScreen
{
    namespace HexCore = External_Assets::HexCombat::Scripts::Core;

    namespace
    {
        // Where the unit's picture is drawn: its graphic, else its graphic's root, else the unit.
        const Engine::Transform* GraphicTransform(const HexCore::IUnit& unit, const Engine::SceneObject* unitObject)
        {
            if (const Engine::Component* graphic = unit.UnitGraphic();
                graphic != nullptr && graphic->Owner() != nullptr)
                return graphic->Owner()->GetTransform();
            if (const Engine::Transform* root = unit.UnitGraphicRoot())
                return root;
            return unitObject != nullptr ? unitObject->GetTransform() : nullptr;
        }
    } // namespace

    void DisloveEffect::Trigger(HexCore::IUnit* unit, Engine::Vector3 position)
    {
        if (unit == nullptr)
            return;
        const auto unitTemplate = unit->Template();
        // A unit without a template counts as single. Size 1 takes the singlet icon, size 2 and up
        // the double icon, and the return tween is chosen by the same flag so that it matches the
        // image.
        const bool single = unitTemplate == nullptr || unitTemplate->UnitSize() < 2;
        Engine::UI::Image* image = single ? SingletIcon.Get() : DoubleIcon.Get();
        Engine::Tween& pendingReturn = single ? *m_SingletReturn : *m_DoubleReturn;
        if (image == nullptr)
            return;

        Engine::Transform* overlay = Owner()->GetTransform();
        overlay->SetLocalScale({static_cast<float>(static_cast<int>(unit->Orientation())), 1, 1});
        if (auto* rect = GetComponent<Engine::UI::LayoutRect>())
            rect->SetAnchoredPosition({position.x, position.y});

        const Engine::Component* monoObject = unit->MonoObject();
        const Engine::SceneObject* unitObject = monoObject != nullptr ? monoObject->Owner() : nullptr;
        Engine::Transform* imageTransform = image->Owner()->GetTransform();
        // The image becomes a sibling of the unit rather than its child, so switching the unit
        // object off does not hide the dissolve with it.
        if (unitObject != nullptr)
            imageTransform->SetParent(unitObject->GetTransform()->Parent(), true);
        if (const Engine::Transform* graphic = GraphicTransform(*unit, unitObject))
            imageTransform->SetPosition(graphic->Position());
        // Without a template or skin the sprite is set to null, so the picture from the previous
        // use does not show again.
        image->SetSprite(unitTemplate != nullptr && unitTemplate->UnitSkin() != nullptr
                             ? unitTemplate->UnitSkin()->UnitSprite
                             : nullptr);
        image->Owner()->SetActive(true);
        if (auto* dissolve = image->GetComponent<Scripts::UI::AnimationUnitDead>())
            dissolve->Animate();

        // A return still pending from an earlier trigger would hide the image partway through this
        // run, so it is killed before the new one is stored.
        if (pendingReturn.IsActive())
            pendingReturn.Kill();
        // The callback runs BorrowSeconds later, so it holds references that it looks up then and
        // stops if the image is gone.
        Engine::ObjectRef<Engine::UI::Image> borrowed(image);
        Engine::ObjectRef<Engine::Transform> home(overlay);
        pendingReturn = Engine::Sequence::Create()
                            .AppendInterval(BorrowSeconds)
                            .AppendCallback(
                                [borrowed, home]
                                {
                                    Engine::UI::Image* returned = borrowed.Get();
                                    if (returned == nullptr)
                                        return;
                                    returned->Owner()->SetActive(false);
                                    Engine::Transform* back = returned->Owner()->GetTransform();
                                    back->SetParent(home.Get(), true);
                                    back->SetPosition({0, 0, 0});
                                })
                            .Target(image);
    }
} // namespace Scripts::UI::CombatScreen
