/*
 * Shows the event dialogs and carries out the player's answer. Each opener stores Type and its
 * data, then Build creates a fresh panel, which Awake and LayOut arrange by type. Relief events go
 * on to the team selection and return through HelpTeamBack, where the battle is resolved before
 * BattleUI is opened with its result. The trader and the plain notices close and resume the night
 * after a delay. The object is used beyond the life of one panel, so Type, taskData and
 * HerpPeopleNum stay readable after Close, and panelSerial_ tells one panel from the next.
 */
#include "screens/EventUI.h"

#include <string>
#include <utility>

#include "core/AudioTools.h"
#include "core/TimerManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "platform/VelmarInterface.h"
#include "scene/Hero.h"
#include "scene/HeroManager.h"
#include "screens/BattleUI.h"
#include "screens/FreshPanel.h"
#include "screens/MapUI.h"
#include "screens/NightUI.h"
#include "tables/Language.h"
#include "ui/ChangeDayEffectUI.h"
#include "ui/EndMovieUI.h"
#include "ui/PanelChild.h"
#include "ui/PanelManager.h"
#include "ui/PopWordUI.h"
#include "ui/ScreenOpener.h"
#include "ui/UIBehaviourBase.h"
#include "world/FinalRescue.h"
#include "world/GameData.h"
#include "world/HelpCall.h"
#include "world/HelpDispatch.h"
#include "world/MapDataManager.h"
#include "world/MapSceneData.h"
#include "world/SafeHouseBattle.h"
#include "world/TaskData.h"
#include "world/TeamRescue.h"
#include "world/TraderDeal.h"
#include "world/TrapManager.h"
#include "world/WorldTypes.h"

namespace {

constexpr const char* kScreen = "EventUI";

// Texts of the dialog.
constexpr int kTextNoResources = 30;  // ziyuanbuzu
constexpr int kTextMorale = 165;      // happyv
constexpr int kTextMetal = 166;       // feijinshu
constexpr int kTextFood = 167;        // shiwu
constexpr int kTextGo = 160;
constexpr int kTextCancle = 159;
constexpr int kTextNext = 193;
constexpr int kTextBroadcast = 73;      // Event_tianyinghao_str1
constexpr int kTextPowerInfo = 71;      // Event_power_info_str
constexpr int kTextHospitalInfo = 72;   // Event_Hospital_info_str
constexpr int kTextHelpTeamBack = 191;  // helpTeamBackdes
constexpr int kTextPhTake = 58;         // phTakeInfo
constexpr int kTextFinalRescue = 61;    // faxiantianyinghaoevent

constexpr int kEnglishAttackFont = 27;
// The picture stands this far left of the text panel, and the dialog this far inside the screen.
constexpr float kPictureGap = 20;
constexpr float kScreenMargin = 16;
constexpr float kHalfScreenWidth = 640;  // the UI root is 1280 wide at every shape of screen
constexpr const char* kInfo = "info";
constexpr const char* kFrame = "info/frame";
// The timer group of the ending's countdown.
constexpr int kEndingGroup = 20;
constexpr float kEndingFade = 1.3f;
constexpr float kEndingDelay = 0.6f;

// Width and height are the size the widget is given on screen; PlaceBesideFrame later measures
// that width to lay out the dialog.
struct Picture {
    const char* resource;
    int width;
    int height;
};

// The event picture by type; nullptr resource for none.
Picture PictureOf(int type) {
    switch (type) {
        case Evnet_Help:
            return {"5000_texpkg", 450, 557};
        case Event_Robber:
            return {"5032_texpkg", 534, 572};
        case Event_businessman:
            return {"5051_texpkg", 418, 540};
        case Event_tianyinghaoguangbo:
            return {"5083_texpkg", 678, 397};
        case Event_TeamRescue:
            return {"4985_texpkg", 435, 552};
        case Event_HelpTeamLost:
            return {"5012_texpkg", 540, 431};
        case Event_Power_info:
        case Event_Hospital_info:
        case Event_PH_take:
            return {"5086_texpkg", 616, 533};
        case Event_HelpTeamBack:
            return {"5009_texpkg", 580, 584};
        case Event_tianying_Rescue:
            return {"5022_texpkg", 600, 692};
        default:
            return {nullptr, 0, 0};
    }
}

// The events answered by sending a team. Go opens the team selection for these, and HelpTeamBack
// accepts no others, so a new event of this kind has to be added here as well as to the branches
// in HelpTeamBack.
bool IsRelief(int type) {
    return type == Evnet_Help || type == Event_TeamRescue || type == Event_PH_take ||
           type == Event_tianying_Rescue;
}

void Toast(const std::string& text, engine::Color color) {
    PopWordUI::Instance().Pop(text, color);
}

// Gives null when the root, the child or its label is missing, so callers have to check before
// using the result.
engine::UILabel* LabelAt(engine::Transform* root, const char* path) {
    engine::Transform* t = root != nullptr ? root->Find(path) : nullptr;
    return t != nullptr ? t->GetComponent<engine::UILabel>() : nullptr;
}

// The label grows downwards from the top of its box.
void PinTop(engine::UILabel* label) {
    // The early return for a label already pinned keeps a second call from moving it up again.
    if (label == nullptr || label->pivot == engine::UIWidget::Pivot::Top) return;
    const engine::Vector3 p = label->transform()->localPosition();
    // Moving a centred label up by half its height keeps its top edge where it was once the pivot
    // changes. With y 100 and height 60 the box runs from 70 to 130, and the new y is 130.
    label->transform()->SetLocalPosition({p.x, p.y + label->height / 2.0f, p.z});
    label->pivot = engine::UIWidget::Pivot::Top;
}

}  // namespace

