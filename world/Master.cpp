/*
 * Delays calls through coroutines and builds a frame animation player on top of them, next to
 * small helpers for finding children and loading prefabs. PlayAnimation loads the frames and hands
 * them to doPlayAnimation, which packs the settings into one shared Playback. ScheduleStep then
 * waits through WaitAndDo, and FrameStep shows a frame and schedules the next, so an animation is
 * a chain of single waits. The chain ends when a step schedules nothing more, as when the target
 * is gone or a range without looping is done.
 */
#include "world/Master.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UITexture.h"

namespace {
const std::vector<std::string> kPictureExtensions{".png"};

// Tests a node before its children, so among equal names a parent beats its descendants and an
// earlier branch beats a later one.
engine::GameObject* FindDepthFirst(engine::Transform* t, const std::string& name) {
    if (t->gameObject()->name() == name) return t->gameObject();
    for (engine::Transform* child : t->children())
        if (engine::GameObject* found = FindDepthFirst(child, name)) return found;
    return nullptr;
}
}  // namespace

// One running frame animation.
struct Master::Playback {
    // A Ref reads as absent once its object is destroyed, which is how FrameStep notices a target
    // that died between two frames.
    engine::Ref<engine::Object> target;
    bool isSprite = true;
    std::shared_ptr<const Frames> frames;
    int startIndex = 0;
    int endIndex = 0;
    float delay = 0;
    bool isLoop = false;
    std::function<void()> onComplete;
    engine::Ref<engine::Component> host;
};

void Master::RegisterComponent() {
    engine::ComponentRegistry::Instance().Register<Master>("Master");
}

void Master::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    // A second Master destroys its own object and leaves instance alone. Once the first is
    // destroyed the Ref reads as absent, so a later Master can take its place.
    if (instance) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

void Master::OnDestroy() {
    CancelInvoke();
    StopAllCoroutines();
}

engine::GameObject* Master::GetChildByName(engine::GameObject* parent, const std::string& childName) {
    if (parent == nullptr) return nullptr;
    return FindDepthFirst(parent->transform(), childName);
}

void Master::WaitAndDo(float time, std::function<void()> onComplete, engine::Component* host,
                       bool isRunWithoutTimeSale) {
    engine::Component* runner = host != nullptr && host->alive() ? host : instance.get();
    if (runner == nullptr) {
        engine::Log::Error("Master.WaitAndDo: no host and no Master instance; the call is dropped");
        return;
    }
    runner->StartCoroutine(WaitAndDoIE(time, std::move(onComplete), host, isRunWithoutTimeSale));
}

// The arguments are taken by value because the routine outlives the call that started it. The host
// is held as a Ref so that its lifetime can be checked when the routine runs.
engine::Routine Master::WaitAndDoIE(float time, std::function<void()> onComplete,
                                    engine::Ref<engine::Component> host, bool isRunWithoutTimeScale) {
    if (!isRunWithoutTimeScale) {
        co_await engine::WaitForSeconds{time};
    } else {
        // The real-time wait runs as a nested routine on the host, or on the Master instance if
        // the host is gone. With neither, the wait is skipped and onComplete runs at once.
        engine::Component* runner = host ? host.get() : instance.get();
        if (runner != nullptr) {
            engine::RoutineHandle wait = runner->StartCoroutine(WaitForRealSeconds(time));
            co_await wait;
        }
    }
    if (onComplete) onComplete();
}

engine::Routine Master::WaitForRealSeconds(float time) {
    // The exact clock, so that long sessions keep the resolution of a frame.
    const double start = engine::Time::realtimeExact();
    while (engine::Time::realtimeExact() < start + static_cast<double>(time)) co_await engine::NextFrame{};
}

// A picture that fails to load is skipped and later ones move down: if the second of four fails,
// the third becomes frame 1 and the count is 3. Null means the folder could not be listed, while
// an empty set is still a valid result.
std::shared_ptr<const Master::Frames> Master::LoadFrames(const std::string& folder, bool isSprite) {
    auto paths = engine::Resources::ListNumbered(folder, kPictureExtensions);
    if (!paths) return nullptr;
    auto frames = std::make_shared<Frames>();
    for (const auto& path : *paths) {
        if (isSprite) {
            if (auto sprite = engine::Sprite::FromPicture(path)) frames->sprites.push_back(std::move(sprite));
        } else if (auto texture = engine::Resources::Load<engine::Texture2D>(path)) {
            frames->textures.push_back(std::move(texture));
        }
    }
    return frames;
}

