/*
 * Runs a scripted battle from a result known at the start. Open stores the parameters, Awake reads
 * them to place survivors and zombies, and Update then drives events from the zombies' local x. In
 * battleState 1 they cross the fire line, fall at their own DeadX or attack; the end of the fight
 * sets 2, which waits out resultShowTime, and EffectClose sets 10, fades and tears down. Delayed
 * calls compare playback_ with the number they captured, so a newer Awake silences them.
 */
#include "screens/BattleUI.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/TimerManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/NoiseEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "scene/BattleHero.h"
#include "scene/EnemyController.h"
#include "tables/Language.h"
#include "ui/PanelManager.h"
#include "ui/UIBehaviourBase.h"
#include "world/GameData.h"
#include "world/HeroData.h"

namespace {

constexpr int kSkipText = 192;
// Both lines are local x under the enemy parent. Zombies start between -1 and -249 and are tested
// for falling below a line, so fire opens at -360 well before attacks begin at -640.
constexpr float kAttackX = -640;
constexpr float kFireX = -360;
// Survivors' places at least this many pixels apart across, drawn at most this many times.
constexpr float kHeroApart = 80;
constexpr int kHeroDraws = 6;

// An integer from min to max, both included.
int Between(int min, int max) { return engine::Random::Range(min, max + 1); }

}  // namespace

void BattleUI::Open(const std::vector<int>& _heorIDList, float _difficulty, int _mapid, bool _bWin,
                    std::function<void()> _backAction, int addMonsterNum) {
    // All parameters are stored before the panel is created, because Awake reads them from these
    // fields. Without a panel manager the request is only logged, and the return action is not run
    // here.
    heroIDList = _heorIDList;
    difficulty = _difficulty;
    mapid = _mapid;
    bWin = _bWin;
    backAction = std::move(_backAction);
    AddMonsterNum = addMonsterNum;
    if (PanelManager* manager = PanelManager::Instance()) {
        manager->CreatePanel(EUILogicType::BattleUI);
    } else {
        engine::Log::Error("BattleUI::Open: no panel manager");
    }
}

void BattleUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    ++playback_;
    engine::Transform* root = transform.get();
    if (engine::Transform* t = root->Find(kTextureLeft)) t->SetLocalPosition({-600, 0, 0});
    if (engine::Transform* t = root->Find(kTextureRight)) t->SetLocalPosition({600, 0, 0});
    if (engine::Transform* t = root->Find(kMap)) {
        if (auto* sprite = t->GetComponent<engine::UISprite>()) sprite->spriteName = std::to_string(mapid);
    }
    if (engine::Transform* t = root->Find(kForeground)) {
        if (auto* sprite = t->GetComponent<engine::UISprite>()) sprite->spriteName = std::to_string(mapid + 10);
    }
    const int n = std::min(static_cast<int>(heroIDList.size()), kMaxHeroes);
    // The divisor is at least five, so a small team keeps modest steps: three ids give 0.2 across
    // and -0.64 down, nine give about 0.11 and -0.36. GetHeroPos reads these offsets, so they must
    // be set before the avatars are built.
    const float x = static_cast<float>(std::max(n, 5));
    heroOffsetz = -10;
    heroOffsety = -3.2f / x;
    heroOffsetx = 1 / x;
    BuildHeroes();
    BuildEnemies();
    battleState = 1;
    AttackIndex = 0;
    engine::GameObject* next = root->Find(kNext) ? root->Find(kNext)->gameObject() : nullptr;
    if (next != nullptr) next->SetActive(false);
    uibase->AddClick(next, [this](engine::GameObject* go) { EffectClose(go); });
    resultShowTime = 1;
    const int serial = playback_;
    TimerManager::Instance().ScheduleOnce(2.0f, [this, serial] {
        if (serial == playback_ && battleState != 10) Show(kNext, true);
    });
    SetNoise(true, 1);
    TimerManager::Instance().ScheduleOnce(0.6f, [this, serial] {
        if (serial == playback_ && battleState != 10) SetNoise(false, 1);
    });
    uibase->UpdateAction = [this] { Update(); };
    if (engine::Transform* t = root->Find(kNextLabel)) {
        if (auto* label = t->GetComponent<engine::UILabel>()) label->SetText(Language::GetLanguage(kSkipText));
    }
}