// Leaves taskData and shopIndex as an earlier opening set them; an event that needs an expedition
// is opened with the two-argument form.
void EventUI::Open(int type) {
    Type = type;
    Build();
}

void EventUI::ShopOpen(int shopindex) {
    Type = Event_businessman;
    // Every positive index counts as 1, the second offer, so 5 becomes 1 while 0 stays the first.
    shopIndex = shopindex > 0 ? 1 : shopindex;
    Build();
}

void EventUI::Open(int type, std::shared_ptr<TaskData> taskdata) {
    // Set before Build, because the robbers' text is composed from the expedition while the panel
    // is being laid out.
    taskData = std::move(taskdata);
    Type = type;
    Build();
}

void EventUI::OpenWith(const std::vector<std::any>& args) {
    const int* type = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
    if (type == nullptr || args.size() > 2) {
        engine::Log::Error("EventUI.Open: expected {type} or {type, task}");
        return;
    }
    if (args.size() == 1) {
        Open(*type);
        return;
    }
    // The any must hold exactly a shared_ptr<TaskData>. A null pointer of that type still passes
    // here; RobberText, Cancle and HelpTeamBack check for it when they need the task.
    const auto* task = std::any_cast<std::shared_ptr<TaskData>>(&args[1]);
    if (task == nullptr) {
        engine::Log::Error("EventUI.Open: the second argument is no expedition");
        return;
    }
    Open(*type, *task);
}

void EventUI::Build() {
    // A dialog still up is dropped: the new one is built afresh.
    FreshPanel::Create(EUILogicType::EventUI, "EventUI.Open");
}

// True just while a panel exists and is not on its way out. The button handlers ask this first, so
// a second tap in the frame in which the dialog closes cannot pay, fight or resume the night
// twice.
bool EventUI::IsOpen() const {
    const UIBehaviourBase* behaviour = mono.get();
    return behaviour != nullptr && !behaviour->closing() && gameObject && !gameObject->pendingDestroy();
}

void EventUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    // A new number for each panel. RequestVideo notes it, so that a video asked for in one
    // trader's dialog cannot reward a later one.
    ++panelSerial_;
    const PanelChild panel(kScreen, transform.get(), "Awake");
    uibase->AddClick(panel.Find(kCancle), [this](engine::GameObject* go) { Cancle(go); });
    uibase->AddClick(panel.Find(kNext), [this](engine::GameObject* go) { Cancle(go); });
    uibase->AddClick(panel.Find(kGo), [this](engine::GameObject* go) { Go(go); });
    // The full-screen background takes the taps that miss the dialog.
    uibase->AddClick(panel.Find(kBg), [](engine::GameObject*) {});

    const GameData& run = GameData::Instance();
    panel.SetText("info/items/1", std::to_string(run.happy));
    panel.SetText("info/items/2", std::to_string(run.metal));
    panel.SetText("info/items/3", std::to_string(run.food));

    panel.SetActive(kNext, false);
    panel.SetActive(kBigInfo, false);
    panel.SetActive(kShop, false);
    engine::GameObject* go = panel.Find(kGo);
    engine::GameObject* shopad = panel.Find(kShopAd);
    if (Type == Event_businessman) {
        if (go != nullptr) go->transform()->SetLocalPosition({-67, 114, 0});
        if (shopad != nullptr) {
            shopad->SetActive(true);
            uibase->AddClick(shopad, [this](engine::GameObject* obj) { RequestVideo(obj); });
        }
    } else {
        if (go != nullptr) go->transform()->SetLocalPosition({0, 114, 0});
        if (shopad != nullptr) shopad->SetActive(false);
    }
    // Has to follow the defaults above: it switches kNext, kBigInfo and kShop on again for the
    // types that use them, and moves the go button from x 0 to 132 for the shelter attack.
    LayOut(uibase);
    panel.SetText(kShop1Label, Language::GetLanguage(Language::huan));
    panel.SetText(kShop2Label, Language::GetLanguage(Language::huan) + "70");
    // Other language types keep the captions the panel was built with.
    if (Language::Type == 2 || Language::Type == 3) ShowLanguageCaptions();
}

