/*
 * Runs the title screen: its drifting background, its language, the slot list and the start of a
 * run. New game and load share one slot list, and bNewModel decides what a tapped slot does. A
 * load goes straight to StartGame; a new game passes through the name box and the leader choice,
 * whose answer comes back in ChoiceRoleBack. Between those steps lastItemClickIndex and inputName
 * carry the choice. The title also starts the real-name check and adds two process-wide components
 * the first time it wakes.
 */
#include "ui/LoginUI.h"

#include <exception>
#include <optional>

#include "core/AudioTools.h"
#include "core/FilePath.h"
#include "core/FileUtils.h"
#include "core/Seam.h"
#include "core/TimerManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/WebLink.h"
#include "platform/AnalyticsMono.h"
#include "platform/RewardedAdManager.h"
#include "tables/Language.h"
#include "ui/ChangeDayEffectUI.h"
#include "ui/ChoiceLeaderUI.h"
#include "ui/GameSetUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/PanelChild.h"
#include "ui/PanelManager.h"
#include "ui/PopWordUI.h"
#include "ui/RunStarter.h"
#include "ui/UIBehaviourBase.h"
#include "ui/WholeNumber.h"
#include "world/GameData.h"
#include "world/SlotHeader.h"

namespace {

// Units per second, since Update multiplies it by the frame time: a frame of 0.05 s moves the
// background by 1.
constexpr float kPanSpeed = 20;

// Gives each slot its own settings key: "name" and 2 make "name2".
std::string SlotKey(const char* stem, int index) {
    return stem + std::to_string(index);
}

void QuitApplication() {
    engine::Engine::Instance().Quit();
}

}  // namespace

// The check's settings and callback are prepared once and kept as members, because TapShiming may
// run several times and hands over the same pair each time.
LoginUI::LoginUI() {
    config.gameId = RealNameCheck::GameId();
    config.platformLogin = false;
    config.switchAccountButton = false;
    callback = [this](int code, const std::string& errorMsg) { OnCheckResult(code, errorMsg); };
}

void LoginUI::Open() {
    PopWordUI::Instance().Open();
    if (PanelManager* manager = PanelManager::Instance()) manager->CreatePanel(EUILogicType::LoginUI);
}

engine::GameObject* LoginUI::Child(const char* path, const char* caller) const {
    return PanelChild("LoginUI", transform.get(), caller).Find(path);
}

void LoginUI::SetActive(const char* path, bool active, const char* caller) const {
    PanelChild("LoginUI", transform.get(), caller).SetActive(path, active);
}

void LoginUI::SetText(const std::string& path, const std::string& text, const char* caller) const {
    PanelChild("LoginUI", transform.get(), caller).SetText(path, text);
}

// StartGame builds the same file name for GameData. The two must stay alike, or the list would
// look for saves under another name than the run uses.
std::string LoginUI::SlotFile(int index) const {
    return FilePath::GetDataFilePath(FileName + std::to_string(index) + ".byte");
}

// Stops at the first slot that has a file; the answer only decides whether the load label pulses.
bool LoginUI::AnySaveFile() const {
    for (int n = 1; n <= kSlotCount; ++n)
        if (FileUtils::FileExists(SlotFile(n))) return true;
    return false;
}

void LoginUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    // Every opening starts on the main buttons, with the slot list and the name box hidden.
    SetActive(kInfo, false, "Awake");
    SetActive(kGrid, true, "Awake");
    SetActive(kNewName, false, "Awake");
    uibase->AddClick(Child(kNew, "Awake"), [this](engine::GameObject* go) { NewGame(go); });
    uibase->AddClick(Child(kGono, "Awake"), [this](engine::GameObject* go) { GoonGame(go); });
    uibase->AddClick(Child(kInfoButton, "Awake"), [this](engine::GameObject* go) { Back(go); });
    for (int n = 1; n <= kSlotCount; ++n) {
        // The slot nodes are named by their number, and LoadItemClick reads the slot back from
        // that name, so one handler serves all of them.
        const std::string path = kSlotGrid + std::to_string(n);
        uibase->AddClick(Child(path.c_str(), "Awake"), [this](engine::GameObject* go) { LoadItemClick(go); });
    }
    // Cancelling hides the name box alone; the slot list behind it stays, and nothing has been
    // stored or deleted yet.
    uibase->AddClick(Child(kNewNameCancle, "Awake"),
                     [this](engine::GameObject*) { SetActive(kNewName, false, "cancle"); });
    uibase->AddClick(Child(kNewNameOk, "Awake"), [this](engine::GameObject* go) { NewNameOK(go); });
    AudioTools::PlayMusic("bg_login_soundpkg", 1, true);
    engine::GameObject* bg = Child(kTitleTexture, "Awake");
    // Without the texture this stays null and Update does nothing.
    bgTrans = bg != nullptr ? bg->transform() : nullptr;
    uibase->UpdateAction = [this] { Update(); };
    // The drift begins with its first leg each time the title opens.
    moveAction = 1;
    uibase->AddClick(Child(kSetting, "Awake"), [this](engine::GameObject* go) { SettingOpen(go); });
    if (engine::GameObject* label = Child(kGonoLabel, "Awake")) {
        if (auto* pulse = label->GetComponent<engine::UITweener>()) pulse->SetEnabled(AnySaveFile());
    }
    LanguageInit();
    // The stored value reaches 100 only when OnCheckResult lets the player through; until then
    // each opening of the title runs the check again.
    if (engine::Settings::GetInt(kTapShiming, 0) < 100) TapShiming();
    addCommont();
    uibase->AddClick(Child(kMore, "Awake"), [](engine::GameObject*) { OpenAgreement(); });
}

// Prefers an address from the settings and otherwise opens the page for the current language from
// the content folder.
void LoginUI::OpenAgreement() {
    const std::string url = engine::Settings::GetString(kAgreementUrlSetting, "");
    if (!url.empty()) {
        engine::WebLink::Open(url);
        return;
    }
    static const char* const kPages[] = {"zh-Hans", "zh-Hans", "zh-Hant", "en"};
    // A language outside 1 to 3 falls back to 1, which keeps the index inside the array; entry 0
    // is only there so that languages can index it directly.
    const int type = Language::Type >= 1 && Language::Type <= 3 ? Language::Type : 1;
    const std::string page = std::string(kAgreementFolder) + "/" + kPages[type];
    if (auto file = engine::Resources::Locate(page, {".html"})) {
        engine::WebLink::OpenFile(*file);
    } else {
        engine::Log::Error("LoginUI.OpenAgreement: no " + page + ".html in the content folder");
    }
}

// Called as the title wakes and again by the settings panel after a language change, so it must
// set everything that depends on the language, pictures and positions included.
void LoginUI::LanguageInit() {
    if (!mono) {
        engine::Log::Error("LoginUI.LanguageInit: no panel");
        return;
    }
    SetText(kNewLabel, Language::GetLanguage(152), "LanguageInit");
    SetText(kGonoLabel, Language::GetLanguage(153), "LanguageInit");
    SetText(kInfoButtonLabel, Language::GetLanguage(Language::fanhui), "LanguageInit");
    SetText(kNewNameTitle, Language::GetLanguage(Language::chuangjianxinyouxi), "LanguageInit");
    SetText(kNewNameHint, Language::GetLanguage(Language::shurumingzi), "LanguageInit");
    SetText(kNewNameCancleLabel, Language::GetLanguage(Language::Cancle), "LanguageInit");
    SetText(kNewNameOkLabel, Language::GetLanguage(Language::queren), "LanguageInit");
    SetText(kTitleLabel, Language::GetLanguage(305), "LanguageInit");
    // English has its own title picture, and the label below it sits 41 units higher: -96 instead
    // of -137.
    const bool english = Language::Type == 3;
    if (engine::GameObject* title = Child(kTitle, "LanguageInit")) {
        mono->SetUITextureNow(title->GetComponent<engine::UITexture>(),
                              english ? "login2_texpkg" : "login1_texpkg");
    }
    if (engine::GameObject* label = Child(kTitleLabel, "LanguageInit"))
        label->transform()->SetLocalPosition({0, english ? -96.0f : -137.0f, 0});
}

