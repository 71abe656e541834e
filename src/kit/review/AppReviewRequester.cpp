/*
 * Routes a review request to the in-app prompt or, when it is forced, to a store page. Both
 * platforms share RequestStorePage, which either opens the page directly or hands the opening step
 * to the adapter as the thing to do on a yes.
 */
#include "kit/review/AppReviewRequester.h"

#include "engine/platform/Links.h"
#include "foundation/util/ReleaseVersion.h"
#include "kit/KitSettings.h"

namespace App::VeskCollecting::Review {
namespace {

void OpenWriteReviewPage() {
  const KitSettings& settings = KitSettings::Current();
  // The pattern comes from the settings and not from a literal, hence fmt::runtime. Its named
  // field is filled in, so "x/{id}" with the id 42 gives "x/42".
  const std::string url = fmt::format(fmt::runtime(settings.iOSReviewURL), fmt::arg("id", settings.iOSAppleStoreId));
  Links::Open(url);
  Log::Info("Share requested. {}", url);
}

}  // namespace

void AppReviewRequester::AndroidRequest(bool withOutConfirm, bool forceShow) {
  if (!forceShow) return AndroidReview();
  RequestStorePage(withOutConfirm, StartPlayStoreActivity);
}

void AppReviewRequester::iOSRequest(bool withOutConfirm, bool forceShow) {
  if (forceShow) RequestStorePage(withOutConfirm, OpenWriteReviewPage);
}

void AppReviewRequester::AndroidReview() { Log::Info("In-app review requested"); }

void AppReviewRequester::StartPlayStoreActivity() {
  Links::Open(fmt::format("market://details?id={}", ReleaseVersion::BUNDLE_ID_Android));
}

void AppReviewRequester::RequestStorePage(bool withOutConfirm, const Action& open) {
  if (withOutConfirm) return open();
  if (Adapter) Adapter->ShowReviewConfirm(open);
}

}  // namespace App::VeskCollecting::Review