void EventUI::LayOut(UIBehaviourBase* uibase) {
    const PanelChild panel(kScreen, transform.get(), "Awake");
    engine::UILabel* tip = LabelAt(transform.get(), kTipLabel);
    engine::UILabel* big = LabelAt(transform.get(), kBigInfo);
    const Picture picture = PictureOf(Type);
    // Sets the picture's size as well as its image, which has to happen before PlaceBesideFrame
    // measures the width at the end.
    if (picture.resource != nullptr) ShowPicture(uibase, picture.resource, picture.width, picture.height);

    // For events that merely inform: the large text replaces the tip, and next is the one button
    // left of the three. Next runs Cancle, which for these types closes the dialog and resumes the
    // night.
    auto bigText = [&](const std::string& text) {
        panel.SetActive(kItems, false);
        panel.SetActive(kCancle, false);
        panel.SetActive(kGo, false);
        panel.SetActive(kTexture, true);
        panel.SetActive(kNext, true);
        panel.SetActive(kBigInfo, true);
        panel.SetActive(kTipLabel, false);
        panel.SetText(kBigInfo, text);
    };
    // Leaves the same single button as bigText, but writes into the tip label and does not touch
    // the large text.
    auto result = [&](const std::string& text) {
        panel.SetActive(kItems, false);
        panel.SetActive(kGo, false);
        panel.SetActive(kCancle, false);
        panel.SetActive(kNext, true);
        panel.SetText(kTipLabel, text);
    };

    // The shelter attack has no event picture; the panel's own scene of the horde stands in.
    panel.SetActive(kAttackPicture, Type == Event_SafeHouseBattle);
    switch (Type) {
        case Evnet_Help:
            // Drawn once per panel and kept, so the number named in the tip is the one
            // HelpTeamBack later resolves the call with.
            HerpPeopleNum = engine::Random::Range(1, 4);
            panel.SetText(kTipLabel, Language::GetHelpTip(HerpPeopleNum));
            break;
        case Event_Robber:
            PinTop(big);
            bigText(RobberText());
            break;
        case Event_businessman:
            panel.SetActive(kItems, true);
            panel.SetActive(kGo, true);
            panel.SetActive(kCancle, true);
            panel.SetActive(kNext, false);
            // The costs on the go button are hidden for the trader, whose offer is shown by kShop1
            // or kShop2 according to shopIndex.
            panel.SetActive(kGoCost1, false);
            panel.SetActive(kGoCost2, false);
            panel.SetActive(kShop, true);
            panel.SetActive(kShop1, shopIndex == 0);
            panel.SetActive(kShop2, shopIndex == 1);
            PinTop(tip);
            panel.SetText(kTipLabel, Language::GetShopTip(shopIndex));
            break;
        case Event_tianyinghaoguangbo:
            bigText(Language::GetLanguage(kTextBroadcast));
            break;
        case Event_TeamRescue:
            panel.SetText(kTipLabel, Language::GetTeamRescueTip());
            break;
        case Event_SafeHouseBattle:
            panel.SetActive(kItems, false);
            panel.SetActive(kTexture, false);
            // With cancel hidden and next already switched off in Awake, the attack offers no way
            // to decline.
            panel.SetActive(kCancle, false);
            panel.SetActive(kGoCost1, false);
            panel.SetActive(kGoCost2, false);
            if (engine::GameObject* go = panel.Find(kGo)) go->transform()->SetLocalPosition({132, 114, 0});
            if (tip != nullptr && Language::Type == 3) tip->fontSize = kEnglishAttackFont;
            panel.SetText(kTipLabel, Language::GetSafehouseBattleTip());
            break;
        case Event_HelpTeamLost:
            result(Language::GetHelpTeamLostTip());
            break;
        case Event_Power_info:
            bigText(Language::GetLanguage(kTextPowerInfo));
            break;
        case Event_Hospital_info:
            bigText(Language::GetLanguage(kTextHospitalInfo));
            break;
        case Event_HelpTeamBack:
            result(Language::GetLanguage(kTextHelpTeamBack));
            break;
        case Event_PH_take:
            panel.SetText(kTipLabel, Language::GetLanguage(kTextPhTake));
            break;
        case Event_tianying_Rescue:
            panel.SetText(kTipLabel, Language::GetLanguage(kTextFinalRescue));
            break;
        default:
            engine::Log::Error("EventUI.Awake: no event type " + std::to_string(Type));
            break;
    }
    // Placed last, when the picture has its final size. The attack measures its own picture
    // widget, since PictureOf has none for it, and an unknown type is not placed at all.
    if (Type == Event_SafeHouseBattle) {
        PlaceBesideFrame(kAttackPicture);
    } else if (picture.resource != nullptr) {
        PlaceBesideFrame(kTexture);
    }
}