// Moves the background round a rectangle, one side per leg: right past x 154, down past y -326,
// left past x -152, up past y 325, then right again. Each leg changes one axis and ends on the
// first frame beyond its limit. The small overshoot does not add up, because every leg tests
// against a fixed limit.
void LoginUI::Update() {
    engine::Transform* bg = bgTrans.get();
    // The Ref gives null once the background is gone, so a late update is harmless.
    if (bg == nullptr) return;
    const float step = kPanSpeed * engine::Time::deltaTime();
    engine::Vector3 p = bg->localPosition();
    switch (moveAction) {
        case 1:
            p.x += step;
            bg->SetLocalPosition(p);
            if (p.x > 154) moveAction = 2;
            break;
        case 2:
            p.y -= step;
            bg->SetLocalPosition(p);
            if (p.y < -326) moveAction = 3;
            break;
        case 3:
            p.x -= step;
            bg->SetLocalPosition(p);
            if (p.x < -152) moveAction = 4;
            break;
        default:
            p.y += step;
            bg->SetLocalPosition(p);
            if (p.y > 325) moveAction = 1;
            break;
    }
}

// Returns from the slot list to the main buttons. The settings panel calls it too, with a null
// object, so the argument must stay unused.
void LoginUI::Back(engine::GameObject* /*obj*/) {
    if (!mono) {
        engine::Log::Error("LoginUI.Back: no panel");
        return;
    }
    SetActive(kInfo, false, "Back");
    SetActive(kGrid, true, "Back");
    SetActive(kAnchorBR, true, "Back");
}

// The common part of both main buttons. The mode only changes the heading, the name given as
// caller and the later meaning of a slot tap; the rows are filled the same way.
void LoginUI::OpenSlotList(bool newModel, const std::string& heading) {
    SetActive(kInfo, true, newModel ? "NewGame" : "GoonGame");
    SetActive(kGrid, false, newModel ? "NewGame" : "GoonGame");
    SetActive(kAnchorBR, false, newModel ? "NewGame" : "GoonGame");
    SetText(kInfoLabel, heading, newModel ? "NewGame" : "GoonGame");
    // The rows are read from disk and settings at each opening, so they show saves made or deleted
    // since the last one.
    InitLoad();
    bNewModel = newModel;
}

void LoginUI::NewGame(engine::GameObject* /*obj*/) {
    OpenSlotList(true, Language::GetLanguage(152));
}

void LoginUI::GoonGame(engine::GameObject* /*obj*/) {
    OpenSlotList(false, Language::GetLanguage(Language::duquyouxi));
}

// Whether a slot counts as saved depends on its file alone. Settings left over from a deleted save
// are not shown, since an empty slot never reads them.
void LoginUI::InitLoad() {
    for (int n = 1; n <= kSlotCount; ++n) {
        const std::string slot = kSlotGrid + std::to_string(n);
        if (FileUtils::FileExists(SlotFile(n))) {
            // What the settings say when they can; what the slot file holds when they cannot.
            const std::optional<SlotHeader> header = SlotHeader::Read(SlotFile(n));
            // The setting comes first, then the file's header, then 0. A stored leader of 9 lies
            // outside 0 to 5, so the header's leader is shown, or 0 if the header cannot be read.
            const int leader = StoredInt(SlotKey("lader", n), 0, 5, header ? header->LaderIndex : 0);
            const int day = StoredInt(SlotKey("day", n), 0, GameData::kMaxDay, header ? header->day : 0);
            SetText(slot + "/Label", SlotName(n), "InitLoad");
            SetText(slot + "/Labelinfo",
                    Language::GetLaderName(leader) + "/ " + std::to_string(day) +
                        Language::GetLanguage(Language::tian),
                    "InitLoad");
        } else {
            SetText(slot + "/Label",
                    Language::GetLanguage(Language::cundang) + std::to_string(n) + " (" +
                        Language::GetLanguage(Language::kongque) + ")",
                    "InitLoad");
            SetText(slot + "/Labelinfo", "", "InitLoad");
        }
        // A saved slot's name sits above its leader and day; an empty slot's word fills the row.
        if (engine::GameObject* label = PanelChild("LoginUI", transform.get(), "InitLoad").Find(slot + "/Label"))
            label->transform()->SetLocalPosition(
                engine::Vector3(0, FileUtils::FileExists(SlotFile(n)) ? kSlotNameY : 0.0f, 0));
    }
}

