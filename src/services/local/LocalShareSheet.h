#pragma once

#include "services/IShareSheet.h"

namespace App::Services {

// Shows what would be shared, in the game's own window.
class LocalShareSheet : public IShareSheet {
 public:
  void Show(const Post& post) override;
};

}  // namespace App::Services
