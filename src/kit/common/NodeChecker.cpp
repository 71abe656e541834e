/*
 * Visits a node tree by recursion, where a visitor's false answer travels back up through every
 * level and stops the walk.
 */
#include "kit/common/NodeChecker.h"

#include <algorithm>

namespace App::VeskCollecting::Common::VeskCollecting_NodeChecker {
namespace {

bool Visit(Node& node, Node* parent, int depth, int maxDepth, const Visitor& visitor) {
  if (!visitor(node, parent, depth)) return false;
  // Compared for equality, so kAnyDepth (-1) never matches a depth counted up from 0, while 1
  // stops at the root's children.
  if (depth == maxDepth) return true;
  return std::ranges::all_of(node.Children(),
                             [&](Node* child) { return Visit(*child, &node, depth + 1, maxDepth, visitor); });
}

}  // namespace

void run(Node& root, int max_depth, const Visitor& fnc) { Visit(root, nullptr, 0, max_depth, fnc); }

void run_children(Node& root, const std::function<bool(Node&)>& fnc) {
  for (Node* child : root.Children()) {
    if (!fnc(*child)) return;
  }
}

}  // namespace App::VeskCollecting::Common::VeskCollecting_NodeChecker