// Both limits are allowed values. A missing key and a value out of range are treated alike and
// give the fallback, so callers never see a number outside the range from the settings.
int LoginUI::StoredInt(const std::string& key, int min, int max, int fallback) {
    if (!engine::Settings::HasKey(key)) return fallback;
    const int value = engine::Settings::GetInt(key);
    return value >= min && value <= max ? value : fallback;
}

// The stored name is cleaned again on reading, so the limits on characters and length hold for
// whatever the settings contain. A name that is empty or only spaces is replaced by the word for a
// save and the slot's number.
std::string LoginUI::SlotName(int index) {
    const std::string name = CleanName(engine::Settings::GetString(SlotKey("name", index)));
    if (name.find_first_not_of(' ') != std::string::npos) return name;
    return Language::GetLanguage(Language::cundang) + std::to_string(index);
}

// 0 stands for "not a slot", which is free for this because slots count from 1.
int LoginUI::ParseSlot(const std::string& name) {
    return WholeNumber::InRange(name, 1, kSlotCount).value_or(0);
}

void LoginUI::LoadItemClick(engine::GameObject* obj) {
    AudioTools::PlaySound("ui_dianji_soundpkg", 1, 1);
    const int n = obj != nullptr ? ParseSlot(obj->name()) : 0;
    if (n == 0) {
        engine::Log::Error("LoginUI.LoadItemClick: not a slot: " +
                           (obj != nullptr ? obj->name() : std::string()));
        return;
    }
    // Kept until the leader choice returns, since ChoiceRoleBack is given only the leader.
    lastItemClickIndex = n;
    // In a new game a used slot may be picked as well; its save is still untouched at this point.
    if (bNewModel) {
        SetActive(kNewName, true, "LoadItemClick");
        if (engine::GameObject* input = Child(kNewNameInput, "LoadItemClick")) {
            if (auto* field = input->GetComponent<engine::UIInput>()) field->SetValue("");
        }
        return;
    }
    // When loading, a tap on an empty slot plays its sound and does nothing more.
    if (FileUtils::FileExists(SlotFile(n))) StartGame(n);
}

// Walks the text as UTF-8 and keeps at most kNameLimit characters, leaving out control characters.
// The limit counts characters, not bytes: "A末" is four bytes but two characters.
std::string LoginUI::CleanName(const std::string& typed) {
    std::string out;
    int characters = 0;
    for (std::size_t i = 0; i < typed.size();) {
        // Plain char may be signed, and then a byte such as 0xE6 would be negative and fail every
        // comparison below.
        const unsigned char lead = static_cast<unsigned char>(typed[i]);
        std::size_t length = 1;
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        // Ends the walk with what has been kept so far; it also guarantees that a two-byte
        // character really has the second byte read further down.
        if (i + length > typed.size()) break;  // a cut-off character at the end
        std::string character = typed.substr(i, length);
        i += length;
        if (length == 1 && (lead < 0x20 || lead == 0x7F)) continue;
        if (length == 1 && lead >= 0x80) continue;  // a stray continuation byte
        // U+0080 to U+009F are encoded as C2 80 to C2 9F, so C2 85 is dropped while C2 A0, the
        // no-break space, stays.
        if (length == 2 && lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0)
            continue;  // C1 controls
        // Tested after the skips, so dropped characters use up none of the limit.
        if (characters == kNameLimit) break;
        out += character;
        ++characters;
    }
    return out;
}

void LoginUI::NewNameOK(engine::GameObject* /*obj*/) {
    engine::GameObject* input = Child(kNewNameInput, "NewNameOK");
    auto* field = input != nullptr ? input->GetComponent<engine::UIInput>() : nullptr;
    if (field == nullptr) {
        if (input != nullptr) engine::Log::Error("LoginUI.NewNameOK: no input field");
        return;
    }
    const std::string name = CleanName(field->value());
    // A name of nothing but spaces is refused as well. The box stays open with its text, so the
    // player can correct it.
    if (name.find_first_not_of(' ') == std::string::npos) {
        PopWordUI::Instance().Pop(Language::GetLanguage(Language::shurumingzi), engine::Color::red());
        return;
    }
    SetActive(kNewName, false, "NewNameOK");
    // Only held in memory for now; it is stored once a leader has been chosen, so leaving the
    // choice changes no slot.
    inputName = name;
    ChoiceLeaderUI::Instance().Open();
}

