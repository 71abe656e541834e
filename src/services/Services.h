// The run's outside services. Each is its local version unless another was installed before its first use.
#pragma once

#include <memory>

#include "services/IAdNetwork.h"
#include "services/IAnalytics.h"
#include "services/IPublisher.h"
#include "services/IShareSheet.h"
#include "services/IVibrator.h"

namespace App::Services {

IPublisher& Publisher();
IAdNetwork& Ads();
IAnalytics& Analytics();
IVibrator& Vibrator();
IShareSheet& ShareSheet();

void Install(std::unique_ptr<IPublisher> publisher);
void Install(std::unique_ptr<IAdNetwork> ads);
void Install(std::unique_ptr<IAnalytics> analytics);
void Install(std::unique_ptr<IVibrator> vibrator);
void Install(std::unique_ptr<IShareSheet> shareSheet);

}  // namespace App::Services
