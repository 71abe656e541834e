/*
 * Opens a popup that shows a coin amount, writing the grouped number before the panel opens and
 * handing the closing callback on to PopupPanel.
 */
#include "ui/common/LevelToCoinExchangePopup.h"

#include <utility>

#include "engine/ui/Text.h"
#include "ui/common/Amounts.h"

namespace App::Layer::Game::UI {

void LevelToCoinExchangePopup::Open(int coin, GlobalSystemService::eBackButtonLayer backButtonLayer,
                                    int backButtonSubOrder, Action onClosed) {
  _objCoinText.Require(this).text = GroupThousands(coin);
  InnerOpen(backButtonLayer, backButtonSubOrder, std::move(onClosed));
}

}  // namespace App::Layer::Game::UI
