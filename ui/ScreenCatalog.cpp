/*
 * Holds the table that describes the screens and answers lookups in it. Rows builds the table on
 * first use, and both Find overloads return pointers into that one table, by enumeration value or
 * by panel name. A row reaches its screen's logic object through a function pointer, so reading
 * the table creates no screen. RegistryOrder doesn't read the table: it derives its sequence from
 * the enumeration, with a fixed start. The position of a row is part of its meaning, because the
 * lookup by type uses the value as an index.
 */
#include "ui/ScreenCatalog.h"

#include "ui/ChangeDayEffectUI.h"
#include "ui/ChoiceLeaderUI.h"
#include "ui/EndMovieUI.h"
#include "ui/GMUI.h"
#include "ui/GameOverUI.h"
#include "ui/GameSetUI.h"
#include "ui/HeroBodyRenderUI.h"
#include "ui/LoadingUI.h"
#include "ui/LoginUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/PopWordUI.h"
#include "ui/StartGameUI.h"
#include "ui/WaitLoadingUI.h"

namespace {

// Gives the screens' differently typed Instance functions one common signature, so that a row can
// store a plain function pointer. Taking the address runs nothing; Instance is called when someone
// calls the row's logic pointer. The conversion to UILogicBase& needs the complete screen class,
// which is why each screen named in such a row has its header included above.
template <class Screen>
UILogicBase& LogicOf() {
    return Screen::Instance();
}

using T = EUILogicType;
using K = EPanelKind;
using N = EWidgetNeed;

}  // namespace

