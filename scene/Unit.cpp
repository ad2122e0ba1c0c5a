/*
 * Takes an actor from loading through building and walking to release. A load stores its callback,
 * requests each listed name and calls back once the arrivals reach the list's size. A derived
 * class can then build root and model, after which UpdateUnitState moves the actor while its state
 * is Move. Resource arrivals and the delayed callback first check a lifetime token and the
 * released flag, since either may come after the actor is gone.
 */
#include "scene/Unit.h"

#include <cmath>

#include "core/ResourceManager.h"
#include "core/TimerManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "scene/LookAtCamera.h"
#include "scene/UnitBehaviour.h"

const std::string Unit::UNIT_COMMON_BASE = "modelbase_modelpkg";
const std::string Unit::UNIT_POINT = "point_modelpkg";
const std::string Unit::UNIT_HEAD_TEXT = "Text";
const std::string Unit::UNIT_HEAD_BLOODBAR = "BloodBar";
const std::string Unit::UNIT_HEAD_TITLE = "Title";
const std::string Unit::UNIT_HEAD_NAME = "Name";

Unit::Unit(int _UID, EUnitType _eType) : m_iUniqueID(_UID), m_eUnitType(_eType) {
    m_vMovePath = std::make_shared<std::vector<engine::Vector3>>();
    // Horizontal offsets for three text positions: centre, 0.6 to the left and 0.6 to the right.
    mHeadTextBias = {engine::Vector2{0, 0}, engine::Vector2{-0.6f, 0}, engine::Vector2{0.6f, 0}};
}

// Destroying the actor drops the only lasting owner of aliveToken_, which expires the weak copies
// held by pending callbacks.
Unit::~Unit() = default;

std::function<void()> Unit::WhileAlive(std::function<void()> call) {
    std::weak_ptr<int> token = aliveToken_;
    return [this, token, call = std::move(call)]() {
        // The token is tested first because isReleaseResource is read through this, which is
        // invalid once the actor is destroyed.
        if (token.expired() || isReleaseResource) return;
        call();
    };
}

// With an empty list nothing is requested, so finished never runs and the load's callback is not
// called.
void Unit::RequestAll(const std::vector<std::string>& names, void (Unit::*finished)(int)) {
    for (const auto& name : names) {
        std::weak_ptr<int> token = aliveToken_;
        ResourceManager::Instance().CreateResource(name, [this, token, finished](int resid, const std::any&) {
            if (!token.expired() && !isReleaseResource) (this->*finished)(resid);
        });
    }
}

void Unit::setLifeState(ELifeState p_state) {
    // The previous state is kept on each call, so setting the same state twice makes both fields
    // equal.
    m_eunitStateLast = m_eUnitState;
    m_eUnitState = p_state;
}

void Unit::Instance() {
    isInstanceOk = true;
}

void Unit::SetPosition(engine::Vector3 p) {
    // Without a root the position is dropped; it is not saved in tempPosition, which Position
    // returns in that case.
    if (auto* t = rootTransform.get()) t->SetLocalPosition(p);
}

engine::Vector3 Unit::Position() const {
    if (auto* t = rootTransform.get()) return t->localPosition();
    return tempPosition;
}

void Unit::SetRotation(engine::Vector3 euler) {
    if (auto* t = rootTransform.get()) t->SetLocalEulerAngles(euler);
}

engine::Vector3 Unit::Rotation() const {
    if (auto* t = rootTransform.get()) return t->localEulerAngles();
    return engine::Vector3{0, 0, 0};
}

void Unit::SetScale(engine::Vector3 s) {
    if (auto* t = rootTransform.get()) t->SetLocalScale(s);
}

engine::Vector3 Unit::Scale() const {
    if (auto* t = rootTransform.get()) return t->localScale();
    return engine::Vector3{0, 0, 0};
}

// An existing mark is reused, so setting the same node again does not add a second one. The UID
// written here is what SurvivorPicker::Pick returns.
void Unit::SetModelTrans(engine::Transform* t) {
    modelTransform = t;
    if (t == nullptr) return;
    auto* mark = t->gameObject()->GetComponent<UnitBehaviour>();
    if (mark == nullptr) mark = t->gameObject()->AddComponent<UnitBehaviour>();
    mark->OwnerUID = m_iUniqueID;
}

void Unit::UpdateUnitState(float /*fCurrtime*/) {
    if (modelTransform && m_eUnitState == ELifeState::Move) UpdateMoveState(engine::Time::deltaTime());
}

