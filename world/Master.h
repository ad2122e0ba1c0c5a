#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Object;
class Sprite;
class Texture2D;
}  // namespace engine

class EnemyDataController;

// The battle zombies' shared helper: finds named children, delays calls by a routine, plays numbered
// sprite frames from a content folder, and holds the loaded zombie kinds. The first one made wins.
class Master : public engine::MonoBehaviour {
public:
    // The frames of a folder in numeric order: sprites for a sprite renderer, else textures.
    struct Frames {
        std::vector<std::shared_ptr<engine::Sprite>> sprites;
        std::vector<std::shared_ptr<engine::Texture2D>> textures;
        int count(bool isSprite) const {
            return static_cast<int>(isSprite ? sprites.size() : textures.size());
        }
    };

    // The first Master made; a destroyed one reads as absent.
    static inline engine::Ref<Master> instance;
    // The holder of the zombie kinds: the first EnemyDataController made.
    static inline engine::Ref<EnemyDataController> EnemyData;
    static inline bool isGameStart = false;
    static inline bool isLevelComplete = false;
    static inline bool isGameOver = false;
    static inline bool isMenu = false;

    static void RegisterComponent();

    void Awake() override;
    void OnDestroy() override;

    // Depth first from parent itself, inactive objects included.
    static engine::GameObject* GetChildByName(engine::GameObject* parent, const std::string& childName);

    // Runs onComplete after `time` seconds (scaled, or real with isRunWithoutTimeSale) on host, else on
    // the Master instance; with neither it is logged and dropped.
    static void WaitAndDo(float time, std::function<void()> onComplete, engine::Component* host,
                          bool isRunWithoutTimeSale);
    static engine::Routine WaitAndDoIE(float time, std::function<void()> onComplete,
                                       engine::Ref<engine::Component> host, bool isRunWithoutTimeScale);
    // Ends once `time` seconds of unscaled time have passed since its first step.
    static engine::Routine WaitForRealSeconds(float time);

    // Plays the numbered pictures of a folder on a sprite renderer, one per `delay` seconds, from
    // startIndex to endIndex (startIndex -1: every frame). A host has its routines stopped first.
    static void PlayAnimation(engine::Object* target, const std::string& pathToTuxturesAnimation,
                              int startIndex, int endIndex, float delay, bool isLoop,
                              std::function<void()> onComplete, engine::Component* host);
    // Waits `delay` and runs the frame step for frame `index`.
    static void doPlayAnimation(int index, engine::Object* target, bool isSprite,
                                std::shared_ptr<const Frames> frames, int startIndex, int endIndex,
                                float delay, bool isLoop, std::function<void()> onComplete,
                                engine::Component* host);

    // `times` rises of increasePercent per cent, rounded to a tenth (halves to the even tenth).
    static float IncreaseValues(float value, int times, float increasePercent);
    static engine::GameObject* GetTemplateAtPath(const std::string& path);
    static engine::GameObject* GetUnitTemplateByID(const std::string& unitID);
    static engine::GameObject* GetEnemyTemplateByID(const std::string& enemyID);
    static engine::GameObject* GetSkillTemplateByID(const std::string& skillID);

    // Loads the pictures of a folder ordered by their numeric names; nullptr (logged) when unusable.
    static std::shared_ptr<const Frames> LoadFrames(const std::string& folder, bool isSprite);

private:
    struct Playback;
    static void FrameStep(int index, const std::shared_ptr<const Playback>& play);
    static void ScheduleStep(int index, const std::shared_ptr<const Playback>& play);
};