// Rows must stay in enumeration order without gaps, since Find(EUILogicType) indexes by value and
// doesn't compare the type field. A row inserted in the wrong place would make that lookup return
// a neighbour's data for the rows after it. The two bare flags in a row are scaleTween, then
// hideOnClose: WaitLoadingUI has false, true and is hidden on close, while GameSetUI has true,
// false and uses the scale tweens. Swapping them still compiles. Rows with a nullptr logic also
// have an empty widget list, so callers must test logic before calling it.
const std::vector<ScreenRow>& ScreenCatalog::Rows() {
    // Built once, on the first call, and never deleted. Row pointers handed out by Find therefore
    // stay valid until the process ends, even for code that runs during static destruction. The
    // table is const, so its vector can't reallocate and move the rows.
    static const std::vector<ScreenRow>* rows = new std::vector<ScreenRow>{
        {T::LoginUI,
         "LoginUI",
         K::Screen,
         false,
         false,
         &LogicOf<LoginUI>,
         {{LoginUI::kInfo, N::Object},
          {LoginUI::kInfoLabel, N::Label},
          {LoginUI::kInfoButton, N::HitArea},
          {LoginUI::kInfoButtonLabel, N::Label},
          {"info/Grid/1", N::HitArea},
          {"info/Grid/2", N::HitArea},
          {"info/Grid/3", N::HitArea},
          {"info/Grid/1/Label", N::Label},
          {"info/Grid/2/Label", N::Label},
          {"info/Grid/3/Label", N::Label},
          {"info/Grid/1/Labelinfo", N::Label},
          {"info/Grid/2/Labelinfo", N::Label},
          {"info/Grid/3/Labelinfo", N::Label},
          {LoginUI::kGrid, N::Object},
          {LoginUI::kNew, N::HitArea},
          {LoginUI::kNewLabel, N::Label},
          {LoginUI::kGono, N::HitArea},
          {LoginUI::kGonoLabel, N::Label},
          {LoginUI::kNewName, N::Object},
          {LoginUI::kNewNameInput, N::HitArea},
          {LoginUI::kNewNameCancle, N::HitArea},
          {LoginUI::kNewNameOk, N::HitArea},
          {LoginUI::kNewNameTitle, N::Label},
          {LoginUI::kNewNameHint, N::Label},
          {LoginUI::kNewNameCancleLabel, N::Label},
          {LoginUI::kNewNameOkLabel, N::Label},
          {LoginUI::kTitle, N::Object},
          {LoginUI::kTitleTexture, N::Object},
          {LoginUI::kTitleLabel, N::Label},
          {LoginUI::kSetting, N::HitArea},
          {LoginUI::kMore, N::HitArea},
          {LoginUI::kAnchorBR, N::Object}}},
        {T::LoadingUI,
         "LoadingUI",
         K::Screen,
         false,
         false,
         &LogicOf<LoadingUI>,
         {{LoadingUI::kProgressBar, N::Object}, {LoadingUI::kProgressBarFill, N::Object}}},
        {T::MainUI, "MainUI", K::Screen, false, false, nullptr, {}},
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
        {T::GMUI,
         "GMUI",
         K::Tip,
         false,
         false,
         &LogicOf<GMUI>,
         {{GMUI::kOpenButton, N::HitArea},
          {GMUI::kUI, N::Object},
          {GMUI::kClose, N::HitArea},
          {GMUI::kItemInput, N::HitArea},
          {GMUI::kCountInput, N::HitArea},
          {GMUI::kItemButton, N::HitArea}}},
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
        {T::HeroBodyRenderUI,
         "HeroBodyRenderUI",
         K::CameraRender,
         false,
         false,
         &LogicOf<HeroBodyRenderUI>,
         {{HeroBodyRenderUI::kCamera, N::Object}}},
        {T::ChoiceTaskUI, "ChoiceTaskUI", K::Screen, false, false, nullptr, {}},
        {T::SetTeamUI, "SetTeamUI", K::Screen, true, false, nullptr, {}},
        {T::NightUI, "NightUI", K::Screen, false, false, nullptr, {}},
        {T::ChangeDayEffectUI,
         "ChangeDayEffectUI",
         K::Screen,
         false,
         false,
         &LogicOf<ChangeDayEffectUI>,
         {{ChangeDayEffectUI::kSprite, N::HitArea}}},
        {T::EventUI, "EventUI", K::Screen, false, false, nullptr, {}},
        {T::BuildHouseUI, "BuildHouseUI", K::Screen, true, false, nullptr, {}},
        {T::MenuUI, "MenuUI", K::Screen, true, false, nullptr, {}},
        {T::BattleUI, "BattleUI", K::Screen, false, false, nullptr, {}},
        {T::ChoiceLeaderUI,
         "ChoiceLeaderUI",
         K::Screen,
         false,
         false,
         &LogicOf<ChoiceLeaderUI>,
         {{ChoiceLeaderUI::kClose, N::HitArea},
          {ChoiceLeaderUI::kTitleLabel, N::Label},
          {"info/1/box", N::HitArea},
          {"info/2/box", N::HitArea},
          {"info/3/box", N::HitArea},
          {"info/4/box", N::HitArea},
          {"info/5/box", N::HitArea},
          {"info/6/box", N::HitArea},
          {"info/4/mask", N::Object},
          {"info/5/mask", N::Object},
          {"info/6/mask", N::Object},
          {ChoiceLeaderUI::kChoice, N::Object},
          {ChoiceLeaderUI::kChoiceTitle, N::Label},
          {ChoiceLeaderUI::kChoiceDesc, N::Label},
          {ChoiceLeaderUI::kPortrait, N::Object},
          {ChoiceLeaderUI::kCancle, N::HitArea},
          {ChoiceLeaderUI::kCancleLabel, N::Label},
          {ChoiceLeaderUI::kOk, N::HitArea},
          {ChoiceLeaderUI::kOkLabel, N::Label},
          {ChoiceLeaderUI::kOkTip, N::Label}}},
        {T::SelectEquipUI, "SelectEquipUI", K::Screen, true, false, nullptr, {}},
        {T::HouseFuncUI, "HouseFuncUI", K::Screen, true, false, nullptr, {}},
        {T::ChoiceHeroUI, "ChoiceHeroUI", K::Screen, false, false, nullptr, {}},
        {T::HeroInfoUI, "HeroInfoUI", K::Screen, true, false, nullptr, {}},
        {T::HelpUI, "HelpUI", K::Screen, true, false, nullptr, {}},
        {T::StartGameUI,
         "StartGameUI",
         K::Screen,
         false,
         false,
         &LogicOf<StartGameUI>,
         {{StartGameUI::kLabel, N::Label},
          {StartGameUI::kNext, N::HitArea},
          {StartGameUI::kNextLabel, N::Label}}},
        {T::GameOverUI,
         "GameOverUI",
         K::Screen,
         false,
         false,
         &LogicOf<GameOverUI>,
         {{GameOverUI::kLabel, N::HitArea}}},
        {T::EndMovieUI,
         "EndMovieUI",
         K::Screen,
         false,
         false,
         &LogicOf<EndMovieUI>,
         {{EndMovieUI::kBg, N::HitArea},
          {"m1", N::Object},
          {"m2", N::Object},
          {"m3", N::Object},
          {"m4", N::Object},
          {"m1/1", N::Object},
          {"m1/2", N::Object},
          {"m1/3", N::Object},
          {"m2/1", N::Object},
          {"m2/2", N::Object},
          {"m2/3", N::Object},
          {"m1/1/Label", N::Label},
          {"m1/2/Label", N::Label},
          {"m1/3/Label", N::Label},
          {"m2/1/Label", N::Label},
          {"m2/1/Label1", N::Label},
          {"m2/2/Label", N::Label},
          {"m2/3/Label", N::Label},
          {"m3/Texture/Label", N::Label},
          {"m4/Sprite/Label", N::Label}}},
        {T::WaitLoadingUI,
         "WaitLoadingUI",
         K::Screen,
         false,
         true,
         &LogicOf<WaitLoadingUI>,
         {{WaitLoadingUI::kBlocker, N::HitArea}}},
        {T::GameSetUI,
         "GameSetUI",
         K::Screen,
         true,
         false,
         &LogicOf<GameSetUI>,
         {{GameSetUI::kMusic, N::HitArea},
          {GameSetUI::kMusicLabel, N::Label},
          {GameSetUI::kMusicState, N::Label},
          {GameSetUI::kSound, N::HitArea},
          {GameSetUI::kSoundLabel, N::Label},
          {GameSetUI::kSoundState, N::Label},
          {GameSetUI::kLanguage, N::HitArea},
          {GameSetUI::kLanguageLabel, N::Label},
          {GameSetUI::kTitleLabel, N::Label},
          {GameSetUI::kClose, N::HitArea},
          {GameSetUI::kBg, N::HitArea}}},
    };
    return *rows;
}