// Advances one frame towards the first point of the path and removes that point when it is
// reached. The walk ends on the frame after the last removal, when the path is found empty. The
// parameter is unused; the step comes from the engine's frame time.
void Unit::UpdateMoveState(float /*fCurrtime*/) {
    auto& path = *m_vMovePath;
    if (path.empty()) {
        setLifeState(ELifeState::Idle);
        StopMove();
        return;
    }
    engine::Vector3 target = path.front();
    engine::Vector3 pos = Position();
    // Facing follows x alone; a purely vertical move keeps the current side.
    float dx = pos.x - target.x;
    if (dx > 0) {
        SetLeft();
    } else if (dx < 0) {
        SetRight();
    }
    float step = MoveSpeed * engine::Time::deltaTime();
    engine::Vector3 delta = target - pos;
    float dist = delta.magnitude();
    // Moves by step along the line to the target without passing it. With MoveSpeed 1 and a frame
    // of 0.02 s, step is 0.02; at distance 5 the actor covers 0.02 / 5 = 0.004 of delta. The dist
    // == 0 test also prevents a division by zero.
    engine::Vector3 next = (dist <= step || dist == 0) ? target : pos + delta * (step / dist);
    SetPosition(next);
    float ax = next.x - target.x;
    float az = next.z - target.z;
    // Arrival ignores y and allows 0.2 in the x-z plane, so inner points are cut slightly short,
    // while the last one is hit exactly by the snap below.
    if (std::sqrt(ax * ax + az * az) < 0.2f) {
        if (path.size() <= 1) SetPosition(target);
        path.erase(path.begin());
    }
}

void Unit::StartMove(PathList pathlist, std::function<void()> moveBack) {
    if (!pathlist || pathlist->empty()) return;
    // The old walk is stopped before its callback is overwritten, so that its own callback runs
    // and not the new one.
    if (m_eUnitState == ELifeState::Move) StopMove();
    // The list is shared, not copied: points are erased from the caller's vector as the actor
    // walks.
    m_vMovePath = std::move(pathlist);
    m_movebackAction = std::move(moveBack);
    setLifeState(ELifeState::Move);
}

void Unit::StopMove() {
    setLifeState(ELifeState::Idle);
    if (m_movebackAction) m_movebackAction();
}

// Heroes face right at scale x = 1 and other units face left, so the mirror sign depends on the
// type. The whole scale is replaced, which discards an earlier SetScale.
void Unit::SetLeft() {
    bool hero = m_eUnitType == EUnitType::Hero;
    rootTransform->SetLocalScale(hero ? engine::Vector3{-1, 1, 1} : engine::Vector3{1, 1, 1});
}

void Unit::SetRight() {
    bool hero = m_eUnitType == EUnitType::Hero;
    rootTransform->SetLocalScale(hero ? engine::Vector3{1, 1, 1} : engine::Vector3{-1, 1, 1});
}

void Unit::FaceToUnit(const Unit& unit) {
    // Equal x counts as left.
    if (rootTransform->localPosition().x < unit.Position().x) {
        SetRight();
    } else {
        SetLeft();
    }
}

void Unit::ReleaseResource(bool /*bReleaseBaseResource*/) {
    setLifeState(ELifeState::None);
    // From here on, resource arrivals and WhileAlive calls that are still pending do nothing.
    isReleaseResource = true;
    if (auto* root = rootTransform.get()) {
        engine::Destroy(root->gameObject());
        rootTransform.reset();
    }
    m_szInstanceResList.clear();
    m_BindPoint.clear();
    ReleaseAni();
    for (const auto& name : otherResourceList) ResourceManager::Instance().ReleaseResource(name);
    otherResourceList.clear();
}

void Unit::LoadBaseResources(ResourceLoadFinish callback, std::shared_ptr<void> param) {
    // Counter and callback are set before the requests, because each arrival uses them.
    m_iLoadBaseCount = 0;
    m_LoadBaseCallback = std::move(callback);
    m_LoadBaseCallbackParam = std::move(param);
    RequestAll(m_szBaseResList, &Unit::LoadBaseResourceCallBack);
}

void Unit::LoadBaseResourceCallBack(int /*resid*/) {
    ++m_iLoadBaseCount;
    // With three names, the first two arrivals return here and the third runs the callback.
    if (m_iLoadBaseCount < static_cast<int>(m_szBaseResList.size())) return;
    if (m_LoadBaseCallback) m_LoadBaseCallback(m_LoadBaseCallbackParam);
}