void BattleUI::Destroy() {
    UILogicBase::Destroy();
    EnemyList.clear();
    BattleHeroList.clear();
}

std::vector<std::shared_ptr<HeroData>> BattleUI::LineUp(const std::vector<int>& ids) {
    std::vector<std::shared_ptr<HeroData>> known;
    for (int id : ids) {
        if (auto hero = GameData::Instance().GetHeroDataByID(id)) {
            known.push_back(std::move(hero));
        } else {
            engine::Log::Error("BattleUI: no survivor with id " + std::to_string(id));
        }
    }
    std::vector<std::shared_ptr<HeroData>> line;
    for (const auto& hero : known) {
        if (hero->GetAttackType() > 0) line.push_back(hero);
    }
    // Type 0 survivors only fill places the armed leave free. With five armed and six unarmed,
    // four unarmed go in and the line stops at nine; each is inserted at the front, so the fourth
    // ends up in place 0. Ten or more armed are cut to the first nine.
    if (line.size() <= 8 && line.size() < known.size()) {
        for (const auto& hero : known) {
            if (hero->GetAttackType() == 0 && line.size() <= 8) line.insert(line.begin(), hero);
        }
    }
    if (line.size() > static_cast<size_t>(kMaxHeroes)) line.resize(kMaxHeroes);
    return line;
}

void BattleUI::BuildHeroes() {
    BattleHeroList.clear();
    placedX_.clear();
    const auto line = LineUp(heroIDList);
    for (size_t k = 0; k < line.size(); ++k) {
        auto hero = std::make_shared<BattleHero>(line[k], static_cast<int>(k));
        BattleHeroList.push_back(hero);
        // The callback holds the avatar weakly: if the list has been cleared by the time it runs,
        // the lock fails and nothing is instantiated.
        std::weak_ptr<BattleHero> weak = hero;
        hero->LoadInstanceResrouces(
            [weak](const std::shared_ptr<void>&) {
                if (auto h = weak.lock()) h->Instance();
            },
            nullptr);
    }
}

float BattleUI::DrawFallLine(float difficulty) {
    float c = static_cast<float>(Between(460, 579));
    // A higher difficulty shortens the distance, and results outside 415 to 580 are drawn again.
    // At 1.1 a draw of 500 becomes 450 and stays; at 1.5 it becomes 250 and is replaced by 415 to
    // 469; at 0.5 it becomes 750 and is replaced by 500 to 579.
    if (difficulty != 1) {
        c = (2 - difficulty) * c;
        if (c < 415) {
            c = static_cast<float>(Between(415, 469));
        } else if (c > 580) {
            c = static_cast<float>(Between(500, 579));
        }
    }
    return c;
}

