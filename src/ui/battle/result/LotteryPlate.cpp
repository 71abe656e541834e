/*
 * Divides a plate among weighted sectors, turns it step by step and tells which sector is under
 * the pointer. Setup turns the weights into adjoining shares of a turn, by which the cells are
 * drawn and SectorAt later finds the result. Init has to run before StartSpin, as it ties the
 * spin-up and the spin to their states. Stop has no action, so the plate stands still there.
 */
#include "ui/battle/result/LotteryPlate.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace App::Layer::Game::UI {
namespace {

constexpr float kSpinUpSteps = 60;
constexpr float kDegreesPerStep = 6;  // at speed 1
constexpr float kMaxStartTurn = 0.98f;
constexpr int kResultResolution = 10000;  // parts of a turn

}  // namespace

void LotteryPlateCell::SetColor(Color color) { _img.Require(this).color = color; }

void LotteryPlateCell::SetFill(float normalize) {
  _img.Require(this).fillAmount = normalize;
  // Half the sector's angle puts the label on its middle line: for a quarter of the plate, 45
  // degrees clockwise.
  _label.Require(this).GetRect().SetAnchoredPosition(Vec2{Euler(0, 0, -normalize * 180) * labelRelativePos});
}

void LotteryPlateCell::SetLabel(const std::string& label) { _label.Require(this).text = label; }

void LotteryPlateCell::ManagedLateUpdate() { _label.Require(this).GetNode().SetRotation(Quat{}); }

void LotteryPlate::Init() {
  _stateMachine.SetAction(eState::Inner, [this] { UpdateSpinUp(); });
  _stateMachine.SetAction(eState::Spin, [this] { UpdateSpin(); });
}

void LotteryPlate::Setup(std::span<const CellInputData> cellInput) {
  ClearCells();
  const auto weightOf = [](const CellInputData& input) { return std::max(0.0, static_cast<double>(input.weight)); };
  double total = 0;
  for (const CellInputData& input : cellInput) total += weightOf(input);
  // When no weight is above zero, this avoids dividing by zero and leaves the sectors without
  // width.
  total = std::max(total, 1.0);

  // Weights 1 and 3 give the shares 0 to 0.25 and 0.25 to 1.
  double before = 0;
  for (const CellInputData& input : cellInput) {
    const double after = before + weightOf(input);
    AddCell(input, static_cast<float>(before / total), static_cast<float>(after / total));
    before = after;
  }
  SetAngle(Random::Range(0.f, kMaxStartTurn) * 360);
  _currentSpeed = 0;
}

void LotteryPlate::ClearCells() {
  for (const CellData& data : _cellDataList) {
    if (data.cell) data.cell->GetNode().DestroyNow();
  }
  _cellDataList.clear();
}

void LotteryPlate::AddCell(const CellInputData& input, float minRange, float maxRange) {
  Node& node = _objPlateResource.Require(this).Clone(_objPlateParent.Require(this));
  RectTransform::Of(node).Stretch();
  node.SetLocalEuler({0, 0, -360 * minRange});
  // A sector without width would still show its label.
  node.SetActive(maxRange > minRange);

  LotteryPlateCell& cell = ObjectItem<LotteryPlateCell>().Require(node);
  cell.SetColor(input.color);
  cell.SetFill(maxRange - minRange);
  cell.SetLabel(input.label);
  _updater.Add(cell);
  _cellDataList.push_back({cell, minRange, maxRange});
}

void LotteryPlate::StartSpin() {
  _currentSpeed = 0;
  _stateMachine.SetState(eState::Inner);
}

void LotteryPlate::SkipSpinUp() {
  if (State() != eState::Inner) return;
  _currentSpeed = rotateSpeed;
  _stateMachine.SetState(eState::Spin);
}

// The result is written only in Spin, so it matches the pointer only if the plate is stopped from
// there.
void LotteryPlate::SelectSpin() {
  _currentSpeed = 0;
  _stateMachine.SetState(eState::Stop);
}

int LotteryPlate::SectorAt(float degrees) const {
  // At 90 degrees, 12500 parts leave 2500, a turn of 0.25, which belongs to the sector that begins
  // there. Just below 360 degrees the rounding can reach a whole turn; the remainder takes it back
  // to 0, as no sector includes 1.
  const long parts = std::lrint((Repeat(degrees, 360) + 360) / 360 * kResultResolution);
  const float turn = static_cast<float>(parts % kResultResolution) / kResultResolution;
  const auto sector = std::ranges::find_if(
      _cellDataList, [turn](const CellData& data) { return data.minRange <= turn && turn < data.maxRange; });
  return sector == _cellDataList.end() ? -1 : static_cast<int>(sector - _cellDataList.begin());
}

void LotteryPlate::ManagedFixedUpdate() {
  ManagedMonoUpdaterWithUpdater::ManagedFixedUpdate();
  _stateMachine.Run();
}

void LotteryPlate::UpdateSpinUp() {
  // Full speed takes about 60 steps whatever rotateSpeed is. At a rotateSpeed of 1 the plate turns
  // some 183 degrees meanwhile.
  _currentSpeed = std::min(_currentSpeed + rotateSpeed / kSpinUpSteps, rotateSpeed);
  SetAngle(_angle + _currentSpeed * kDegreesPerStep);
  if (_currentSpeed >= rotateSpeed) _stateMachine.SetState(eState::Spin);
}

void LotteryPlate::UpdateSpin() {
  SetAngle(_angle + _currentSpeed * kDegreesPerStep);
  // Read after the turn, so that the index fits the angle now shown.
  _resultIndex = SectorAt(_angle);
}

void LotteryPlate::SetAngle(float degrees) {
  _angle = Repeat(degrees, 360);
  _objPlateParent.Require(this).SetLocalEuler({0, 0, _angle});
}

}  // namespace App::Layer::Game::UI