void EventUI::PlaceBesideFrame(const char* path) {
    engine::Transform* info = transform ? transform->Find(kInfo) : nullptr;
    engine::Transform* frame = transform ? transform->Find(kFrame) : nullptr;
    engine::Transform* pictureT = transform ? transform->Find(path) : nullptr;
    auto* plate = frame != nullptr ? frame->GetComponent<engine::UISprite>() : nullptr;
    auto* picture = pictureT != nullptr ? pictureT->GetComponent<engine::UITexture>() : nullptr;
    // Without all three widgets there is nothing to measure, so the positions stay as the panel
    // has them.
    if (info == nullptr || plate == nullptr || picture == nullptr) {
        engine::Log::Error(std::string("EventUI.Awake: no text panel or picture to lay out beside it: ") + path);
        return;
    }
    // Right-aligned to the panel's left edge, whatever its width.
    const float half = static_cast<float>(picture->width) / 2.0f;
    engine::Vector3 at = pictureT->localPosition();
    // Half the plate's width leads from the frame's centre to its left edge; the gap and half the
    // picture's width then give the picture's centre. With the frame at 0, a plate 600 wide and a
    // picture 678 wide, x is 0 - 300 - 20 - 339 = -659.
    at.x = frame->localPosition().x - static_cast<float>(plate->width) / 2.0f - kPictureGap - half;
    pictureT->SetLocalPosition(at);
    // A wide picture moves the whole dialog right until it clears the screen's left edge.
    engine::Vector3 dialog = info->localPosition();
    // The picture's position counts from info, so the dialog's own x is added to get its left edge
    // on the screen. Carrying on with x -659 and the dialog at 0, left is -998 and edge is 16 -
    // 640 = -624, so the dialog moves right by 374. A picture already clear of the edge moves
    // nothing.
    const float left = dialog.x + at.x - half;
    const float edge = kScreenMargin - kHalfScreenWidth;
    if (left < edge) {
        dialog.x += edge - left;
        info->SetLocalPosition(dialog);
    }
}

void EventUI::ShowPicture(UIBehaviourBase* uibase, const std::string& resource, int width, int height) {
    engine::Transform* t = transform ? transform->Find(kTexture) : nullptr;
    auto* texture = t != nullptr ? t->GetComponent<engine::UITexture>() : nullptr;
    if (texture == nullptr) {
        engine::Log::Error(std::string("EventUI.Awake: no picture widget ") + kTexture);
        return;
    }
    uibase->SetUITexture(texture, resource);
    texture->width = width;
    texture->height = height;
}

void EventUI::ShowLanguageCaptions() {
    const PanelChild panel(kScreen, transform.get(), "Awake");
    panel.SetText("info/items/1/Label", Language::GetLanguage(kTextMorale));
    panel.SetText("info/items/2/Label", Language::GetLanguage(kTextMetal));
    panel.SetText("info/items/3/Label", Language::GetLanguage(kTextFood));
    panel.SetText(kGoLabel, Language::GetLanguage(kTextGo));
    panel.SetText(kCancleLabel, Language::GetLanguage(kTextCancle));
    panel.SetText(kNextLabel, Language::GetLanguage(kTextNext));
}

std::string EventUI::RobberText() const {
    std::string point;
    // A missing expedition or map point is logged and leaves the name empty; the dialog still
    // opens with the rest of the text.
    if (!taskData) {
        engine::Log::Error("EventUI.Awake: the robbers' expedition is missing");
    } else if (auto scene = MapDataManager::Instance().GetSceneData(taskData->SceneID)) {
        point = scene->GetName();
    } else {
        engine::Log::Error("EventUI.Awake: no map point " + std::to_string(taskData->SceneID));
    }
    // The caption in the player's language ("Mission: …" in English), not a fixed English word.
    return "\n\n\n" + Language::Captioned(Language::GetLanguage(Language::renwu), point) + "\n\n" +
           Language::GetRobberTip();
}

void EventUI::Close() {
    // Marked before CloseUI, so IsOpen turns false at once even if the panel lasts until the end
    // of the frame. Type and the task are left alone, because Cancle and HelpTeamBack still read
    // them after closing.
    if (UIBehaviourBase* behaviour = mono.get()) behaviour->SetClosing(true);
    CloseUI();
}

void EventUI::ResumeNightLater() {
    // The callback captures nothing from this dialog, which is already closed when it runs.
    TimerManager::Instance().ScheduleOnce(kResumeDelay, [] { NightUI::Instance().Run(); });
}

