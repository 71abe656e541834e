/*
 * Extends the pool's elements with a direction and the authored alphas of their renderers;
 * CreateELEM makes every element a WaveElem, which the casts in Shot and ExecOneEffect rely on.
 */
#include "effect/pool/ShockWaveEffect.h"

#include "engine/render/MeshRenderer.h"

namespace App::Effect {

struct ShockWaveEffect::WaveElem : ELEM {
  struct Part {
    Ref<MeshRenderer> renderer;
    float baseAlpha;
  };

  explicit WaveElem(Node& object) : ELEM(object) {
    // The alpha is noted when the copy is made, because fading overwrites the renderer's own value
    // and the copy is used again.
    for (auto* renderer : object.GetAllInChildren<MeshRenderer>(true)) parts.push_back({renderer, renderer->color.a});
  }

  Vec3 moveDir{0};
  std::vector<Part> parts;
};

void ShockWaveEffect::Shot(Vec3 pos, Vec3 dir) {
  auto* wave = static_cast<WaveElem*>(CauseEffect(pos, LookRotation(dir)));
  if (!wave) return;
  // Points against `dir`; the negative default of `moveSpeed` turns it round again, so a wave
  // moves 0.02 along `dir` in each fixed step.
  wave->moveDir = -Normalized(dir);
  wave->obj->SetLocalScale(minScale);
}

std::unique_ptr<EffectPool::ELEM> ShockWaveEffect::CreateELEM(Node& object) {
  return std::make_unique<WaveElem>(object);
}

void ShockWaveEffect::ExecOneEffect(ELEM& element) {
  const auto& wave = static_cast<WaveElem&>(element);
  // The seconds left serve directly as the share: with 0.2 left, the default scale is 0.3 + 0.4 *
  // 0.2 = 0.38 and the alpha below is half the authored one.
  wave.obj->SetLocalScale(Lerp(minScale, maxScale, wave.t));
  wave.obj->SetPosition(wave.obj->Position() + wave.moveDir * moveSpeed);
  for (const auto& [renderer, baseAlpha] : wave.parts) renderer->color.a = baseAlpha * wave.t / alphaStartTiming;
}

}  // namespace App::Effect
