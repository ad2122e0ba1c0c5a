/*
 * Flies one comment line leftward and destroys its object at the end. Start finds the label and
 * settles width and speed; Init places the line at `from` and sets it moving, without which Update
 * does nothing.
 */
#include "ui/UIBulletScreenMono.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void UIBulletScreenMono::Start() {
    label = gameObject()->GetComponent<ELabel>();
    if (ELabel* l = label.get()) labelWidth = static_cast<float>(l->offsetX());
    // The random bonus adds to the layout's speed: from 80, widths up to 400 start at 80 and
    // longer ones at 90.
    speed +=
        static_cast<float>(labelWidth <= 400 ? engine::Random::Range(0, 10) : engine::Random::Range(10, 30));
}

void UIBulletScreenMono::Init() {
    transform()->SetLocalPosition(from);
    move = true;
    showAll = false;
    end = false;
    moveX = from.x;
}

void UIBulletScreenMono::Update() {
    if (!move || label.get() == nullptr || end) return;
    moveX -= speed * engine::Time::deltaTime();
    const float x = transform()->localPosition().x;
    if (!showAll && labelWidth < from.x - x) showAll = true;
    // Ends when x plus the width reaches to.x: width 300 and to.x -400 finish at x = -700.
    if (labelWidth <= to.x - x) {
        end = true;
        engine::Destroy(gameObject());
    }
    transform()->SetLocalPosition({moveX, from.y, from.z});
}

void UIBulletScreenMono::RegisterComponent() {
    engine::ComponentRegistry::Instance()
        .Register<UIBulletScreenMono>("UIBulletScreenMono")
        .Field("from", &UIBulletScreenMono::from)
        .Field("to", &UIBulletScreenMono::to)
        .Field("posIndex", &UIBulletScreenMono::posIndex)
        .Field("speed", &UIBulletScreenMono::speed);
}