// Constant-time lookup that relies on the row order. MapUI, for example, is the seventh row, so
// its value 6 selects rows[6]. The result points into the shared table and must not be deleted.
const ScreenRow* ScreenCatalog::Find(EUILogicType type) {
    const auto& rows = Rows();
    const int index = static_cast<int>(type);
    // Both bounds are checked on the signed value, before the cast to size_t, where a negative
    // number would turn into a huge index. Max equals the row count as long as each screen has its
    // row, so it is rejected by the upper bound.
    if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<std::size_t>(index)];
}

// Linear search by exact, case-sensitive name. Comparing a string_view with row.panel compares
// characters, not addresses, so a name assembled at run time matches as well. The "_uipkg" suffix
// isn't part of the stored name: "LoginUI" finds a row, "LoginUI_uipkg" gives nullptr. If two rows
// shared a panel name, the first would win.
const ScreenRow* ScreenCatalog::Find(std::string_view panel) {
    for (const ScreenRow& row : Rows()) {
        if (panel == row.panel) return &row;
    }
    return nullptr;
}

// Differs from the table order at one point: GMUI comes before MessageBoxUI here, while the table
// has them the other way round. Its result therefore can't be used to index Rows(). Each call
// returns a new vector that the caller owns.
std::vector<EUILogicType> ScreenCatalog::RegistryOrder() {
    // The first six in the designed order, then the rest by value.
    std::vector<EUILogicType> order = {T::LoginUI, T::LoadingUI,    T::MainUI,
                                       T::GMUI,    T::MessageBoxUI, T::PopWordUI};
    // Starts at MapUI because the screens before it are listed by hand above. A screen added to
    // the enumeration ahead of MapUI has to be added to that list too, or it is left out; one
    // added between MapUI and Max is picked up by the loop.
    for (int v = static_cast<int>(T::MapUI); v < static_cast<int>(T::Max); ++v)
        order.push_back(static_cast<EUILogicType>(v));
    return order;
}
