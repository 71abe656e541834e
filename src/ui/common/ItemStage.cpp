/*
 * Keeps one character and one sample weapon on a stage and switches between them with
 * _isWeaponMode. Init builds the weapon, while ReCreateActor and ReCreateWeapon change the skins
 * by catalogue key and put the result on the stage's own layer. The mode is remembered, so it also
 * applies to a character created later.
 */
#include "ui/common/ItemStage.h"

#include "actor/controller/PCController.h"
#include "actor/factory/ActorFactory.h"
#include "actor/weapon/PCWeapon.h"
#include "actor/weapon/PCWeaponAvatarUtil.h"
#include "data/GlobalModel.h"
#include "foundation/util/SetLayerUtil.h"

namespace App::Layer::Game {
namespace {

constexpr int kNoOwner = -1;
constexpr float kFacingViewerDegrees = 180;

// A straight stroke, as a finger once drew it.
Actor::WeaponShape SampleShape() {
  constexpr float kZ = 0.004912138f;
  Actor::WeaponShape shape;
  for (float x : {0.2383993f, 0.2069620f, 0.1545666f, 0.1074107f, 0.0602548f, 0.0288175f, -0.0026197f, -0.0340570f,
                  -0.0864525f, -0.1178898f, -0.1493270f, -0.2017225f, -0.2331598f, -0.2645971f}) {
    shape.pos_list.insert(shape.pos_list.end(), {x, kZ});
  }
  return shape;
}

// `find` selects the catalogue's lookup, so the same code serves character and weapon skins. The
// result is null when the default key is missing too, and callers have to check for that.
template <class Row>
const Row* RowOrDefault(const Row* (Data::AvatarListModel::*find)(std::string_view) const, std::string_view key,
                        std::string_view defaultKey) {
  const Data::AvatarListModel& catalogue = GlobalModel::AvatarListModel();
  if (const Row* row = (catalogue.*find)(key)) return row;
  Log::Error("The catalogue has no skin \"{}\"; showing the default one.", key);
  return (catalogue.*find)(defaultKey);
}

}  // namespace

void ItemStage::Init() {
  _isWeaponMode = false;
  Actor::PCWeapon& weapon = _objPcWeapon.Require(this);
  weapon.InitWeapon(kNoOwner);
  weapon.Create(SampleShape());
}

void ItemStage::ReCreateActor(std::string_view avatarKey) {
  Actor::ActorParam param;
  // Without a row, avatar_name keeps the value that ActorParam starts with, and the character is
  // created all the same.
  if (const auto* row =
          RowOrDefault(&Data::AvatarListModel::GetAvatar, avatarKey, GlobalModel::Settings().defaultAvatar)) {
    param.avatar_name = row->avatar;
  }
  Actor::ActorFactory& factory = _objActorFactory.Require(this);
  _character = factory.ReCreate(param).pc;
  Node& node = _character->TransformForPosition();
  node.SetPosition(factory.GetNode().Position()).SetRotation(Euler(0, kFacingViewerDegrees, 0));
  _character->Init();
  _character->OnPause();
  // Needed for each new character, since the layer given to the previous one does not carry over.
  Util::SetLayerUtil::SetLayerRecursively(node, GetNode().Layer());
  // A character created while the weapon is on show stays hidden until the mode changes back.
  node.SetActive(!_isWeaponMode);
}

void ItemStage::ReCreateWeapon(std::string_view avatarKey) {
  const auto* row =
      RowOrDefault(&Data::AvatarListModel::GetWeaponAvatar, avatarKey, GlobalModel::Settings().defaultWeaponAvatar);
  // With not even a default row, the weapon keeps the parts it has.
  if (!row) return;
  Actor::PCWeaponAvatarUtil::ChangeAvatar(WeaponNode(), row->start, row->src, row->end,
                                          _objWeaponResource.Require(this));
  // Comes after the change of parts, so that the new ones get the layer as well.
  Util::SetLayerUtil::SetLayerRecursively(WeaponNode(), GetNode().Layer());
}

Actor::PCController* ItemStage::Character() const { return _character; }

Node& ItemStage::WeaponNode() const { return _objPcWeapon.Require(this).GetNode(); }

void ItemStage::SetWeaponMode(bool isWeaponMode) {
  _isWeaponMode = isWeaponMode;
  // The mode may be set before there is a character; ReCreateActor then applies the stored flag.
  if (_character) _character->GetNode().SetActive(!isWeaponMode);
  WeaponNode().SetActive(isWeaponMode);
}

}  // namespace App::Layer::Game
