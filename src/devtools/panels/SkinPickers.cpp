/*
 * Lets a developer pick the player's skins from the models found in the world. ModelNames lists
 * the models below a holder, and SkinColumn clones one button for each name and remembers the
 * selected key. The character list uses one such column and the weapon list three, whose keys are
 * reported together. Debug_AvatarSelectUI joins both lists to the host's callbacks and, on
 * opening, marks what the player wears at that time.
 */
#include "devtools/panels/SkinPickers.h"

#include "devtools/OnClick.h"
#include "engine/ui/Text.h"

namespace App::DevTools {
namespace {

constexpr const char* kAvatarResourcePath = "Actors/AvatarResource";
constexpr const char* kWeaponResourcePath = "Actors/WeaponResource";

std::vector<std::string> ModelNames(const IDebug_WorldAccess& world, const char* holderPath) {
  const Node* holder = world.GetTransform().Find(holderPath);
  // A missing holder is logged and yields an empty list, so the column merely has no buttons.
  if (!holder) {
    Log::Error("アバターのリソースが見つかりません。");
    return {};
  }
  std::vector<std::string> names;
  for (const Node* model : holder->Children()) names.push_back(model->Name());
  return names;
}

}  // namespace

void SkinColumn::CreateAllBtn(Node& parent, const Node& model, const std::vector<std::string>& keys,
                              const Action& onClick) {
  // Emptying the parent first lets the list be rebuilt without duplicates. `model` must therefore
  // lie outside `parent`, or it would be destroyed before it is cloned.
  parent.DestroyChildrenNow();
  _btns.clear();
  for (const std::string& key : keys) {
    Node& entry = model.Clone(parent);
    entry.SetName(key);
    ObjectItem<Text>("Text").Require(entry).text = key;
    Button& button = ObjectItem<Button>().Require(entry);
    button.OnClick.Add([this, key, onClick] {
      // Selected before the report, because `onClick` reads the new key back from the column.
      Select(key);
      onClick();
    });
    // Keeps the button's own colours, so that Select can restore them once another key is chosen.
    _btns.push_back({key, button, button.colors});
  }
}

// A key that matches no button is still stored, and then all buttons have their default colours.
void SkinColumn::Select(std::string key) {
  _selectedKey = std::move(key);
  for (const AvatarSelectBtnData& entry : _btns) {
    entry.btn->colors = entry.key == _selectedKey ? DebugConfig::SelectedColorBlock : entry.defaultColorBlock;
  }
}

void Debug_CharSelectUI::Init(const IDebug_WorldAccess& gameWorld, const OnSelect& selectCallback,
                              std::string selectedKey) {
  _column.CreateAllBtn(_buttonParent.Require(this), _buttonTemplate.Require(this),
                       ModelNames(gameWorld, kAvatarResourcePath),
                       [this, selectCallback] { selectCallback(_column.SelectedKey()); });
  SetCurrentAvatarName(std::move(selectedKey));
}

void Debug_WeaponSelectUI::Init(const IDebug_WorldAccess& world, const OnSelect& onSelectWeapon,
                                const WeaponNames& current) {
  const std::vector<std::string> names = ModelNames(world, kWeaponResourcePath);
  // All three columns share this report, so a press in the middle one sends its new key along with
  // the current keys of the other two.
  const Action report = [this, onSelectWeapon] {
    onSelectWeapon(_columns[0].SelectedKey(), _columns[1].SelectedKey(), _columns[2].SelectedKey());
  };
  for (size_t i = 0; i < _columns.size(); ++i) {
    _columns[i].CreateAllBtn(_buttonParents[i].Require(this), _buttonTemplate.Require(this), names, report);
  }
  SetCurrentWeaponAvatarName(current);
}

// Marks the buttons without running their click handlers, so the host is not told of a change.
void Debug_WeaponSelectUI::SetCurrentWeaponAvatarName(const WeaponNames& names) {
  for (size_t i = 0; i < _columns.size(); ++i) _columns[i].Select(names[i]);
}

void Debug_AvatarSelectUI::Init(const IDebug_WorldAccess& gameWorld, Host host) {
  // Stored before the lists are set up below, since they take their callbacks from it; opening and
  // closing read it later.
  _host = std::move(host);
  _updater.Add(CharSelect());
  _updater.Add(WeaponSelect());
  OnClick(this, "Area/OpenButton", [this] { OnClickOpen(); });
  OnClick(this, "PopArea/CloseButton", [this] { OnClickClose(); });
  CharSelect().Init(gameWorld, _host.onSelectChar);
  WeaponSelect().Init(gameWorld, _host.onSelectWeapon);
}

void Debug_AvatarSelectUI::OnClickOpen() {
  // A host without this callback permits every opening. A refusal leaves the popup closed and the
  // selections as they were.
  if (_host.permitOpen && !_host.permitOpen()) return;
  // Asked again at each opening, as the worn skins may have changed in the meantime.
  CharSelect().SetCurrentAvatarName(_host.getCurrentAvatarName());
  WeaponSelect().SetCurrentWeaponAvatarName(_host.getCurrentWeaponAvatarName());
  ShowPopup(true);
}

void Debug_AvatarSelectUI::OnClickClose() {
  _host.onClosed();
  ShowPopup(false);
}

// Swaps the open button's area and the popup, so that one of them shows at a time.
void Debug_AvatarSelectUI::ShowPopup(bool show) {
  _area.Require(this).SetActive(!show);
  _popArea.Require(this).SetActive(show);
}

}  // namespace App::DevTools