void Master::PlayAnimation(engine::Object* target, const std::string& pathToTuxturesAnimation, int startIndex,
                           int endIndex, float delay, bool isLoop, std::function<void()> onComplete,
                           engine::Component* host) {
    // This happens before the target and the folder are checked, so a rejected call has still
    // stopped the host's routines.
    if (host != nullptr) host->StopAllCoroutines();
    const bool isSprite = target != nullptr;
    if (isSprite && dynamic_cast<engine::SpriteRenderer*>(target) == nullptr) {
        engine::Log::Error("Master.PlayAnimation: invalid cast, the target \"" + target->name() +
                           "\" is not a sprite renderer");
        return;
    }
    auto frames = LoadFrames(pathToTuxturesAnimation, isSprite);
    if (!frames) return;
    doPlayAnimation(startIndex, target, isSprite, std::move(frames), startIndex, endIndex, delay, isLoop,
                    std::move(onComplete), host);
}

void Master::doPlayAnimation(int index, engine::Object* target, bool isSprite,
                             std::shared_ptr<const Frames> frames, int startIndex, int endIndex, float delay,
                             bool isLoop, std::function<void()> onComplete, engine::Component* host) {
    auto play = std::make_shared<Playback>();
    play->target = target;
    play->isSprite = isSprite;
    // An empty set replaces null, so FrameStep can ask for the count without a check.
    play->frames = frames ? std::move(frames) : std::make_shared<const Frames>();
    play->startIndex = startIndex;
    play->endIndex = endIndex;
    play->delay = delay;
    play->isLoop = isLoop;
    play->onComplete = std::move(onComplete);
    play->host = host;
    ScheduleStep(index, play);
}

void Master::ScheduleStep(int index, const std::shared_ptr<const Playback>& play) {
    // The closure shares ownership of the Playback, which keeps the settings and frames alive
    // while a step is pending. The last argument selects scaled time, so animations follow the
    // game's time scale.
    WaitAndDo(
        play->delay, [index, play] { FrameStep(index, play); }, play->host.get(), false);
}

void Master::FrameStep(int index, const std::shared_ptr<const Playback>& play) {
    engine::Object* target = play->target.get();
    if (target == nullptr) return;
    const int count = play->frames->count(play->isSprite);
    int i = index;
    const auto finish = [&play] {
        if (play->onComplete) play->onComplete();
    };
    // With start 2, end 4 and ten frames, the steps show 2, 3 and 4. Index 5 then either wraps to
    // 2 within the same step or finishes, so onComplete comes one delay after the last frame
    // appeared. With only four frames loaded, index 4 already ends the round.
    if (play->startIndex != -1) {
        if (i > play->endIndex || i >= count) {
            if (!play->isLoop) return finish();
            i = play->startIndex;
        }
        if (i < play->startIndex || i > play->endIndex) return ScheduleStep(i, play);
    } else {
        // Every frame: the first step is asked for frame -1, which starts at frame 0.
        if (i < 0) i = 0;
        if (i >= count) {
            if (!play->isLoop) return finish();
            i = 0;
        }
    }
    // A loop can still arrive here with a bad index, for example when it wraps to start 5 with
    // three frames loaded, or when the folder gave no frames. Stopping keeps the vector access
    // below in range.
    if (i < 0 || i >= count) {
        engine::Log::Error("Master.PlayAnimation: frame " + std::to_string(i) + " is not among the " +
                           std::to_string(count) + " frames; the animation stops");
        return;
    }
    const auto frame = static_cast<std::size_t>(i);
    if (play->isSprite) {
        if (auto* renderer = dynamic_cast<engine::SpriteRenderer*>(target))
            renderer->SetSprite(play->frames->sprites[frame]);
    } else if (auto* texture = dynamic_cast<engine::UITexture*>(target)) {
        texture->SetMainTexture(play->frames->textures[frame]);
    }
    ScheduleStep(i + 1, play);
}

// The rises compound and rounding happens once at the end: 10 raised twice by 5 per cent goes to
// 10.5, then 11.025, and returns 11.0.
float Master::IncreaseValues(float value, int times, float increasePercent) {
    for (int k = 0; k < times; ++k) value = value + value * increasePercent / 100.0f;
    // The default rounding mode sends halves to the even neighbour.
    return std::nearbyint(value * 10.0f) / 10.0f;
}

engine::GameObject* Master::GetTemplateAtPath(const std::string& path) {
    return engine::Resources::LoadPrefab("Prefabs/" + path);
}

engine::GameObject* Master::GetUnitTemplateByID(const std::string& unitID) {
    return engine::Resources::LoadPrefab("Prefabs/Characters/Units/Unit_" + unitID);
}

engine::GameObject* Master::GetEnemyTemplateByID(const std::string& enemyID) {
    return engine::Resources::LoadPrefab("Prefabs/Characters/Enemies/Enemy_" + enemyID);
}

engine::GameObject* Master::GetSkillTemplateByID(const std::string& skillID) {
    return engine::Resources::LoadPrefab("Prefabs/Skills/Skill_" + skillID);
}
