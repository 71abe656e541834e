#pragma once

#include <span>
#include <string>
#include <vector>

#include "foundation/scene/ObjectItem.h"
#include "foundation/state/SimpleStateMachine.h"
#include "foundation/update/ManagedUpdater.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI {

// One sector of the roulette: an image that fills clockwise from the top, with a label that stays upright.
class LotteryPlateCell : public ManagedMonoUpdater {
 public:
  void SetColor(Color color);
  void SetFill(float normalize);
  void SetLabel(const std::string& label);

  void ManagedLateUpdate() override;

  // From the plate's centre, for a sector of no width at the top.
  Vec3 labelRelativePos{0, 81.3f, -1};

  auto Authored() { return std::tie(labelRelativePos); }

 private:
  ObjectItem<Text> _label{"Text"};
  ObjectItem<Image> _img;
};

// The roulette that picks a win's multiplier. It turns counter-clockwise in the fixed step and stops dead when told to;
// the result is the sector under the pointer at its top.
class LotteryPlate : public ManagedMonoUpdaterWithUpdater {
 public:
  enum class eState { None, Inner, Spin, Stop };
  struct CellInputData {
    std::string label;
    int weight = 0;
    Color color;
  };

  void Init();
  // Each sector is as wide as its share of the weights. The plate is left at a random angle.
  void Setup(std::span<const CellInputData> cellInput);

  void StartSpin();
  // Only while spinning up.
  void SkipSpinUp();
  void SelectSpin();

  eState State() const { return _stateMachine.CurrentState(); }
  // Follows the pointer at full speed only; -1 until then.
  int ResultIndex() const { return _resultIndex; }
  // The sector under the pointer when the plate is turned this far; -1 when no sector has a weight.
  int SectorAt(float degrees) const;

  void ManagedFixedUpdate() override;

  float rotateSpeed = 1;  // turns a second

  auto Authored() { return std::tie(rotateSpeed); }

 private:
  // Its span is in shares of a turn.
  struct CellData {
    Ref<LotteryPlateCell> cell;
    float minRange = 0;
    float maxRange = 0;
  };

  void ClearCells();
  void AddCell(const CellInputData& input, float minRange, float maxRange);
  void UpdateSpinUp();
  void UpdateSpin();
  void SetAngle(float degrees);

  ObjectItem<Node> _objPlateParent{"Plate/Lottery/src"};
  ObjectItem<Node> _objPlateResource{"Plate/Lottery/res/src"};

  std::vector<CellData> _cellDataList;
  Lib::SimpleStateMachine<eState> _stateMachine;
  int _resultIndex = -1;
  float _currentSpeed = 0;
  float _angle = 0;
};

}  // namespace App::Layer::Game::UI
