#pragma once

#include "kit/review/AppReviewRequester.h"

namespace App::VeskCollecting::Review {

// The confirmation screen. Content binds its two buttons.
class AppReviewUI : public Component {
 public:
  void OnClick_Yes() { OnClick(true); }
  void OnClick_No() { OnClick(false); }

  Callback<void(bool agreed)> OnClick;
};

// The game's way to ask for a review: a requester together with the screen on which the player confirms.
class AppReviewTemplate : public Common::Singleton<AppReviewTemplate>, public IAppReviewRequesterAdapter {
 public:
  static constexpr const char* kObjectName = "AppReviewTemplate";
  static constexpr const char* kScreenTemplate = "ReviewCanvas";

  void Request() { requester->AndroidReview(); }
  void Request(bool withOutConfirm, bool forceShow) { requester->Request(withOutConfirm, forceShow); }

  // The answer takes effect in the late update after it. A second question replaces the first.
  void ShowReviewConfirm(Action onConfirm) override;

 private:
  void OnCreate() override;
  void OnLateUpdate() override { std::exchange(selectResultTask, nullptr)(); }

  Ref<AppReviewRequester> requester;
  Ref<AppReviewUI> ui;
  Action selectResultTask;
};

}  // namespace App::VeskCollecting::Review
