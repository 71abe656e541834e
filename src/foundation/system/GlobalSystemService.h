// How screens reach the application root, which stands above them.
#pragma once

#include "foundation/system/BackButtonManager.h"

namespace App::GlobalSystemService {

// Unscoped, because a task carries its layer as a plain number.
enum eBackButtonLayer : int { AppRoot = -1, Default = 1, LogicUI = 2, SkinSelect = 100, Option = 200 };

// The application root registers its manager when it starts.
void SetSystem(BackButtonManager& backButtonManager);

// Both do nothing while no root is registered.
void AddBackButtonTask(BackButtonManager::BackButtonTask& task);
void RemoveBackButtonTask(const BackButtonManager::BackButtonTask& task);

}  // namespace App::GlobalSystemService
