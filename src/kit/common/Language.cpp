/*
 * Shows the nodes of the current language and hides the others, once at start, by the ending of
 * their names.
 */
#include "kit/common/Language.h"

#include "engine/scene/Runtime.h"
#include "kit/common/NodeChecker.h"

namespace App::VeskCollecting::Common {

bool IsJapanese() { return Runtime::Current().Options().language == "ja"; }

void VeskCollecting_UILang::OnStart() {
  VeskCollecting_NodeChecker::run(GetNode(), VeskCollecting_NodeChecker::kAnyDepth, [](Node& node, Node*, int) {
    // Any language but "ja" gets the "-EN" nodes; names with neither ending are left as they are.
    if (node.Name().ends_with("-JP")) node.SetActive(IsJapanese());
    if (node.Name().ends_with("-EN")) node.SetActive(!IsJapanese());
    return true;
  });
}

}  // namespace App::VeskCollecting::Common