// Finishes a new game once its leader is known. Leader and slot are both checked before anything
// is deleted or stored, so a bad call leaves the saves as they were.
void LoginUI::ChoiceRoleBack(int index) {
    if (index < 0 || index > 5) {
        engine::Log::Error("LoginUI.ChoiceRoleBack: no leader " + std::to_string(index));
        return;
    }
    const int slot = lastItemClickIndex;
    if (slot < 1 || slot > kSlotCount) {
        engine::Log::Error("LoginUI.ChoiceRoleBack: no slot chosen");
        return;
    }
    // The slot's old save goes only here, at the last step; cancelling at any earlier point keeps
    // it.
    if (FileUtils::FileExists(SlotFile(slot))) FileUtils::DeleteFile(SlotFile(slot));
    // The title panel may be gone by now; the run can start without it.
    if (mono) {
        SetActive(kNewName, false, "ChoiceRoleBack");
        // The leader choice closes over the title: the slot list stays away until the fade covers.
        SetActive(kInfo, false, "ChoiceRoleBack");
    }
    GameData& data = GameData::Instance();
    data.PlayerName = inputName;
    data.LaderIndex = index;
    // Must come before StartGame, which reads the player's name back from this setting; otherwise
    // the slot's previous name would replace the one just typed.
    engine::Settings::SetString(SlotKey("name", slot), inputName);
    engine::Settings::SetInt(SlotKey("lader", slot), index);
    StartGame(slot);
}

// The common end of loading and of a new game. GameData learns the slot, file and name first, so
// they are in place when the run starter takes over.
void LoginUI::StartGame(int index) {
    GameData& data = GameData::Instance();
    data.LoadIndex = index;
    data.FileName = FileName + std::to_string(index) + ".byte";
    data.PlayerName = SlotName(index);
    ChangeDayEffectUI::Instance().Open(1.3f);
    // Half a second lets the fade cover the title before it closes. The slot index is captured by
    // value because this call has long returned when the timer fires.
    TimerManager::Instance().ScheduleOnce(0.5f, [this, index] {
        CloseUI();
        Seam<RunStarter>::Get().StartGame(index);
    });
}

// Stores 1 as "begun", which is still below the 100 that Awake looks for, so a check broken off
// midway is repeated at the next opening.
void LoginUI::TapShiming() {
    engine::Settings::SetInt(kTapShiming, 1);
    engine::Log::Info("TapShiming start");
    try {
        RealNameCheck& check = RealNameCheck::Instance();
        check.Init(config, callback);
        check.Start(RealNameCheck::InstallUserId());
        engine::Log::Info("TapShiming end");
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("TapShiming: ") + e.what());
    }
}

// Receives the check's answer. A player who is not verified is told so and the check begins again;
// the time limit and a refusal open a message box that is given the quit function.
void LoginUI::OnCheckResult(int code, const std::string& errorMsg) {
    engine::Log::Info("code: " + std::to_string(code) + " error Message: " + errorMsg);
    switch (code) {
        case RealNameCheck::kNotVerified:
            PopWordUI::Instance().Pop("请先实名认证", engine::Color::white());
            TapShiming();
            break;
        case RealNameCheck::kTimeLimit:
            MessageBoxUI::Instance().OpenMassageTip("时长限制,将退出游戏", QuitApplication);
            break;
        case RealNameCheck::kNotAllowed:
            MessageBoxUI::Instance().OpenMassageTip("用户当前无法进行游戏,将退出游戏", QuitApplication);
            break;
        default:
            // The value Awake compares with: from now on it no longer starts the check.
            engine::Settings::SetInt(kTapShiming, 100);
            break;
    }
}

// The title wakes again after each run, but the components must be added only once per process;
// the flag sees to that.
void LoginUI::addCommont() {
    if (baddd) return;
    baddd = true;
    engine::GameObject* root = engine::GameObject::Find("AppMain");
    if (root == nullptr) {
        engine::Log::Error("LoginUI.addCommont: no AppMain");
        return;
    }
    root->AddComponent<AnalyticsMono>();
    root->AddComponent<RewardedAdManager>();
}

void LoginUI::SettingOpen(engine::GameObject* /*obj*/) {
    GameSetUI::Instance().Open();
}
