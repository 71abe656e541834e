/*
 * Joins a requester and a confirmation screen on one node, and stores the player's answer as a
 * task for the late update.
 */
#include "kit/review/AppReviewTemplate.h"

namespace App::VeskCollecting::Review {

void AppReviewTemplate::OnCreate() {
  requester = GetNode().Add<AppReviewRequester>();
  // Makes requests that need a confirmation come back to ShowReviewConfirm.
  requester->Adapter = this;
  ui = Templates::Instantiate(kScreenTemplate, GetNode()).SetActive(false).Get<AppReviewUI>();
}

void AppReviewTemplate::ShowReviewConfirm(Action onConfirm) {
  ui->OnClick = [this, onConfirm](bool agreed) {
    ui->OnClick = nullptr;
    selectResultTask = [this, onConfirm, agreed] {
      ui->GetNode().SetActive(false);
      if (agreed) onConfirm();
    };
  };
  ui->GetNode().SetActive(true);
}

}  // namespace App::VeskCollecting::Review
