/*
 * Shows short messages as toasts cloned from a hidden template in the tip panel. Awake finds the
 * template and keeps it in itemObj, Pop clones and animates it and schedules the clone's removal,
 * and Destroy drops the reference. A Pop that finds no template only requests the panel through
 * Open, so itemObj and transform decide between showing a toast and opening the layer.
 */
#include "ui/PopWordUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/PanelManager.h"

namespace {
constexpr const char* kPlate = "plate";
constexpr int kPlatePadX = 26;
constexpr int kPlatePadY = 8;
}  // namespace

void PopWordUI::Open() {
    if (PanelManager* manager = PanelManager::Instance()) {
        manager->CreateTipPanel(EUILogicType::PopWordUI, nullptr);
    }
}

void PopWordUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    // Cleared first, so a panel without the template keeps no reference from an earlier build and
    // Pop falls back to Open.
    itemObj.reset();
    if (engine::Transform* item = transform->Find(kWordItem)) {
        itemObj = item->gameObject();
        itemObj->SetActive(false);
    }
}

void PopWordUI::Destroy() {
    itemObj.reset();
}

void PopWordUI::Pop(const std::string& info, engine::Color color) {
    engine::GameObject* tmpl = itemObj.get();
    if (tmpl == nullptr || !transform) {
        Open();
        return;
    }
    engine::GameObject* toast = engine::Instantiate(*tmpl, transform.get(), false);
    toast->transform()->SetLocalPosition({0, 0, 0});
    toast->transform()->SetLocalScale({1, 1, 1});
    toast->SetActive(true);
    if (auto* move = toast->GetComponent<engine::TweenPosition>()) {
        move->from = {0, 0, 0};
        move->to = {0, 300, 0};
        move->ResetToBeginning();
        move->PlayForward();
    }
    if (auto* grow = toast->GetComponent<engine::TweenScale>()) {
        grow->from = {0.6f, 0.6f, 1};
        grow->to = {1, 1, 1};
        grow->ResetToBeginning();
        grow->PlayForward();
    }
    if (auto* fade = toast->GetComponent<engine::TweenAlpha>()) {
        fade->from = 1;
        fade->to = 0;
        fade->ResetToBeginning();
        fade->PlayForward();
    }
    if (auto* label = toast->GetComponent<engine::UILabel>()) {
        label->SetText(info);
        label->color = color;
        // The words stand on a dark plate cut to their length, so they read over any art.
        engine::Transform* plateT = toast->transform()->Find(kPlate);
        auto* plate = plateT != nullptr ? plateT->GetComponent<engine::UISprite>() : nullptr;
        if (plate != nullptr) {
            const engine::Vector2 printed = label->printedSize();
            // Padding counts on both sides: text printed 100.4 by 22 at font size 24 gives 101 +
            // 52 = 153 wide and 24 + 16 = 40 high, the font size being the lower bound for the
            // height.
            plate->width = static_cast<int>(std::ceil(printed.x)) + kPlatePadX * 2;
            plate->height = std::max(static_cast<int>(std::ceil(printed.y)), label->fontSize) + kPlatePadY * 2;
        } else {
            engine::Log::Error(std::string("PopWordUI.Pop: the toast has no ") + kPlate);
        }
    }
    // Each clone has its own delay, so toasts popped in quick succession overlap instead of
    // replacing one another.
    engine::Destroy(toast, 4.0f);
}
