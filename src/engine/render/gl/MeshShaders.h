// The one look of every mesh: two soft tones, a rim light and a highlight, fading into the sky with distance and depth.
// It is lit in the camera's space, where the eye can be taken to look straight along z.
#pragma once

namespace Engine::Gl {

// Normals go through the cofactors of the world matrix, which keep them square to a stretched
// surface without an inverse that a flattened axis would break. Doubling x turns the normal (1, 1,
// 0) into (1, 2, 0), still at right angles to the stretched slope (2, -1, 0). The 1e-30 keeps a
// zero normal from dividing by zero. The pattern is laid out in the mesh's own x and z, and shows
// only where its own normal has a y of at least 0.9.
inline constexpr const char* kMeshVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 glowAndCurved;
layout(location = 4) in mat4x3 world;
layout(location = 8) in vec4 tint;

uniform mat4 view;
uniform mat4 projection;
uniform vec4 fades;    // fog and mist, each as a factor and an offset
uniform vec3 surface;  // glow, 1 / pattern size, -1 when mirrored

out vec4 vColor;
out vec4 vNormalAndCurved;
out vec3 vFadesAndGlow;
#ifdef PATTERN
out vec3 vPattern;
#endif

void main() {
  vec3 place = world * vec4(position, 1);
  vec4 seen = view * vec4(place, 1);
  gl_Position = projection * seen;

  mat3 cofactors = mat3(cross(world[1], world[2]), cross(world[2], world[0]), cross(world[0], world[1]));
  vec3 facing = mat3(view) * (cofactors * normal) * surface.z;
  vNormalAndCurved = vec4(facing * inversesqrt(dot(facing, facing) + 1e-30), glowAndCurved.y);
  vColor = color * tint;
  vFadesAndGlow = vec3(vec2(seen.z, place.y) * fades.xz + fades.yw, max(glowAndCurved.x, surface.x));
#ifdef PATTERN
  vPattern = vec3(position.x * surface.y, -position.z * surface.y, step(0.9, normal.y));
#endif
})";

// The tone adds a quick step at the edge of the light to a slow ramp: at lit = 0.3 it is 0.42 +
// 0.58 * 0.5 = 0.71. A glow of 1 leaves the base colour unshaded. A normal straight at the eye has
// z = -1 and gets no rim. See-through results are premultiplied, and a finish.z of 0 writes no
// alpha, so blending adds the colour. Opaque ones fade into the sky's colour for their own row, to
// merge with what is painted behind them.
inline constexpr const char* kMeshFragmentShader = R"(
uniform vec3 toLight;
uniform vec3 halfway;
uniform vec3 light;
uniform vec3 shade;
uniform vec3 skyTop;
uniform vec3 skyMiddle;
uniform vec3 skyBottom;
uniform vec3 skyAxis;  // from a pixel's row to -1 at the bottom and 1 at the top: factor, offset
uniform vec3 finish;   // rim, gloss, 0 when additive
uniform sampler2D pattern;

in vec4 vColor;
in vec4 vNormalAndCurved;
in vec3 vFadesAndGlow;
#ifdef PATTERN
in vec3 vPattern;
#endif
out vec4 result;

void main() {
  vec3 base = vColor.rgb;
#ifdef PATTERN
  vec4 tile = texture(pattern, vPattern.xy, -0.5) * vPattern.z;
  base = base * (1.0 - tile.a) + tile.rgb;
#endif

  vec3 normal = vNormalAndCurved.xyz;
  normal *= inversesqrt(dot(normal, normal) + 1e-8) * (gl_FrontFacing ? 1.0 : -1.0);
  float lit = dot(normal, toLight);
  float tone = 0.42 * smoothstep(0.0, 0.3, lit) + 0.58 * clamp((lit + 0.15) / 0.9, 0.0, 1.0);
  // Shade deepens a colour as it darkens it, or yellow would turn to olive.
  vec3 deepened = shade + 0.35 * (base - dot(base, vec3(1.0 / 3.0)));
  vec3 color = base * mix(mix(deepened, light, tone), vec3(1), vFadesAndGlow.z);

  float rim = smoothstep(-0.7, -0.32, normal.z) * finish.x * vNormalAndCurved.w;
  float highlight = smoothstep(0.93, 0.975, dot(normal, halfway)) * finish.y * vNormalAndCurved.w;
  color = mix(mix(color, base * 0.6 + 0.6, rim), vec3(1), highlight);

  vec2 kept = 1.0 - clamp(vFadesAndGlow.xy, 0.0, 1.0);
  float clarity = kept.x * kept.y;
#ifdef SEE_THROUGH
  float alpha = clamp(vColor.a * (1.0 + 2.0 * (rim + highlight)), 0.0, 1.0) * clarity;
  result = vec4(color, finish.z) * alpha;
#else
  float height = gl_FragCoord.y * skyAxis.x + skyAxis.y;
  vec3 sky = mix(skyMiddle, height > 0.0 ? skyTop : skyBottom, abs(height));
  result = vec4(mix(sky, color, clarity), 1);
#endif
})";

}  // namespace Engine::Gl
