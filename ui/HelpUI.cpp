/*
 * Builds the help panel in a fixed order: clicks first, then the first tab, then the texts and
 * positions of the other languages. Tabs and pages are tied by number alone: a tab node's name is
 * its number, and that number picks the page. The language changes are driven by the two tables
 * below and are made once, as the panel wakes.
 */
#include "ui/HelpUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/UILabel.h"
#include "tables/Language.h"
#include "ui/PanelChild.h"
#include "ui/PanelManager.h"
#include "ui/UIBehaviourBase.h"
#include "ui/WholeNumber.h"

namespace {

// A label's path below the panel and the id of the text it gets.
struct Relabel {
    const char* label;
    int id;
};

constexpr Relabel kRelabels[] = {
    {"heroinfo/Label2/Label", 419}, {"task/Label/Label2", 430}, {"task/Label2/Label", 432},
    {"btn/1/Label", 136},           {"btn/3/Label", 171},
};

// A node's path and its new local x and y; z is set to 0.
struct Move {
    const char* node;
    float x;
    float y;
};

constexpr Move kEnglishMoves[] = {
    {"heroinfo/2", -281, 127},       {"heroinfo/3", -281, 60},      {"heroinfo/4", -281, -7},
    {"heroinfo/Label2", -365, -155}, {"ziyuan/Label/2", 43, -178},  {"ziyuan/Label/3", 43, -243},
    {"ziyuan/Label/4", 43, -306},    {"ziyuan/Label/5", 43, -373},  {"ziyuan/Label2", -365, -166},
    {"ziyuan/Label2/2", 43, -132},   {"ziyuan/Label2/3", 43, -205}, {"ziyuan/Label2/4", 43, -260},
    {"ziyuan/Label2/5", 43, -325},   {"task/Label2", -365, -122},
};

}  // namespace

void HelpUI::Open() {
    if (PanelManager* manager = PanelManager::Instance()) manager->CreatePanel(EUILogicType::HelpUI);
}

void HelpUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    const PanelChild panel("HelpUI", transform.get(), "Awake");
    uibase->AddClick(panel.Find(kBg), [this](engine::GameObject* go) { Close(go); });
    uibase->AddClick(panel.Find(kClose), [this](engine::GameObject* go) { Close(go); });
    for (int n = 1; n <= 4; ++n)
        uibase->AddClick(panel.Find(kTabs + std::to_string(n)),
                         [this](engine::GameObject* go) { tabClick(go); });
    // Goes through the same handler as a tap, so the panel starts with one page shown and one tab
    // lit.
    tabClick(panel.Find(std::string(kTabs) + "1"));
    if (Language::Type == 2 || Language::Type == 3) {
        Language::ChangLanguage(transform.get());
        // These labels are set one by one from the table, after the general language pass over the
        // whole panel.
        for (const Relabel& r : kRelabels) panel.SetText(r.label, Language::GetLanguage(r.id));
    }
    if (Language::Type == 3) {
        for (const Move& m : kEnglishMoves) {
            if (engine::GameObject* go = panel.Find(m.node)) go->transform()->SetLocalPosition({m.x, m.y, 0});
        }
        panel.SetActive("house/Label/Texture", false);
        // The relabelling above has already given this label its text; here its height is set for
        // the English version.
        if (engine::GameObject* go = panel.Find("task/Label/Label2")) {
            if (auto* label = go->GetComponent<engine::UILabel>()) label->height = 356;
        }
    }
}

void HelpUI::tabClick(engine::GameObject* obj) {
    // The node's name is the tab number. A null object or a name outside 1 to 4 gives 0, which
    // hides all pages and lights no tab.
    const int n = obj != nullptr ? WholeNumber::InRange(obj->name(), 1, 4).value_or(0) : 0;
    const PanelChild panel("HelpUI", transform.get(), "tabClick");
    // All pages go off first, so whichever tab was open before need not be remembered.
    for (const char* page : kPages) panel.SetActive(page, false);
    for (int tab = 1; tab <= 4; ++tab) {
        engine::GameObject* go = panel.Find(kTabs + std::to_string(tab) + "/Label");
        auto* label = go != nullptr ? go->GetComponent<engine::UILabel>() : nullptr;
        if (label == nullptr) continue;
        label->color =
            tab == n ? engine::Color(1, 1, 1, 1) : engine::Color(184 / 255.0f, 198 / 255.0f, 207 / 255.0f, 1);
    }
    // Tabs count from 1 and the array from 0: tab 3 shows kPages[2], "task". The test keeps 0 from
    // reading before the array.
    if (n >= 1) panel.SetActive(kPages[n - 1], true);
}

void HelpUI::Close(engine::GameObject* /*obj*/) {
    CloseUI();
}
