/*
 * Runs the weapon changes of an opponent as a countdown in fixed steps. StartNPC selects INIT,
 * which lasts one step: it resets the countdown, pauses the controller and moves on to RUN. RUN
 * does nothing until the controller is resumed, then counts down and calls ChangeWeapon once the
 * count is below zero. Init has to supply the weapon table before that.
 */
#include "actor/controller/NPCController.h"

#include "engine/math/Random.h"

namespace App::Layer::Game::Actor {
namespace {

// Fixed steps between two weapons; the upper end is excluded.
constexpr int kMinChangeInterval = 60;
constexpr int kMaxChangeInterval = 300;

}  // namespace

void NPCController::Init(int weapon_id, const ENEMY_WEAPON& enemyWeapon) {
  InitAI(weapon_id);
  _enemyWeapon = enemyWeapon;
}

void NPCController::ClearData() {
  BaseCharController::ClearData();
  ForgetWeapon();
}

void NPCController::RemoveCurrentWeapon() {
  ForgetWeapon();
  if (AI_Target* ai = AITarget()) ai->ClearWeapon();
}

void NPCController::ForgetWeapon() {
  _changeInterval = 0;
  _isCreatedFirstWeapon = false;
  last_weapon_index = -1;
}

void NPCController::ManagedFixedUpdate() {
  BaseCharController::ManagedFixedUpdate();
  if (state == STATE::INIT) {
    UpdateInit();
  } else if (state == STATE::RUN) {
    UpdateRun();
  }
}

void NPCController::UpdateInit() {
  _changeInterval = 0;
  _isCreatedFirstWeapon = false;
  state = STATE::RUN;
  // Only the controller waits: its body is left as it is.
  b_pause = true;
}

void NPCController::UpdateRun() {
  if (b_pause) return;
  // From 0 the first step that is not paused reaches -1, so the first weapon comes at once. A
  // drawn 60 leads to a change on the 61st step. With automatic change off, the count stands still
  // after the first weapon.
  if (!isNotAutoChangeWeapon || !_isCreatedFirstWeapon) --_changeInterval;
  if (_changeInterval >= 0) return;
  ChangeWeapon();
  _isCreatedFirstWeapon = true;
}

void NPCController::ChangeWeapon() {
  AI_Target* ai = AITarget();
  if (!ai) return;
  const int index = isOverrideWeaponData ? last_weapon_index : ChooseWeaponIndex();
  // Set first, so that a bad shape is reported once and not in every step.
  _changeInterval = Random::Range(kMinChangeInterval, kMaxChangeInterval);
  ai->CreateWeapon(isOverrideWeaponData ? WeaponShape::FromJson(overrideWeaponData) : _enemyWeapon.data_list.at(index));
  // Set last, so a shape that throws leaves the index of the weapon before it.
  last_weapon_index = index;
}

int NPCController::ChooseWeaponIndex() const {
  if (isOverrideWeaponIndex || (isOverrideWeaponIndexFirstOnly && !_isCreatedFirstWeapon)) return OverrideWeaponIndex();
  if (autoChangeWeaponIds.empty()) return Random::Range(0, static_cast<int>(_enemyWeapon.data_list.size()));
  // A weapon listed twice is twice as likely to be drawn.
  return autoChangeWeaponIds[Random::Range(0, static_cast<int>(autoChangeWeaponIds.size()))];
}

}  // namespace App::Layer::Game::Actor