void Unit::LoadInstanceResrouces(ResourceLoadFinish callback, std::shared_ptr<void> param) {
    m_iLoadInstanceCount = 0;
    m_LoadInstanceCallback = std::move(callback);
    m_LoadInstanceCallbackParam = std::move(param);
    RequestAll(m_szInstanceResList, &Unit::LoadInstanceResourceCallBack);
}

void Unit::LoadInstanceResourceCallBack(int /*resid*/) {
    ++m_iLoadInstanceCount;
    if (m_iLoadInstanceCount < static_cast<int>(m_szInstanceResList.size())) return;
    if (!m_LoadInstanceCallback) return;
    if (MonsterIndex > 0) {
        // Spreads the callbacks of several actors over time: index 1 waits 0.15 s, index 4 waits
        // 0.6 s. WhileAlive cancels the call if the actor is released in the meantime.
        TimerManager::Instance().ScheduleOnce(static_cast<float>(MonsterIndex) * 0.15f, WhileAlive([this]() {
                                                  auto call = std::move(m_LoadInstanceCallback);
                                                  m_LoadInstanceCallback = nullptr;
                                                  if (call) call(m_LoadInstanceCallbackParam);
                                              }));
        return;
    }
    // The callback is moved out and cleared before it runs, so it fires once per load and may
    // itself start a new load without its new callback being wiped.
    auto call = std::move(m_LoadInstanceCallback);
    m_LoadInstanceCallback = nullptr;
    call(m_LoadInstanceCallbackParam);
}

void Unit::ReleaseAni() {
    if (auto* obj = animObj.get()) engine::Destroy(obj);
    animObj.reset();
}

void Unit::LoadAniObject(const std::string& name) {
    aniName = name;
    auto asset = ResourceManager::Instance().GetResource(name);
    if (asset && asset->Template() != nullptr) {
        animObj = engine::Instantiate(*asset->Template());
    } else {
        engine::Log::Error(" ResourceManager.Instance.GetResource  null " + name);
    }
}

// Searches depth first, so a match deep under an earlier child wins over a later sibling. An
// inactive child is skipped with its whole subtree. A node named like the start is not returned,
// but its children are still searched.
engine::Transform* Unit::findChildTransform(engine::Transform* check, const std::string& name) {
    if (check == nullptr) return nullptr;
    const std::string& skip = check->gameObject()->name();
    std::function<engine::Transform*(engine::Transform*)> visit =
        [&](engine::Transform* node) -> engine::Transform* {
        for (engine::Transform* child : node->children()) {
            if (!child->gameObject()->activeInHierarchy()) continue;
            const std::string& n = child->gameObject()->name();
            if (n != skip && n == name) return child;
            if (auto* found = visit(child)) return found;
        }
        return nullptr;
    };
    return visit(check);
}

engine::Transform* Unit::getBindPoint(const std::string& bindName) const {
    auto it = m_BindPoint.find(bindName);
    return it == m_BindPoint.end() ? nullptr : it->second.get();
}

// Both resources must have been delivered, so this belongs after LoadInstanceResrouces has called
// back. They are checked before anything is instantiated, so a missing one leaves no half-built
// actor.
bool Unit::BuildFromCommonBase(const std::string& model) {
    auto base = ResourceManager::Instance().GetResource(UNIT_COMMON_BASE);
    auto body = ResourceManager::Instance().GetResource(model);
    if (!base || !body || base->Template() == nullptr || body->Template() == nullptr) {
        engine::Log::Error("Instance monstre failed! Asset is null!");
        return false;
    }
    engine::GameObject* root = engine::Instantiate(*base->Template());
    if (root == nullptr) {
        engine::Log::Error("Instance monstre failed! HeroObj is null!");
        return false;
    }
    SetRootTrans(root->transform());
    root->transform()->SetLocalEulerAngles({0, 0, 0});
    root->transform()->SetLocalScale({1, 1, 1});
    engine::GameObject* shape = engine::Instantiate(*body->Template(), root->transform());
    // Marks the model object with this actor's UID and sets modelTransform, without which
    // UpdateUnitState does not walk.
    SetModelTrans(shape->transform());
    shape->transform()->SetLocalPosition({0, 0, 0});
    shape->transform()->SetLocalScale({1, 1, 1});
    // The model always turns with the game camera.
    shape->AddComponent<LookAtCamera>();
    // The qualified name is needed: Instance is virtual, and the overrides in Monster and Npc call
    // this method, so a plain call would recurse.
    Unit::Instance();
    return true;
}
