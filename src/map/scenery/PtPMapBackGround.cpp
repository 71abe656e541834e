/*
 * Registers the background nodes under one root and shows them by name. Init hides each child and
 * parses its name into style and colour, which the two Find methods then search, so a caller can
 * go from style and colour to a name and pass that to SelectBg. Registration order is kept and
 * decides which match comes first.
 */
#include "map/scenery/PtPMapBackGround.h"

#include <algorithm>

#include "data/ground/GroundUtil.h"
#include "foundation/scene/LazyContent.h"

namespace App::Layer::Game {
namespace {

constexpr std::string_view kPrefix = "bg_";

}  // namespace

std::optional<BgInfo> PtPMapBackGround::BgNameParser::TryParse(const std::string& bgName) {
  const size_t prefix = bgName.find(kPrefix);
  if (prefix == std::string::npos) return std::nullopt;
  const size_t style = prefix + kPrefix.size();
  // In "bg_city_x_1" the style starts at 3 and ends at 7, and the colour code is the "x" at 8. A
  // name with no underscore after the style is rejected.
  const size_t styleEnd = bgName.find('_', style);
  if (styleEnd == std::string::npos) return std::nullopt;

  const size_t code = styleEnd + 1;
  const auto color = GroundUtil::StrToColor(bgName.substr(code, bgName.find('_', code) - code));
  return BgInfo{bgName, color.value_or(eMapColor::brown), bgName.substr(style, styleEnd - style)};
}

void PtPMapBackGround::Init(const Node* root) {
  if (!root) return;
  for (Node* child : root->Children()) {
    const std::string& name = child->SetActive(false).Name();
    const auto namesake = std::ranges::find(_bgs, name, [](const ChildBackGround& bg) { return bg.Info.BgName; });
    // A later child of the same name takes over the earlier one's entry; the earlier node stays
    // hidden and is no longer tracked.
    ChildBackGround& entry = namesake == _bgs.end() ? _bgs.emplace_back() : *namesake;
    // A name that does not parse is still registered, with an empty style, so SelectBg can show
    // it.
    entry = {child, BgNameParser::TryParse(name).value_or(BgInfo{name, eMapColor::brown, ""})};
  }
}

// Only the background on show is kept built: all of them together would take tens of megabytes, and one is built
// again in a few milliseconds.
void PtPMapBackGround::SelectBg(const std::string& bgName) {
  for (const auto& [bg, info] : _bgs) {
    if (!bg) continue;
    bg->SetActive(info.BgName == bgName);
    LazyContent::Empty(*bg);
  }
}

std::string PtPMapBackGround::FindBgName(const std::string& styleName, eMapColor color) const {
  for (const BgInfo& info : FindBgInfos(styleName)) {
    if (info.Color == color) return info.BgName;
  }
  return {};
}

std::vector<BgInfo> PtPMapBackGround::FindBgInfos(std::string_view styleName) const {
  std::vector<BgInfo> infos;
  for (const ChildBackGround& bg : _bgs) {
    if (bg.Info.StyleName == styleName) infos.push_back(bg.Info);
  }
  return infos;
}

}  // namespace App::Layer::Game
