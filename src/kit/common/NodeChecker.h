#pragma once

#include "foundation/Prelude.h"

// Walks over the scene, hidden objects included. A visitor ends the whole walk by answering false.
namespace App::VeskCollecting::Common::VeskCollecting_NodeChecker {

inline constexpr int kAnyDepth = -1;

// The root has depth 0 and no parent.
using Visitor = std::function<bool(Node& node, Node* parent, int depth)>;

// The root and then its descendants, depth first, down to `max_depth`.
void run(Node& root, int max_depth, const Visitor& fnc);
void run_children(Node& root, const std::function<bool(Node& child)>& fnc);

}  // namespace App::VeskCollecting::Common::VeskCollecting_NodeChecker