void BattleUI::BuildEnemies() {
    EnemyList.clear();
    engine::Transform* root = transform.get();
    engine::Transform* parent = root->Find(kEnemyParent);
    engine::Transform* itemT = root->Find(kEnemyItem);
    engine::GameObject* item = itemT != nullptr ? itemT->gameObject() : nullptr;
    if (parent == nullptr || item == nullptr) {
        engine::Log::Error("BattleUI: the panel has no zombie template");
        bShoot = false;
        return;
    }
    int count = Between(10, 17);
    int marked = 0;
    auto none = [&] {
        item->SetActive(false);
        bShoot = false;
    };
    if (bWin) {
        count += AddMonsterNum;
        // AddMonsterNum may be negative: 12 drawn with -15 added leaves no zombies, so only the
        // template is hidden.
        if (count <= 0) return none();
    } else {
        const int m = Between(3, 5);
        // A loss below 0.5 is an overrun: exactly 30 zombies, none marked to fall, and
        // AddMonsterNum is ignored.
        if (difficulty < 0.5f) {
            count = 30;
            marked = 0;
        } else {
            marked = heroIDList.empty() ? 0 : m;
            count += AddMonsterNum;
            if (count <= 0) return none();
        }
    }
    std::vector<std::pair<int, int>> pairs;
    auto crowded = [&pairs](int a, int b) {
        for (const auto& [pa, pb] : pairs) {
            const double da = a - pa;
            const double db = b - pb;
            if (std::sqrt(da * da + db * db) < 50) return true;
        }
        return false;
    };
    int markedSoFar = 0;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = engine::Instantiate(*item, parent, false);
        copy->transform()->SetLocalScale({1, 1, 1});
        auto* enemy = copy->GetComponent<EnemyController>();
        if (enemy == nullptr) {
            engine::Log::Error("BattleUI: the zombie template has no EnemyController");
            engine::Destroy(copy);
            continue;
        }
        EnemyList.emplace_back(enemy);
        int a = Between(1, 249);
        int b = Between(1, 199);
        // A place within 50 units of an earlier one is drawn again at most twice. The third draw
        // is kept untested, which bounds the work even when the area is full.
        if (crowded(a, b)) {
            a = Between(1, 249);
            b = Between(1, 199);
            if (crowded(a, b)) {
                a = Between(1, 249);
                b = Between(1, 199);
            }
        }
        pairs.emplace_back(a, b);
        // Negated because zombies walk towards smaller x. The distance lies between 415 and 580,
        // so each fall line is past the fire line and short of the attack line.
        enemy->DeadX = -DrawFallLine(difficulty);
        copy->transform()->SetLocalPosition({static_cast<float>(-a), static_cast<float>(-b), 0});
        int kind = Between(0, 7);
        // A larger a means a start further along the way. Those past 130 get kind 0, and in a loss
        // the first ones past 150 are marked to fall; if too few start there, fewer than marked
        // fall.
        if (a > 130) {
            kind = 0;
            if (a > 150 && !bWin && markedSoFar < marked) {
                enemy->BDieUnit = true;
                ++markedSoFar;
            }
        }
        enemy->ID = kind;
        for (const char* child : {"Sprite", "Explosion"}) {
            if (engine::Transform* t = copy->transform()->Find(child)) {
                // A larger b places the zombie lower, so it is drawn over those above it: b = 60
                // gives y -60 and order 120.
                if (auto* r = t->GetComponent<engine::SpriteRenderer>()) r->sortingOrder = 2 * b;
            }
        }
    }
    item->SetActive(false);
    bShoot = false;
}

engine::Transform* BattleUI::GetHeroParent() {
    return transform ? transform->Find(kHeroParent) : nullptr;
}

engine::Vector3 BattleUI::GetHeroPos(int uid) {
    const float k = static_cast<float>(uid);
    // A place on top of an earlier survivor's is drawn again, as the zombies' are, so that a team
    // reads as so many figures; the last draw is kept.
    engine::Transform* parent = GetHeroParent();
    // Converts the pixel gap into the parent's units: a scale of 160 gives 0.5. Without a parent
    // or scale the gap is 0, and the first draw is accepted.
    const float across = parent != nullptr && parent->localScale().x != 0
                             ? kHeroApart / std::abs(parent->localScale().x)
                             : 0.0f;
    float x = 0;
    for (int draw = 0; draw < kHeroDraws; ++draw) {
        x = engine::Random::Range(-0.5f, 0.5f) + heroOffsetx * k;
        const bool onAnother = std::any_of(placedX_.begin(), placedX_.end(),
                                           [&](float other) { return std::abs(other - x) < across; });
        if (!onAnother) break;
    }
    placedX_.push_back(x);
    return {x, heroOffsety * k, heroOffsetz * k};
}

