#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ground/GroundTypes.h"
#include "foundation/Prelude.h"

namespace App::Layer::Game {

// The scenery around the platforms. A background is named "bg_<style>_<colour code>"; at most one shows.
class PtPMapBackGround {
 public:
  struct BgNameParser {
    // An unknown colour code reads as brown.
    static std::optional<BgInfo> TryParse(const std::string& bgName);
  };

  void Init(const Node* root);

  // A name that matches nothing hides them all.
  void SelectBg(const std::string& bgName);
  // The empty text when there is none.
  std::string FindBgName(const std::string& styleName, eMapColor color) const;
  std::vector<BgInfo> FindBgInfos(std::string_view styleName) const;

 private:
  struct ChildBackGround {
    Ref<Node> Bg;
    BgInfo Info;
  };

  std::vector<ChildBackGround> _bgs;
};

}  // namespace App::Layer::Game
