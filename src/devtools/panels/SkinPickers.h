#pragma once

#include <array>

#include "engine/ui/Button.h"
#include "foundation/scene/ObjectItem.h"
#include "foundation/update/ManagedUpdater.h"
#include "layer/world/ILogicWorldAccess.h"

// Lists from which a developer dresses the player in any model that the world has, owned or not.
namespace App::DevTools {

using IDebug_WorldAccess = Layer::Game::ILogicWorldAccess;
// The start cap, the piece and the end cap.
using WeaponNames = std::array<std::string, 3>;

namespace DebugConfig {
inline constexpr ColorBlock SelectedColorBlock{.normal = Color::Bytes(0, 255, 177),
                                               .pressed = Color::Bytes(0, 191, 127),
                                               .disabled = Color::Bytes(0, 193, 87, 128)};
}

// One column of buttons, of which the selected one is highlighted.
class SkinColumn {
 public:
  // Replaces the buttons with copies of `model`. A click selects its key and then runs `onClick`.
  void CreateAllBtn(Node& parent, const Node& model, const std::vector<std::string>& keys, const Action& onClick);
  void Select(std::string key);
  const std::string& SelectedKey() const { return _selectedKey; }

 private:
  struct AvatarSelectBtnData {
    std::string key;
    Ref<Button> btn;
    ColorBlock defaultColorBlock;
  };

  std::vector<AvatarSelectBtnData> _btns;
  std::string _selectedKey;
};

class Debug_CharSelectUI : public ManagedMonoUpdater {
 public:
  using OnSelect = Callback<void(const std::string& key)>;

  void Init(const IDebug_WorldAccess& gameWorld, const OnSelect& selectCallback, std::string selectedKey = {});
  void SetCurrentAvatarName(std::string key) { _column.Select(std::move(key)); }

 private:
  ObjectItem<Node> _buttonParent{"Scroll View/Viewport/Content"};
  ObjectItem<Node> _buttonTemplate{"Resource/Btn"};
  SkinColumn _column;
};

class Debug_WeaponSelectUI : public ManagedMonoUpdater {
 public:
  using OnSelect = Callback<void(const std::string& start, const std::string& src, const std::string& end)>;

  void Init(const IDebug_WorldAccess& world, const OnSelect& onSelectWeapon, const WeaponNames& current = {});
  void SetCurrentWeaponAvatarName(const WeaponNames& names);

 private:
  ObjectItem<Node> _buttonParents[3]{{"Scroll View Start/Viewport/Content"},
                                     {"Scroll View Src/Viewport/Content"},
                                     {"Scroll View End/Viewport/Content"}};
  ObjectItem<Node> _buttonTemplate{"Resource/Btn"};
  std::array<SkinColumn, 3> _columns;
};

// The popup that holds both pickers.
class Debug_AvatarSelectUI : public ManagedMonoUpdaterWithUpdater {
 public:
  // Any of them may be left empty.
  struct Host {
    Callback<bool()> permitOpen;
    Action onClosed;
    Callback<std::string()> getCurrentAvatarName;
    Callback<WeaponNames()> getCurrentWeaponAvatarName;
    Debug_CharSelectUI::OnSelect onSelectChar;
    Debug_WeaponSelectUI::OnSelect onSelectWeapon;
  };

  void Init(const IDebug_WorldAccess& gameWorld, Host host);
  void OnClickOpen();
  void OnClickClose();

  Debug_CharSelectUI& CharSelect() const { return _charSelect.Require(this); }
  Debug_WeaponSelectUI& WeaponSelect() const { return _weaponSelect.Require(this); }

 private:
  void ShowPopup(bool show);

  ObjectItem<Node> _area{"Area"};
  ObjectItem<Node> _popArea{"PopArea"};
  ObjectItem<Debug_CharSelectUI> _charSelect{"PopArea/SelectArea/DebugCharSelect"};
  ObjectItem<Debug_WeaponSelectUI> _weaponSelect{"PopArea/SelectArea/DebugWeaponSelect"};
  Host _host;
};

}  // namespace App::DevTools
