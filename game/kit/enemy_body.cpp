#include "game/kit/enemy_body.h"

#include "engine/physics.h"
#include "engine/render.h"
#include "game/kit/enemy.h"
#include "game/kit/enemy_ai.h"
#include "game/kit/enemy_figure.h"
#include "game/kit/hit_part.h"
#include "game/kit/layers.h"

namespace kit {

namespace {

constexpr float kBodyMass = 8;  // light, so a death push throws it visibly
constexpr eng::Vec3 kBodySize{0.6f, kEnemyBodyHeight, 0.4f};
constexpr eng::Vec3 kHeadSize{0.3f, 0.3f, 0.3f};
// A finger's width between body and head, so the head never rubs on its own body as it falls.
constexpr eng::Vec3 kHeadOffset{0, kEnemyBodyHeight / 2 + 0.05f + 0.15f, 0};

// The boxes that take the shots; what the player sees is the figure built around them.
void makePart(eng::Object& part, eng::Vec3 size, bool head) {
  part.setLayer(layers::kEnemyPart);
  part.setTag(std::string(tags::kFlesh));
  part.add<eng::BoxCollider>(size);
  // Not drawn, but it names what a bullet strikes here, for the sound of the hit.
  auto& look = part.add<eng::MeshRenderer>();
  look.size = size;
  look.material = head ? "Skin" : "Cloth";
  look.setEnabled(false);
  auto& hitPart = part.add<HitPart>();
  hitPart.head = head;
  hitPart.damageMultiplier = head ? kHeadDamageMultiplier : 1;
}

}  // namespace

eng::Object& buildEnemy(eng::Engine& engine, eng::Object* parent, eng::Vec3 feet, float yawDegrees,
                        const EnemyStats& stats, EnemyRole role) {
  eng::Object& root = engine.createObject("Enemy", parent);
  root.transform().setPosition(feet + eng::Vec3{0, kEnemyBodyHeight / 2, 0});
  root.transform().setEulerAngles({0, yawDegrees, 0});
  // Carried by its legs (moved by its behaviour) until death frees the body.
  auto& body = root.add<eng::Rigidbody>(kBodyMass);
  body.setKinematic(true);
  body.setFreezeRotation(true);
  makePart(root, kBodySize, false);

  root.add<eng::AudioSource>().spatial = true;  // its shots are heard from where it stands
  auto& enemy = root.add<Enemy>();
  root.get<HitPart>()->owner = enemy;
  enemy.hitPoints = enemy.maxHitPoints = stats.hitPoints;
  auto& ai = root.add<EnemyAI>();
  ai.damage = stats.damage;
  ai.accuracy = stats.accuracy;
  ai.fireInterval = stats.fireInterval;
  ai.reactionSeconds = stats.reactionSeconds;
  ai.riflemanReach = stats.riflemanReach;

  eng::Object& head = engine.createObject("Head", &root);
  head.transform().setLocalPosition(kHeadOffset);
  makePart(head, kHeadSize, true);
  head.get<HitPart>()->owner = enemy;
  buildEnemyFigure(engine, root, head, role);
  return root;
}

}  // namespace kit
