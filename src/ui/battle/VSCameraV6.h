#pragma once

#include "engine/tween/Tween.h"
#include "foundation/scene/ObjectItem.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI {

class IVsCameraPause {
 public:
  virtual bool b_Pause() const = 0;
  virtual void Set_b_Pause(bool pause) = 0;
  virtual Node& transform() const = 0;

 protected:
  ~IVsCameraPause() = default;
};

// The battle's camera. It hangs at its authored pose below a pivot that stands on the player and turns to face an
// opponent, and follows by itself after each frame's updates. Targets may be destroyed at any time.
class VSCameraV6 : public Component, public IVsCameraPause {
 public:
  enum class eType {
    Normal,         // closes `rotation_lerp` of the remaining turn in each update
    LockRotation,   // never turns
    EqualRotation,  // turns at a constant rate
  };

  // One follow step; `noLerp` snaps to the goal. Without two different targets the rig goes back to rest.
  void UpdateCamera(bool noLerp);
  eType Type() const { return _type; }
  void SetType(eType type) { _type = type; }
  // Puts the pivot on the first target and stops the shake.
  void ResetCameraPosition();
  void ResetCameraRotation();
  // Shows only while the camera follows.
  void StartShake();
  Camera& CameraInstance() const;

  bool b_Pause() const override { return b_pause; }
  void Set_b_Pause(bool pause) override { b_pause = pause; }
  Node& transform() const override { return GetNode(); }

  Ref<Node> target_1;    // the pivot stands on it
  Ref<Node> target_2;    // the pivot faces it
  Ref<Node> center_pos;  // the pivot, an ancestor of this node
  float rotation_lerp = 0.01f;
  float position_lerp = 1;
  bool b_pause = false;

  auto Authored() { return std::tie(target_1, target_2, center_pos, rotation_lerp, position_lerp, b_pause, _type); }

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  void ReadDefaults();
  Quat NextPivotRotation(bool noLerp) const;
  void StopShake();

  ObjectItem<Camera> _cameraInstance;
  eType _type = eType::Normal;
  Vec3 default_local_pos{0};
  Quat default_local_rot;
  bool isInitedDefaultTrans = false;
  Tween _shake;
  Vec3 _shakeOffset{0};
};

}  // namespace App::Layer::Game::UI
