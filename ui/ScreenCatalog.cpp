#include "ui/ScreenCatalog.h"

#include "ui/LoadingUI.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/PopWordUI.h"
#include "ui/WaitLoadingUI.h"

namespace {

template <class Screen>
UILogicBase& LogicOf() {
    return Screen::Instance();
}

using T = EUILogicType;
using K = EPanelKind;
using N = EWidgetNeed;

}  // namespace

const std::vector<ScreenRow>& ScreenCatalog::Rows() {
    static const std::vector<ScreenRow>* rows = new std::vector<ScreenRow>{
        {T::LoginUI, "LoginUI", K::Screen, false, false, nullptr, {}},
        {T::LoadingUI,
         "LoadingUI",
         K::Screen,
         false,
         false,
         &LogicOf<LoadingUI>,
         {{LoadingUI::kProgressBar, N::Object}, {LoadingUI::kProgressBarFill, N::Object}}},
        {T::MainUI,
         "MainUI",
         K::Screen,
         false,
         false,
         &LogicOf<MainUI>,
         {{MainUI::kMapButton, N::HitArea},
          {MainUI::kDefenceButton, N::HitArea},
          {MainUI::kDefenceHint, N::Object},
          {MainUI::kMenuButton, N::HitArea},
          {MainUI::kMenuButton2, N::HitArea},
          {MainUI::kNextDay, N::HitArea},
          {MainUI::kHelp, N::HitArea},
          {MainUI::kHelpHint, N::Object},
          {MainUI::kDamageLabel, N::Label},
          {MainUI::kTideLabel, N::Label},
          {MainUI::kDayLabel, N::Label},
          {"AnchorT/left/happy", N::HitArea},
          {"AnchorT/left/food", N::HitArea},
          {"AnchorT/left/metal", N::HitArea},
          {"AnchorT/left/power", N::HitArea},
          {"AnchorT/left/happy", N::Label},
          {"AnchorT/left/food", N::Label},
          {"AnchorT/left/metal", N::Label},
          {"AnchorT/left/power", N::Label},
          {"AnchorT/left/happy/Label", N::Label},
          {"AnchorT/left/food/Label", N::Label},
          {"AnchorT/left/metal/Label", N::Label},
          {"AnchorT/left/power/Label", N::Label},
          {"AnchorT/left/happy/info", N::Object},
          {"AnchorT/left/food/info", N::Object},
          {"AnchorT/left/metal/info", N::Object},
          {"AnchorT/left/power/info", N::Object},
          {"AnchorT/left/happy/info/Label", N::Label},
          {"AnchorT/left/food/info/Label", N::Label},
          {"AnchorT/left/metal/info/Label", N::Label},
          {"AnchorT/left/power/info/Label", N::Label},
          {"AnchorT/left/happy/info/num", N::Label},
          {"AnchorT/left/food/info/num", N::Label},
          {MainUI::kPeople, N::HitArea},
          {MainUI::kPeople, N::Label},
          {"AnchorT/right/people/Label", N::Label},
          {"AnchorT/right/people/info", N::Object},
          {"AnchorT/right/people/info/Label", N::Label},
          {MainUI::kDefense, N::Label},
          {"AnchorT/right/defense/Label", N::Label},
          {MainUI::kTask, N::Label},
          {"AnchorT/right/task/Label", N::Label},
          {MainUI::kSafe, N::Label},
          {"AnchorT/right/safe/Label", N::Label},
          {MainUI::kLeftGroup, N::Object},
          {"AnchorBL/help/Label", N::Label},
          {"AnchorBL/nextDay/Label", N::Label},
          {"AnchorB/right/Button1/Label", N::Label},
          {"AnchorB/right/Button2/Label", N::Label},
          {"AnchorB/right/Button3/Label", N::Label},
          {"AnchorB/right/Button4/Label", N::Label}}},
        {T::MessageBoxUI,
         "MessageBoxUI",
         K::Screen,
         false,
         false,
         &LogicOf<MessageBoxUI>,
         {{MessageBoxUI::kInfoLabel, N::Label},
          {MessageBoxUI::kButtonOK, N::HitArea},
          {MessageBoxUI::kButtonOKLabel, N::Label},
          {MessageBoxUI::kButtonConfim, N::HitArea},
          {MessageBoxUI::kButtonConfimLabel, N::Label},
          {MessageBoxUI::kButtonCancle, N::HitArea},
          {MessageBoxUI::kButtonCancleLabel, N::Label}}},
        {T::GMUI, "GMUI", K::Tip, false, false, nullptr, {}},
        {T::PopWordUI,
         "PopWordUI",
         K::Tip,
         false,
         false,
         &LogicOf<PopWordUI>,
         {{PopWordUI::kWordItem, N::Label}}},
        {T::MapUI, "MapUI", K::Screen, true, false, nullptr, {}},
        {T::SafeHouseDefenceUI, "SafeHouseDefenceUI", K::Screen, true, false, nullptr, {}},
        {T::BuildChoiceUI, "BuildChoiceUI", K::Screen, true, false, nullptr, {}},
        {T::HeroBodyRenderUI, "HeroBodyRenderUI", K::CameraRender, false, false, nullptr, {}},
        {T::ChoiceTaskUI, "ChoiceTaskUI", K::Screen, false, false, nullptr, {}},
        {T::SetTeamUI, "SetTeamUI", K::Screen, true, false, nullptr, {}},
        {T::NightUI, "NightUI", K::Screen, false, false, nullptr, {}},
        {T::ChangeDayEffectUI, "ChangeDayEffectUI", K::Screen, false, false, nullptr, {}},
        {T::EventUI, "EventUI", K::Screen, false, false, nullptr, {}},
        {T::BuildHouseUI, "BuildHouseUI", K::Screen, true, false, nullptr, {}},
        {T::MenuUI, "MenuUI", K::Screen, true, false, nullptr, {}},
        {T::BattleUI, "BattleUI", K::Screen, false, false, nullptr, {}},
        {T::ChoiceLeaderUI, "ChoiceLeaderUI", K::Screen, false, false, nullptr, {}},
        {T::SelectEquipUI, "SelectEquipUI", K::Screen, true, false, nullptr, {}},
        {T::HouseFuncUI, "HouseFuncUI", K::Screen, true, false, nullptr, {}},
        {T::ChoiceHeroUI, "ChoiceHeroUI", K::Screen, false, false, nullptr, {}},
        {T::HeroInfoUI, "HeroInfoUI", K::Screen, true, false, nullptr, {}},
        {T::HelpUI, "HelpUI", K::Screen, true, false, nullptr, {}},
        {T::StartGameUI, "StartGameUI", K::Screen, false, false, nullptr, {}},
        {T::GameOverUI, "GameOverUI", K::Screen, false, false, nullptr, {}},
        {T::EndMovieUI, "EndMovieUI", K::Screen, false, false, nullptr, {}},
        {T::WaitLoadingUI,
         "WaitLoadingUI",
         K::Screen,
         false,
         true,
         &LogicOf<WaitLoadingUI>,
         {{WaitLoadingUI::kBlocker, N::HitArea}}},
        {T::GameSetUI, "GameSetUI", K::Screen, true, false, nullptr, {}},
    };
    return *rows;
}

const ScreenRow* ScreenCatalog::Find(EUILogicType type) {
    const auto& rows = Rows();
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<std::size_t>(index)];
}

const ScreenRow* ScreenCatalog::Find(std::string_view panel) {
    for (const ScreenRow& row : Rows()) {
        if (panel == row.panel) return &row;
    }
    return nullptr;
}

std::vector<EUILogicType> ScreenCatalog::RegistryOrder() {
    // The first six in the designed order, then the rest by value.
    std::vector<EUILogicType> order = {T::LoginUI, T::LoadingUI,    T::MainUI,
                                       T::GMUI,    T::MessageBoxUI, T::PopWordUI};
    for (int v = static_cast<int>(T::MapUI); v < static_cast<int>(T::Max); ++v)
        order.push_back(static_cast<EUILogicType>(v));
    return order;
}
