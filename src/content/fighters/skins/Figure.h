#pragma once

#include <functional>
#include <optional>

#include "content/fighters/Modelling.h"
#include "content/fighters/Paints.h"

namespace App::Content {

// The plain body under a costume.
struct Outfit {
  // How round it is. A picture holds one or two stars, but ten of a crowd.
  enum class Detail { Star, Crowd };

  std::optional<Color> head;  // none when the costume brings its own
  Color shirt;
  Color sleeves = shirt;
  Color hands = head.value_or(sleeves);
  Color trousers = shirt;
  Color shoes = trousers;
  float girth = 1;  // of the torso
  float brawn = 1;  // of the limbs
  Detail detail = Detail::Star;
};

// A character being modelled: one mesh for each part of the skeleton, each starting as the plain body's.
class Figure {
 public:
  explicit Figure(const Outfit& outfit);

  // Measured from the middle of the head, which is Modelling's ball.
  MeshBuilder head;
  MeshBuilder eyes;   // squashed towards y = 0 to blink
  MeshBuilder crest;  // swings about `crestPivot`
  MeshBuilder glass;  // see-through
  Vec3 crestPivot{0, Modelling::kBall, 0};

  // Measured from the ground.
  MeshBuilder torso;
  MeshBuilder tail;  // or a cape or wings; swings about `tailPivot`
  Vec3 tailPivot{0, 0.58f, -0.07f};

  // Measured from their joints. Both sides share them.
  MeshBuilder upperArm;
  MeshBuilder forearm;
  MeshBuilder thigh;
  MeshBuilder shin;

  // Runs `parts` with the torso's builder placed so that the torso is the ball.
  void OnTorso(const std::function<void(MeshBuilder& torso)>& parts);

  float WaistRadius() const { return _torsoRadii.x; }

 private:
  void AddLimbs(const Outfit& outfit);

  Vec3 _torsoRadii;
};

// A finished figure. Its meshes are shared by all the skins that are assembled from it.
class FigureModel {
 public:
  explicit FigureModel(const Figure& figure);

  // Gives `skin` the skeleton's nodes.
  void Assemble(Node& skin) const;

 private:
  MeshPtr _head, _eyes, _crest, _glass, _torso, _tail, _upperArm, _forearm, _thigh, _shin;
  Vec3 _crestPivot;
  Vec3 _tailPivot;
};

}  // namespace App::Content
