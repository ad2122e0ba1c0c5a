#include "ui/LoadingUI.h"

#include <string>
#include <utility>

#include "core/GameEventMgr.h"
#include "core/GlobalVariable.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "tables/Language.h"

namespace {
// The loading screen comes before the text tables: its two lines are the game's own, by language
// (1 simplified Chinese, 2 traditional Chinese, 3 English), naming the game as the title's logo does.
const char* const kTitles[] = {"末日之家", "末日之家", "末日之家", "The Last Home"};
const char* const kTips[] = {"正在加载…", "正在加载…", "正在載入…", "Loading…"};
}  // namespace

void LoadingUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    const int language = Language::Type >= 1 && Language::Type <= 3 ? Language::Type : 1;
    for (auto [path, texts] : {std::pair{kTitle, kTitles}, std::pair{kTip, kTips}}) {
        engine::Transform* t = transform->Find(path);
        auto* label = t != nullptr ? t->GetComponent<engine::UILabel>() : nullptr;
        if (label != nullptr) {
            label->SetText(texts[language]);
        } else {
            engine::Log::Error(std::string("LoadingUI: no label ") + path);
        }
    }
    progressbar.reset();
    if (engine::Transform* bar = transform->Find(kProgressBar)) {
        progressbar = bar->GetComponent<engine::UIProgressBar>();
    }
    if (progressbar)
        ShowProgress(0);
    else
        engine::Log::Error("LoadingUI progress bar not found");
    GameEventMgr::Instance().RegisterEvent(GlobalVariable::Event_LoadingProgressbar,
                                           HandlerEvent(this, &LoadingUI::UpdateProgressbar));
}

void LoadingUI::UpdateProgressbar(const std::any& param) {
    const float* value = std::any_cast<float>(&param);
    if (value == nullptr) {
        engine::Log::Warning("LoadingUI progress is not a number");
        return;
    }
    if (progressbar) ShowProgress(*value);
}

void LoadingUI::ShowProgress(float value) {
    progressbar->SetValue(value);
    // The fill's rounded ends need room: an empty bar shows its trough alone.
    if (engine::Transform* fill = transform->Find(kProgressBarFill))
        fill->gameObject()->SetActive(progressbar->value() > 0.04f);
}

void LoadingUI::Destroy() {
    GameEventMgr::Instance().UnRegisterEvent(GlobalVariable::Event_LoadingProgressbar,
                                             HandlerEvent(this, &LoadingUI::UpdateProgressbar));
}
