/*
 * Builds fades and scale motions as sequences and hands them to the caller, who can append to them
 * or kill them. The scale motions are lists of steps that Scale plays one after another. A beat
 * goes through Pulse, which sets the starting scale and adds the rest, and the looping forms wrap
 * such a beat in Looped.
 */
#include "foundation/motion/TweenTemplate.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"

namespace App::TweenTemplate {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kPopStepSeconds = 0.15f;
constexpr float kScaleOutSeconds = 0.3f;
// The height overshoots more than the width, which stretches the element at the peak: a scale of 2
// passes through 2.2 wide and 2.4 high.
constexpr Vec3 kPopOvershoot{1.1f, 1.2f, 1.1f};

Sequence Fade(CanvasGroup* group, float to) {
  const Sequence sequence = Sequence::Create();
  return group ? sequence.Append(Tweens::Fade(*group, to, kFadeSeconds)) : sequence.AppendInterval(kFadeSeconds);
}

struct ScaleStep {
  Vec3 to;
  float seconds;
  EaseType ease = EaseType::OutQuad;
};

// A null node is handled here for each step, so the callers need to check it only where they set a
// scale themselves.
Sequence Scale(Node* node, std::initializer_list<ScaleStep> steps) {
  const Sequence sequence = Sequence::Create();
  for (const ScaleStep& step : steps) {
    if (node) {
      sequence.Append(Tweens::Scale(*node, step.to, step.seconds).SetEase(step.ease));
    } else {
      sequence.AppendInterval(step.seconds);
    }
  }
  return sequence;
}

// Depth stays at 1, so a beat changes only width and height.
Vec3 Flat(float scale) { return {scale, scale, 1}; }

Sequence Pulse(Node* node, const ScaleStep& up, const ScaleStep& down, float interval) {
  // The beat starts from the scale where its last step ends, so a loop has no jump between rounds.
  // This happens at the call, before the sequence plays, and overwrites whatever scale the node
  // had.
  if (node) node->SetLocalScale(down.to);
  return Scale(node, {up, down}).AppendInterval(interval);
}

Sequence Looped(const Sequence& sequence, const Node* node) {
  // The link ends the endless loop together with its node. Without a node there is nothing to tie
  // it to, and the loop of pauses runs until its handle is killed.
  if (node) sequence.SetLink(*node);
  return sequence.SetLoops(Tween::kForever);
}

}  // namespace

Sequence FadeIn(Ref<CanvasGroup> group, bool withClear) {
  if (group && withClear) group->alpha = 0;
  return Fade(group, 1);
}

Sequence FadeOut(Ref<CanvasGroup> group) { return Fade(group, 0); }

Sequence PopIn(Ref<Node> node, Vec3 lastScale, bool withClear) {
  if (node && withClear) node->SetLocalScale(kZero);
  // Two steps of 0.15 s each, so the whole motion takes 0.3 s, the same as ScaleOut.
  return Scale(node, {{lastScale * kPopOvershoot, kPopStepSeconds}, {lastScale, kPopStepSeconds}});
}

Sequence PopOut(Ref<Node> node, Vec3 baseScale) {
  return Scale(node, {{baseScale * kPopOvershoot, kPopStepSeconds}, {kZero, kPopStepSeconds}});
}

Sequence ScaleIn(Ref<Node> node, Vec3 lastScale, bool withClear, float duration) {
  if (node && withClear) node->SetLocalScale(kZero);
  return Scale(node, {{lastScale, duration, EaseType::InOutQuart}});
}

Sequence ScaleOut(Ref<Node> node) { return Scale(node, {{kZero, kScaleOutSeconds, EaseType::InOutQuart}}); }

Sequence ScaleAssertion(Ref<Node> node, float minScale, float maxScale, float biggerDuration, float smallerDuration,
                        float interval) {
  // The rise starts slowly and ends fast while the fall does the reverse, which puts the quick
  // part of both around the peak and makes the beat sharp.
  return Pulse(node, {Flat(maxScale), biggerDuration, EaseType::InExpo},
               {Flat(minScale), smallerDuration, EaseType::OutExpo}, interval);
}

Sequence ScaleAssertionWave(Ref<Node> node, float minScale, float maxScale, float biggerDuration, float smallerDuration,
                            float interval) {
  return Pulse(node, {Flat(maxScale), biggerDuration, EaseType::InOutSine},
               {Flat(minScale), smallerDuration, EaseType::InOutSine}, interval);
}

Sequence ScaleAssertionLoop(Ref<Node> node, float minScale, float maxScale, float biggerDuration, float smallerDuration,
                            float interval) {
  return Looped(ScaleAssertion(node, minScale, maxScale, biggerDuration, smallerDuration, interval), node);
}

Sequence ScaleAssertionWaveLoop(Ref<Node> node, float minScale, float maxScale, float biggerDuration,
                                float smallerDuration, float interval) {
  return Looped(ScaleAssertionWave(node, minScale, maxScale, biggerDuration, smallerDuration, interval), node);
}

}  // namespace App::TweenTemplate
