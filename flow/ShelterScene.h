#pragma once

namespace engine {
class GameObject;
}

// The shelter's scene managers and the game camera as the main step drives them, not built yet.
// GameModule installs what exists (Seam<ShelterScene>); each call without an implementation logs an
// error naming itself.
class ShelterScene {
public:
    virtual ~ShelterScene() = default;

    // HouseManager.Init, HeroManager.Init, HouseManager.CreatHouse, HeroManager.CreateHeros.
    virtual void BuildShelter();
    // HouseManager.Clean and HeroManager.Clear.
    virtual void CleanShelter();
    // HouseManager.Update and HeroManager.Update, every frame out of the loading mode (without an
    // implementation the first call is reported, not every frame's).
    virtual void UpdateShelter();
    // The survivor id (UnitBehaviour.OwnerUID) hit by a ray from the game camera through the screen
    // point against the layer "Life", or -1.
    virtual int PickSurvivor(float x, float y);
    // Adds the camera's pan and zoom controller (CameraMove) to the target.
    virtual void AddCameraMove(engine::GameObject& target);
    // GameCamera: distance, then SetTarget(target, immediate).
    virtual void AimCamera(engine::GameObject& target, float distance, bool immediate);

private:
    bool updateReported_ = false;
};