void EventUI::Go(engine::GameObject* /*obj*/) {
    if (!IsOpen()) return;
    if (IsRelief(Type)) {
        // Only the means to pay are tested at this point. A refusal leaves the dialog up, so the
        // player can still cancel.
        if (!HelpDispatch::CanPay()) {
            Toast(Language::GetLanguage(kTextNoResources), engine::Color::red());
            return;
        }
        // The dialog stays open behind the selection, because HelpTeamBack turns down a team when
        // no relief event is open.
        ScreenOpener::Open(EUILogicType::SetTeamUI);  // the team for the call, no map point
        return;
    }
    if (Type == Event_businessman) {
        if (!TraderDeal::CanPay()) {
            Toast(Language::GetLanguage(kTextNoResources), engine::Color::red());
            return;
        }
        // A purchase that fails keeps the dialog open and the night waiting; closing and resuming
        // belong to a completed deal.
        if (!TraderDeal::Buy(shopIndex)) return;
        Close();
        ResumeNightLater();
        return;
    }
    if (Type == Event_SafeHouseBattle) ShelterAttack();
}

void EventUI::ShelterAttack() {
    // The fight is decided here, before BattleUI opens, and b.won tells that screen how it ends.
    // The night resumes from the callback given to BattleUI, so ResumeNightLater must not be
    // called as well, or the night would be run twice.
    const SafeHouseBattle::Outcome out = SafeHouseBattle::Go();
    const BattleOrder& b = out.battle;
    BattleUI::Instance().Open(b.heroIds, b.difficulty, b.mapid, b.won, [] { NightUI::Instance().Run(); }, 0);
    TrapManager::Instance().BattleCheck();
    Close();
}

void EventUI::Cancle(engine::GameObject* /*obj*/) {
    if (!IsOpen()) return;
    Close();
    if (Type == Event_tianying_Rescue) {
        if (taskData) {
            // The final rescue has to be given up explicitly, with its expedition, before the
            // night is told to go on.
            FinalRescue::GiveUp(taskData);
        } else {
            engine::Log::Error("EventUI.Cancle: the final rescue's expedition is missing");
        }
    }
    // These events interrupt an expedition that NightUI is working through, so it is told through
    // TaskAttackedBack and not started by Run. Turning down an ordinary help call falls through to
    // the delayed resume.
    if (Type == Event_tianying_Rescue || Type == Event_TeamRescue || Type == Event_PH_take) {
        NightUI::Instance().TaskAttackedBack();
        return;
    }
    ResumeNightLater();
}

void EventUI::RequestVideo(engine::GameObject* /*obj*/) {
    if (!IsOpen() || Type != Event_businessman) return;
    VelmarInterface* bridge = VelmarInterface::GetInstance();
    if (bridge == nullptr) return;
    bridge->ShowAd(kTraderVideo);
    // The request number is read after ShowAd, so that it belongs to this video. Together with the
    // panel number it forms the claim AdBack checks.
    videoPanel_ = panelSerial_;
    videoRequest_ = bridge->LastAdRequest();
}

void EventUI::AdBack() {
    if (Type != Event_businessman) return;
    // Only the trader's dialog that asked for this video, still up, takes its reward.
    VelmarInterface* bridge = VelmarInterface::GetInstance();
    // Both numbers have to match. If panel 4 asked for the video and the trader now stands in
    // panel 5, 4 differs from 5 and nothing is given; a newer video request also voids the claim.
    if (!IsOpen() || videoPanel_ != panelSerial_ || bridge == nullptr ||
        bridge->LastAdRequest() != videoRequest_) {
        engine::Log::Warning("EventUI.AdBack: no trader waits for this video");
        return;
    }
    // Cleared before the goods are given, so a repeated callback for the same video finds no
    // claim, even when Give fails and the dialog stays up.
    videoPanel_ = 0;
    if (!TraderDeal::Give(shopIndex)) return;
    Close();
    ResumeNightLater();
}

void EventUI::ShowAlive(const std::vector<int>& ids) {
    for (int id : ids) {
        // Ids with no hero in the scene are skipped.
        if (Hero* hero = HeroManager::Instance().GetHeroByID(id)) hero->ShowAgain();
    }
}

