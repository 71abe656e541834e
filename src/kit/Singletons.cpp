/*
 * Creates the kit's long-lived objects one after another, so an exception from one leaves those
 * after it uncreated.
 */
#include "kit/Singletons.h"

#include "kit/menu/VeskCollectingMenu.h"
#include "kit/review/AppReviewTemplate.h"
#include "kit/share/AppShare.h"

namespace App::VeskCollecting {

void CreateSingletons() {
  Review::AppReviewRequester::CreateInstance();
  Review::AppReviewTemplate::CreateInstance();
  VeskCollectingMenuSingleton::CreateInstance();
  Share::AppShare::CreateInstance();
}

}  // namespace App::VeskCollecting