void BattleUI::Update() {
    if (battleState == 2) {
        resultShowTime -= engine::Time::deltaTime();
        if (resultShowTime <= 0) {
            battleState = 3;
            EffectClose(nullptr);
        }
    } else if (battleState == 1) {
        for (auto& enemy : EnemyList) {
            // Called on every frame that a zombie is past the line, not just on the crossing.
            if (enemy && enemy->transform()->localPosition().x < kAttackX) enemy->Attack();
        }
        if (!bShoot) {
            for (auto& enemy : EnemyList) {
                if (enemy && enemy->transform()->localPosition().x < kFireX) {
                    bShoot = true;
                    for (auto& hero : BattleHeroList) hero->Shoot();
                    break;
                }
            }
        }
        if (bWin) {
            bool standing = false;
            for (auto& enemy : EnemyList) {
                if (!enemy || enemy->action.Dead) continue;
                standing = true;
                if (enemy->transform()->localPosition().x < enemy->DeadX) enemy->Dead();
            }
            // Also true when no zombies were built, so such a win ends on the first update.
            if (!standing) {
                battleState = 2;
                resultShowTime = 1;
                for (auto& hero : BattleHeroList) hero->PlayWinAni();
            }
        } else {
            for (auto& enemy : EnemyList) {
                if (enemy && enemy->BDieUnit && !enemy->action.Dead &&
                    enemy->transform()->localPosition().x < enemy->DeadX) {
                    enemy->Dead();
                }
            }
            // A loss ends at the eleventh count from AddAttackIndex, however many zombies are
            // still standing.
            if (AttackIndex > 10) {
                battleState = 2;
                Show(kForeground, false);
                for (auto& hero : BattleHeroList) hero->Escape();
                for (auto& enemy : EnemyList) {
                    if (enemy) enemy->Walk();
                }
                resultShowTime = 1;
            }
        }
    }
    StepHeroes();
}

void BattleUI::StepHeroes() {
    const float dt = engine::Time::deltaTime();
    for (auto& hero : BattleHeroList) {
        hero->UpdateUnitState(dt);
        hero->UpdateShots(dt);
    }
}

void BattleUI::EffectClose(engine::GameObject* /*obj*/) {
    // The button and the result countdown both lead here; state 10 lets only the first one start
    // the fade and the teardown.
    if (battleState == 10) return;
    battleState = 10;
    bShoot = false;
    Show(kNext, false);
    SetNoise(true, 1);
    if (gameObject) {
        if (auto* fade = gameObject->GetComponent<engine::TweenAlpha>()) {
            fade->from = 1;
            fade->to = 0;
            fade->delay = 0.1f;
            fade->duration = 0.5f;
            fade->ResetToBeginning();
            fade->PlayForward();
        } else {
            engine::Log::Error("BattleUI::EffectClose: the panel has no alpha tween");
        }
    }
    const int serial = playback_;
    TimerManager::Instance().ScheduleOnce(0.5f, [this, serial] {
        if (serial != playback_) return;
        EnemyList.clear();
        BattleHeroList.clear();
        CloseUI();
        // Moved out and cleared before the call, so an action that opens another battle can store
        // its own backAction without it being wiped here.
        auto back = std::move(backAction);
        backAction = nullptr;
        if (back) back();
    });
}

void BattleUI::AddAttackIndex() { ++AttackIndex; }

void BattleUI::SetNoise(bool opening, float fade) {
    engine::Transform* camera = transform ? transform->Find(kCamera) : nullptr;
    auto* noise = camera != nullptr ? camera->GetComponent<engine::NoiseEffect>() : nullptr;
    if (noise == nullptr) return;
    noise->firstSwitch = opening;
    noise->secondSwitch = !opening;
    noise->fade = fade;
}

void BattleUI::Show(const char* path, bool shown) {
    // The panel itself is tested too, since timers call this long after Awake.
    if (engine::Transform* t = transform ? transform->Find(path) : nullptr) t->gameObject()->SetActive(shown);
}