void EventUI::HelpTeamBack(std::vector<int> helpHeroId) {
    if (!IsOpen() || !IsRelief(Type)) {
        engine::Log::Error("EventUI.HelpTeamBack: no help call or rescue is open");
        return;
    }
    std::shared_ptr<TaskData> task;
    // Every relief event but the help call belongs to an expedition. This is checked before Send,
    // so a missing one sends nobody and leaves the dialog open.
    if (Type != Evnet_Help) {
        task = taskData;
        if (!task) {
            engine::Log::Error("EventUI.HelpTeamBack: the expedition is missing");
            return;
        }
    }
    int mapid = 2;
    // Send comes before any battle is resolved. The help call then fights with the list returned
    // here, not with the one passed in.
    const std::vector<int> sent = HelpDispatch::Send(helpHeroId, task, mapid);
    Close();

    if (Type == Evnet_Help) {
        // Copied because the callback runs after this method has returned, and a dialog opened
        // meanwhile could draw a new HerpPeopleNum.
        const int people = HerpPeopleNum;
        const BattleOrder order = HelpCall::Resolve(sent, people, mapid);
        BattleUI::Instance().Open(order.heroIds, order.difficulty, order.mapid, order.won,
                                  [this, order, people] {
                                      // The follow-up waits for the end of the playback: it names
                                      // the survivors to show again and the event to open next, so
                                      // this same object puts up the dialog with the result.
                                      const HelpCall::Back back = HelpCall::PlaybackEnded(order, people);
                                      ShowAlive(back.show);
                                      Open(back.nextEvent);
                                  },
                                  0);
        return;
    }
    if (Type == Event_TeamRescue || Type == Event_PH_take) {
        const TeamRescue::Outcome out = TeamRescue::Resolve(Type, task, mapid);
        const BattleOrder& b = out.battle;
        // The callback needs its own copy, since out is gone by the time the playback ends.
        const std::vector<int> texts = out.toastTexts;
        BattleUI::Instance().Open(b.heroIds, b.difficulty, b.mapid, b.won,
                                  [texts] {
                                      // Several texts are joined into a single toast and an empty
                                      // list shows none; the night is told to go on in both cases.
                                      if (!texts.empty()) {
                                          std::string text;
                                          for (int id : texts) text += Language::GetLanguage(id);
                                          Toast(text, engine::Color::green());
                                      }
                                      NightUI::Instance().TaskAttackedBack();
                                  },
                                  0);
        return;
    }
    // Only the final rescue gets this far, as the other three relief types have returned above. A
    // defeat continues the night like any other lost rescue, while a victory leads to the ending.
    const BattleOrder order = FinalRescue::Resolve(task, mapid);
    if (!order.won) {
        BattleUI::Instance().Open(order.heroIds, order.difficulty, order.mapid, false,
                                  [] { NightUI::Instance().TaskAttackedBack(); }, 0);
        return;
    }
    BattleUI::Instance().Open(order.heroIds, order.difficulty, order.mapid, true,
                              [] {
                                  ChangeDayEffectUI::Instance().Open(kEndingFade);
                                  AudioTools::StopMusic();
                                  TimerManager::Instance().Schedule(
                                      kEndingDelay, TimerTickCallback([](Timer* timer) {
                                      // The timer is disposed of first, so the steps below run
                                      // once and the ending cannot open again on a later tick.
                                      TimerManager::Instance().Dispose(timer->onTimerTick);
                                      // The map and night screens are closed here and not when the
                                      // battle ends, so they stay until the delay has passed and
                                      // the ending is about to take their place.
                                      MapUI::Instance().CloseUI();
                                      NightUI::Instance().CloseUI();
                                      AudioTools::PlayMusic("bg_login_soundpkg", 1, true);
                                      // A run the change of day loses still ends with the ending.
                                      FinalRescue::PlaybackEnded();
                                      EndMovieUI::Instance().Open();
                                  }), kEndingGroup, true);
                              },
                              0);
}
