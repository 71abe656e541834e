// The motions that the screens share. Each plays at once. Without a target it is a pause of the same length, so
// whatever the caller appends keeps its timing.
#pragma once

#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

namespace Engine {
class CanvasGroup;
}

namespace App::TweenTemplate {

// `withClear` starts from nothing instead of from the present value.
Sequence FadeIn(Ref<CanvasGroup> group, bool withClear);
Sequence FadeOut(Ref<CanvasGroup> group);

Sequence PopIn(Ref<Node> node, Vec3 lastScale, bool withClear);
inline Sequence PopIn(Ref<Node> node, bool withClear) { return PopIn(node, kOne, withClear); }
Sequence PopOut(Ref<Node> node, Vec3 baseScale = kOne);

Sequence ScaleIn(Ref<Node> node, Vec3 lastScale, bool withClear, float duration);
Sequence ScaleOut(Ref<Node> node);

// One sharp beat, or one smooth wave, and then a rest of `interval`.
Sequence ScaleAssertion(Ref<Node> node, float minScale, float maxScale, float biggerDuration, float smallerDuration,
                        float interval);
Sequence ScaleAssertionWave(Ref<Node> node, float minScale, float maxScale, float biggerDuration, float smallerDuration,
                            float interval);
// The same, repeated until the node is destroyed.
Sequence ScaleAssertionLoop(Ref<Node> node, float minScale, float maxScale, float biggerDuration, float smallerDuration,
                            float interval);
Sequence ScaleAssertionWaveLoop(Ref<Node> node, float minScale, float maxScale, float biggerDuration,
                                float smallerDuration, float interval);

}  // namespace App::TweenTemplate
