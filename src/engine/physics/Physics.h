#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace Engine::Physics {

// No pair of layers collides until it is switched on here.
void SetLayersCollide(int layerA, int layerB, bool collide = true);

// The enabled colliders on these layers that touch the sphere, where they stood at the last step, in a stable order.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers);

// Called by the frame loop after each fixed pass: finds the overlaps and tells both sides, in a stable order.
void Step();

}  // namespace Engine::Physics
