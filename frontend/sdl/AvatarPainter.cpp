/*
 * Draws dancers as flat figures made of triangles placed from their bone positions. DrawStage
 * takes the avatars without a UI frame and DrawFramed those with one; each works out a Figure, the
 * map from world metres to pixels, and passes it to DrawAvatar. There Limb, Disc and Polygon
 * append to the shared `vertices`, whose order is the paint order, and Flush sends them to SDL
 * once per dancer. Captions come after the pass's figures. `drawn` is zeroed only by DrawStage, so
 * that pass has to run first for the count to cover both.
 */
#include "frontend/sdl/AvatarPainter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "frontend/sdl/ScreenQuad.h"
#include "frontend/sdl/TextPainter.h"
#include "platform/avatar/DynamicAvatar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace frontend::sdl {
namespace {

using platform::avatar::DynamicAvatar;
using platform::avatar::HumanBone;
using platform::avatar::WardrobeSlot;

// The stage as the audience sees it: metres to pixels at the front row as a share of the screen
// height, where the front row's floor is, and how much smaller and higher each metre back stands.
constexpr float STAGE_METRES_ON_SCREEN = 4.6f;
constexpr float FLOOR_LINE = 0.93f;
// The scale is divided by 1 + z * 0.12: a dancer 5 m back is drawn at 1 / 1.6 = 0.625 of the front
// row's size.
constexpr float DEPTH_SHRINK = 0.12f;
constexpr float DEPTH_RISE = 0.035f;
// Metres that DrawFramed fits into a frame. It is fixed, not measured per dancer, so differences
// in height still show between frames.
constexpr float FIGURE_HEIGHT = 1.85f;
constexpr float PI = 3.14159265f;

// Bare skin before the dancer's tint, and the two coloured lights from the wings.
constexpr engine::Color BASE_SKIN{1.0f, 0.88f, 0.78f, 1.0f};
constexpr engine::Color LEFT_LIGHT{1.0f, 0.3f, 0.85f, 1.0f};
constexpr engine::Color RIGHT_LIGHT{0.25f, 0.85f, 1.0f, 1.0f};
constexpr engine::Color DEFAULT_HAIR{0.12f, 0.08f, 0.07f, 1.0f};

engine::Color Multiply(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
engine::Color Mix(engine::Color a, engine::Color b, float t) { return engine::Color::Lerp(a, b, t); }
// Alpha stays as it is. A factor above 1 brightens, as the hair does with 1.2, and may push a
// channel past 1; ToSdl clamps that.
engine::Color Shade(engine::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// The clamp comes before the cast because a float outside the range of Uint8 has no defined
// conversion. Adding 0.5 rounds to the nearest step, so 0.5 becomes 128.
SDL_Color ToSdl(engine::Color color) {
  auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// `t` is not clamped: values above 1 run on past `b`, which the hands rely on.
SDL_FPoint Lerp(SDL_FPoint a, SDL_FPoint b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

} // namespace

// Where one dancer stands on the screen: the pixel its root lands on, the pixels per metre, and
// the root's world position that offsets are measured from.
struct AvatarPainter::Figure {
  float originX = 0.0f;
  float originY = 0.0f;
  float scale = 1.0f;
  float rootX = 0.0f;
  float rootY = 0.0f;

  // World y points up and screen y down, hence the minus. With origin (960, 1004), scale 200 and
  // the root at (0, 0), the point (0.5, 1.7) lands on (1060, 664). Depth is ignored, so a whole
  // figure shares the scale of its root.
  SDL_FPoint Map(engine::Vector3 world) const {
    return {originX + (world.x - rootX) * scale, originY - (world.y - rootY) * scale};
  }
};

// A dancer drawn in the current pass together with its map, kept so that DrawLabels can put
// captions in the same space.
struct AvatarPainter::Placed {
  const DynamicAvatar* avatar = nullptr;
  Figure figure;
};

AvatarPainter::AvatarPainter(SDL_Renderer* renderer_, TextPainter& text_) : renderer(renderer_), text(text_) {
  // Flush clears the list but a vector keeps its capacity, so later dancers reuse this memory.
  vertices.reserve(4096);
}

// Pairs each active, non-empty text with an avatar by climbing from the text's object until some
// ancestor has an avatar in its subtree. Texts with no such ancestor are dropped. The list holds
// raw pointers and is rebuilt before each use.
void AvatarPainter::CollectLabels() {
  labels.clear();
  for (const engine::TextMesh* label : engine::TextMesh::All()) {
    if (label->Text().empty() || !label->IsActiveAndEnabled()) {
      continue;
    }
    const DynamicAvatar* owner = nullptr;
    for (const engine::GameObject* node = label->gameObject(); node != nullptr && owner == nullptr;
         node = node->Parent()) {
      owner = node->GetComponentInChildren<DynamicAvatar>();
    }
    if (owner != nullptr) {
      labels.emplace_back(label, owner);
    }
  }
}

// Captions whose avatar was not drawn in this pass are skipped, which covers culled dancers and
// those belonging to the other pass. The character size is in world units, so it is multiplied by
// the dancer's scale and shrinks with distance.
void AvatarPainter::DrawLabels(const std::vector<Placed>& placed) {
  for (const auto& [label, owner] : labels) {
    const auto found =
        std::find_if(placed.begin(), placed.end(), [owner](const Placed& p) { return p.avatar == owner; });
    if (found == placed.end()) {
      continue;
    }
    const SDL_FPoint at = found->figure.Map(label->transform()->Position());
    text.DrawCaption(label, label->Text(), at, label->CharacterSize() * found->figure.scale, renderScale,
                     label->GetColor());
  }
}

// Projects a stage position to a pixel and a scale. On a 1920x1080 screen the point (1, 0, 2) has
// shrink 1 / 1.24 = 0.806, so a metre is 189 pixels, the floor is at 1080 * 0.86 = 929 and the
// result is about (1149, 929).
AvatarPainter::Placement AvatarPainter::StagePoint(float x, float y, float z, float screenWidth, float screenHeight) {
  // The clamp at -4 keeps the divisor at 0.52 or more, so a dancer far in front of the first row
  // neither grows without limit nor flips sign.
  const float shrink = 1.0f / (1.0f + std::max(z, -4.0f) * DEPTH_SHRINK);
  const float metre = screenHeight / STAGE_METRES_ON_SCREEN * shrink;
  const float floor = screenHeight * (FLOOR_LINE - z * DEPTH_RISE);
  return {screenWidth * 0.5f + x * metre, floor - y * metre, metre};
}

void AvatarPainter::DrawStage(float screenWidth, float screenHeight) {
  drawn = 0;
  order.clear();
  for (const DynamicAvatar* avatar : DynamicAvatar::All()) {
    if (avatar->IsBuilt() && avatar->IsActiveAndEnabled() && avatar->Frame() == nullptr &&
        avatar->Bone(HumanBone::Hips) != nullptr) {
      order.push_back(avatar);
    }
  }
  // The back row first, so the front row stands before it.
  std::stable_sort(order.begin(), order.end(), [](const DynamicAvatar* a, const DynamicAvatar* b) {
    // Larger z is further back. The stable sort leaves dancers at equal depth in the order All()
    // lists them, so overlap among them does not depend on the sort.
    return a->transform()->Position().z > b->transform()->Position().z;
  });
  std::vector<Placed> placed;
  for (const DynamicAvatar* avatar : order) {
    const engine::Vector3 root = avatar->transform()->Position();
    const Placement at = StagePoint(root.x, root.y, root.z, screenWidth, screenHeight);
    const Figure figure{at.x, at.y, at.scale, root.x, root.y};
    if (engine::SkinnedMeshRenderer* skin = avatar->Renderer()) {
      // The bones' box with a margin for the limbs' width, the hair and the shadow.
      const SDL_FPoint low = figure.Map(skin->BoundsMin());
      // The y axis flips in Map, so the world minimum lands lower on the screen than the maximum;
      // the min and max below sort that out for both axes.
      const SDL_FPoint high = figure.Map(skin->BoundsMax());
      const float margin = 0.6f * figure.scale;
      const bool onScreen =
          std::max(low.x, high.x) + margin >= 0.0f && std::min(low.x, high.x) - margin <= screenWidth &&
          std::max(low.y, high.y) + margin >= 0.0f && std::min(low.y, high.y) - margin <= screenHeight;
      // Set on each pass for both outcomes, so a dancer who comes back into view is marked visible
      // again.
      skin->SetVisible(onScreen);
      if (!onScreen) {
        continue;
      }
    }
    DrawAvatar(*avatar, figure);
    placed.push_back({avatar, figure});
  }
  CollectLabels();
  DrawLabels(placed);
}

// Draws the avatars that are tied to a UI rectangle. They are not sorted by depth; they follow the
// order of All(). An avatar whose frame is inactive anywhere up its hierarchy is left out.
void AvatarPainter::DrawFramed(float /*screenWidth*/, float screenHeight) {
  std::vector<Placed> placed;
  for (const DynamicAvatar* avatar : DynamicAvatar::All()) {
    const engine::RectTransform* frame = avatar->Frame();
    if (frame == nullptr || !avatar->IsBuilt() || !avatar->IsActiveAndEnabled() ||
        !frame->gameObject()->ActiveInHierarchy() || avatar->Bone(HumanBone::Hips) == nullptr) {
      continue;
    }
    const SDL_FRect box = ScreenQuad::Of(*frame, nullptr, screenHeight).Bounds();
    // The figure height fills 94% of the frame and the feet stand at 99% of it, leaving about 5%
    // free above. A frame 200 pixels high gives 200 * 0.94 / 1.85 = 101.6 pixels per metre.
    const float scale = box.h * 0.94f / FIGURE_HEIGHT;
    const engine::Vector3 root = avatar->transform()->Position();
    const Figure figure{box.x + box.w * avatar->FrameHorizontal(), box.y + box.h * 0.99f, scale, root.x, root.y};
    if (engine::SkinnedMeshRenderer* skin = avatar->Renderer()) {
      skin->SetVisible(true);
    }
    DrawAvatar(*avatar, figure);
    placed.push_back({avatar, figure});
  }
  if (!placed.empty()) {
    CollectLabels();
    DrawLabels(placed);
  }
}

// Paints one dancer from back to front: shadow, legs, torso and clothes, neck and head, then arms.
// Bones may be missing; each part checks the ones it needs and is left out without them, but
// without hips nothing is drawn or counted. Clothing comes from the wardrobe slots, where an empty
// slot is null and mostly falls back to skin.
void AvatarPainter::DrawAvatar(const DynamicAvatar& avatar, const Figure& figure) {
  auto at = [&](HumanBone bone) -> std::optional<SDL_FPoint> {
    const engine::Transform* transform = avatar.Bone(bone);
    if (transform == nullptr) {
      return std::nullopt;
    }
    return figure.Map(transform->Position());
  };
  const float m = figure.scale; // pixels per metre
  // Limbs a little fuller than life, so a figure reads at battle size.
  const float build = (avatar.Race() != nullptr ? avatar.Race()->build : 1.0f) * 1.9f;
  const bool female = avatar.ActiveRace() == "HumanFemale";

  const engine::Color tint = avatar.GetColor(DynamicAvatar::SKIN_COLOR).value_or(engine::Color::White());
  const engine::Color skin = Multiply(BASE_SKIN, tint);
  const engine::Color hairColor =
      avatar.GetColor(DynamicAvatar::HAIR_COLOR)
          .value_or(avatar.Slot(WardrobeSlot::Hair) != nullptr ? avatar.Slot(WardrobeSlot::Hair)->primary
                                                               : DEFAULT_HAIR);
  const auto* top = avatar.Slot(WardrobeSlot::Chest);
  const auto* bottom = avatar.Slot(WardrobeSlot::Legs);
  const auto* shoes = avatar.Slot(WardrobeSlot::Feet);
  const auto* gloves = avatar.Slot(WardrobeSlot::Hands);
  const auto* hair = avatar.Slot(WardrobeSlot::Hair);
  const std::string topStyle = top != nullptr ? top->style : std::string();
  const std::string bottomStyle = bottom != nullptr ? bottom->style : std::string();
  const engine::Color topColor = top != nullptr ? top->primary : Shade(skin, 0.9f);
  const engine::Color trim = top != nullptr ? top->secondary : RIGHT_LIGHT;
  const engine::Color legColor = bottom != nullptr ? bottom->primary : skin;
  const bool longSleeves = topStyle == "jacket" || topStyle == "hoodie" || topStyle == "shirt";
  const bool shortSleeves = topStyle == "blouse" || topStyle == "dress";
  // A dress is a top that brings its own skirt, coloured like the top; any other skirt takes the
  // colour of the leg slot.
  const bool skirt = bottomStyle == "skirt" || topStyle == "dress";
  const engine::Color skirtColor = topStyle == "dress" ? topColor : legColor;

  const auto hips = at(HumanBone::Hips);
  const auto chest = at(HumanBone::Chest);
  const auto neck = at(HumanBone::Neck);
  const auto head = at(HumanBone::Head);
  if (!hips) {
    return;
  }
  ++drawn;

  // A soft shadow and a pool of light on the floor under the dancer.
  const SDL_FPoint floorAt{figure.originX, figure.originY};
  Disc({floorAt.x, floorAt.y + 0.02f * m}, 0.55f * m, 0.09f * m, engine::Color(0.0f, 0.0f, 0.0f, 0.55f),
       engine::Color(0.0f, 0.0f, 0.0f, 0.0f));

  // Legs: thigh and shin in the trousers' colour (skin under a skirt), then the shoes.
  for (const bool left : {false, true}) {
    const HumanBone upper = left ? HumanBone::LeftUpperLeg : HumanBone::RightUpperLeg;
    const HumanBone lower = left ? HumanBone::LeftLowerLeg : HumanBone::RightLowerLeg;
    const HumanBone foot = left ? HumanBone::LeftFoot : HumanBone::RightFoot;
    const HumanBone toes = left ? HumanBone::LeftToes : HumanBone::RightToes;
    const auto a = at(upper);
    const auto b = at(lower);
    const auto c = at(foot);
    const auto d = at(toes);
    if (!a || !b) {
      continue;
    }
    const engine::Color legs = skirt ? skin : legColor;
    // The dancer faces the audience, so the left limbs are on the right of the screen and catch
    // the light from that side.
    const engine::Color rim = left ? RIGHT_LIGHT : LEFT_LIGHT;
    const float thigh = (bottomStyle == "pants" ? 0.085f : 0.075f) * build;
    Limb(*a, *b, thigh * m, 0.058f * build * m, legs, rim);
    // The shin begins at the width the thigh ended with, so the knee has no step. Only pants and
    // trousers colour the shin; other styles leave it bare.
    if (c) {
      Limb(*b, *c, 0.058f * build * m, (bottomStyle == "pants" ? 0.055f : 0.04f) * build * m,
           bottomStyle == "pants" || bottomStyle == "trousers" ? legColor : skin, rim);
      if (d) {
        const engine::Color shoe = shoes != nullptr ? shoes->primary : Shade(skin, 0.8f);
        // Pushes the toes 5 cm outwards on each side, so feet seen from the front still have some
        // length on the screen.
        const SDL_FPoint toe{d->x + (left ? 0.05f : -0.05f) * m, d->y};
        Limb(*c, toe, 0.05f * m, 0.045f * m, shoe, rim);
        if (shoes != nullptr) {
          // The sole: a thin strip just below the shoe in its second colour.
          Limb({c->x, c->y + 0.035f * m}, {toe.x, toe.y + 0.03f * m}, 0.014f * m, 0.014f * m, shoes->secondary,
               shoes->secondary);
        }
      }
    }
  }

  // The torso: a tapered body from the hips to the shoulders, the top over it.
  const auto leftShoulder = at(HumanBone::LeftUpperArm);
  const auto rightShoulder = at(HumanBone::RightUpperArm);
  const auto leftHip = at(HumanBone::LeftUpperLeg);
  const auto rightHip = at(HumanBone::RightUpperLeg);
  // The outline runs right hip, right waist, right shoulder, left shoulder, left waist, left hip.
  // The clothes below refer to these points by index, so the order must stay. Points on the right
  // move outwards by subtracting x, those on the left by adding it.
  if (chest && leftShoulder && rightShoulder && leftHip && rightHip) {
    const float hipOut = 0.05f * m * (female ? 1.2f : 1.0f);
    const float shoulderOut = 0.035f * m * build;
    const SDL_FPoint waistL = Lerp(*leftHip, *leftShoulder, 0.45f);
    const SDL_FPoint waistR = Lerp(*rightHip, *rightShoulder, 0.45f);
    const float waistIn = (female ? 0.025f : 0.0f) * m;
    std::vector<SDL_FPoint> body{{rightHip->x - hipOut, rightHip->y + 0.02f * m},
                                 {waistR.x + waistIn, waistR.y},
                                 {rightShoulder->x - shoulderOut, rightShoulder->y - 0.02f * m},
                                 {leftShoulder->x + shoulderOut, leftShoulder->y - 0.02f * m},
                                 {waistL.x - waistIn, waistL.y},
                                 {leftHip->x + hipOut, leftHip->y + 0.02f * m}};
    // Glow round the body, then skin, then the top over its share of it.
    std::vector<SDL_FPoint> glow = body;
    const SDL_FPoint middle = Lerp(*hips, *chest, 0.5f);
    for (SDL_FPoint& p : glow) {
      // Grows the outline from the middle of the trunk, 12% sideways and 6% up and down, so a soft
      // border shows round the body painted over it.
      p = {middle.x + (p.x - middle.x) * 1.12f, middle.y + (p.y - middle.y) * 1.06f};
    }
    Polygon(glow, trim.WithAlpha(0.35f), LEFT_LIGHT.WithAlpha(0.2f));
    Polygon(body, Shade(skin, 1.0f), Shade(skin, 0.8f));
    if (top != nullptr) {
      std::vector<SDL_FPoint> cloth = body;
      if (topStyle == "crop") {
        // Stops above the waist: the midriff shows.
        cloth[0] = Lerp(body[1], body[2], 0.35f);
        cloth[5] = Lerp(body[4], body[3], 0.35f);
        // The waist points collapse onto the new hem instead of being removed. The shape keeps its
        // six indices, and the trim below still finds the hem at 0 and 5 and the shoulders at 2
        // and 3.
        cloth[1] = cloth[0];
        cloth[4] = cloth[5];
      }
      Polygon(cloth, Mix(topColor, engine::Color::White(), 0.12f), Shade(topColor, 0.7f));
      // Trim along the hem and the neckline, catching the light.
      Limb(cloth[0], cloth[5], 0.018f * m, 0.018f * m, trim, trim);
      if (neck) {
        Limb({neck->x - 0.06f * m, neck->y + 0.01f * m}, {neck->x, neck->y + 0.05f * m}, 0.015f * m, 0.015f * m, trim,
             trim);
        Limb({neck->x, neck->y + 0.05f * m}, {neck->x + 0.06f * m, neck->y + 0.01f * m}, 0.015f * m, 0.015f * m, trim,
             trim);
      }
      if (topStyle == "jacket") {
        Limb(Lerp(cloth[2], cloth[3], 0.5f), Lerp(cloth[0], cloth[5], 0.5f), 0.012f * m, 0.012f * m, Shade(trim, 0.9f),
             trim);
      }
    }
    if (skirt) {
      const float flare = 0.16f * m;
      const auto leftKnee = at(HumanBone::LeftLowerLeg);
      const auto rightKnee = at(HumanBone::RightLowerLeg);
      // Screen y grows downwards, so max picks the lower knee; the hem hangs 4 cm above it.
      // Without both knees it hangs 40 cm below the hips.
      const float hemY = leftKnee && rightKnee ? std::max(leftKnee->y, rightKnee->y) - 0.04f * m : hips->y + 0.4f * m;
      // The hem follows the midpoint of the knees, so the skirt swings with the legs while its top
      // stays on the hips.
      const float sway = leftKnee && rightKnee ? (leftKnee->x + rightKnee->x) * 0.5f - hips->x : 0.0f;
      std::vector<SDL_FPoint> cloth{{rightHip->x - hipOut, rightHip->y - 0.04f * m},
                                    {leftHip->x + hipOut, leftHip->y - 0.04f * m},
                                    {hips->x + sway + flare + 0.06f * m, hemY},
                                    {hips->x + sway - flare - 0.06f * m, hemY}};
      Polygon(cloth, Mix(skirtColor, engine::Color::White(), 0.1f), Shade(skirtColor, 0.65f));
      Limb(cloth[3], cloth[2], 0.016f * m, 0.016f * m, trim, trim);
    } else if (bottom != nullptr) {
      // A belt where the trousers meet the top.
      Limb({rightHip->x - hipOut, rightHip->y - 0.03f * m}, {leftHip->x + hipOut, leftHip->y - 0.03f * m}, 0.03f * m,
           0.03f * m, Shade(legColor, 0.75f), bottom->secondary);
    }
  }

  // Neck and head.
  if (neck && head) {
    Limb(*neck, *head, 0.05f * m, 0.045f * m, Shade(skin, 0.9f), LEFT_LIGHT);
  }
  const float headRadius = (avatar.Race() != nullptr ? avatar.Race()->headRadius : 0.11f) * m;
  if (head) {
    // The head bone is at the base of the skull, so the face's centre is lifted by nearly one
    // radius.
    const SDL_FPoint face{head->x, head->y - headRadius * 0.95f};
    const std::string style = hair != nullptr ? hair->style : std::string();
    // Hair that falls behind the head.
    if (style == "long" || style == "bob") {
      const float length = style == "long" ? 2.6f : 1.5f;
      std::vector<SDL_FPoint> back{{face.x - headRadius * 1.15f, face.y - headRadius * 0.2f},
                                   {face.x + headRadius * 1.15f, face.y - headRadius * 0.2f},
                                   {face.x + headRadius * 1.1f, face.y + headRadius * length},
                                   {face.x - headRadius * 1.1f, face.y + headRadius * length}};
      Polygon(back, Shade(hairColor, 1.2f), Shade(hairColor, 0.7f));
    } else if (style == "ponytail") {
      // The tail changes sides with the mirrored pose. A matched style name means `hair` is not
      // null, so its second colour can be read here.
      const float swing = avatar.PoseMirrored() ? -1.0f : 1.0f;
      Limb({face.x + swing * headRadius * 0.7f, face.y - headRadius * 0.6f},
           {face.x + swing * headRadius * 1.6f, face.y + headRadius * 1.6f}, headRadius * 0.55f, headRadius * 0.25f,
           hairColor, hair->secondary);
    }
    Disc(face, headRadius * 1.08f, headRadius * 1.1f, LEFT_LIGHT.WithAlpha(0.3f), RIGHT_LIGHT.WithAlpha(0.0f));
    Disc(face, headRadius * 0.9f, headRadius, Mix(skin, engine::Color::White(), 0.15f), Shade(skin, 0.78f));
    // Eyes and a smile, enough to read which way the dancer faces at battle size.
    const engine::Color eye{0.08f, 0.06f, 0.1f, 1.0f};
    Disc({face.x - headRadius * 0.32f, face.y}, headRadius * 0.1f, headRadius * 0.13f, eye, eye);
    Disc({face.x + headRadius * 0.32f, face.y}, headRadius * 0.1f, headRadius * 0.13f, eye, eye);
    Limb({face.x - headRadius * 0.25f, face.y + headRadius * 0.45f},
         {face.x + headRadius * 0.25f, face.y + headRadius * 0.45f}, headRadius * 0.08f, headRadius * 0.08f,
         Shade(skin, 0.55f), Shade(skin, 0.55f));
    // Hair on top: a cap of the style's shape.
    if (hair != nullptr) {
      // Sets how far down the cap reaches: its lower edge is 0.55 of a radius above the face's
      // centre for a buzz cut and 0.35 for the other styles.
      const float capDepth = style == "buzz" ? 0.35f : 0.55f;
      std::vector<SDL_FPoint> cap;
      const int segments = 14;
      for (int i = 0; i <= segments; ++i) {
        // Angles from PI to 2 PI have a negative sine, which is up on the screen: the arc goes
        // from the left side over the crown to the right. The two points added after the loop
        // close it along the hairline.
        const float angle = PI + PI * static_cast<float>(i) / segments;
        cap.push_back({face.x + std::cos(angle) * headRadius * 0.98f, face.y + std::sin(angle) * headRadius * 1.05f});
      }
      cap.push_back({face.x + headRadius * 0.98f, face.y - headRadius * (1.0f - capDepth) + headRadius * 0.1f});
      cap.push_back({face.x - headRadius * 0.98f, face.y - headRadius * (1.0f - capDepth) + headRadius * 0.1f});
      Polygon(cap, Mix(hairColor, hair->secondary, 0.25f), hairColor);
      if (style == "quiff") {
        Disc({face.x + headRadius * 0.2f, face.y - headRadius * 1.05f}, headRadius * 0.7f, headRadius * 0.35f,
             Mix(hairColor, hair->secondary, 0.3f), hairColor);
      } else if (style == "curls") {
        for (int i = 0; i < 5; ++i) {
          // Five curls, 36 degrees apart from 198 to 342, with the middle one at 270 on the crown.
          const float angle = PI * (1.1f + 0.2f * static_cast<float>(i));
          Disc({face.x + std::cos(angle) * headRadius, face.y + std::sin(angle) * headRadius}, headRadius * 0.32f,
               headRadius * 0.32f, Mix(hairColor, hair->secondary, 0.2f), hairColor);
        }
      }
    }
  }

  // Arms over the body: upper arm, forearm and hand, in sleeves where the top has them.
  for (const bool left : {false, true}) {
    const auto a = at(left ? HumanBone::LeftUpperArm : HumanBone::RightUpperArm);
    const auto b = at(left ? HumanBone::LeftLowerArm : HumanBone::RightLowerArm);
    const auto c = at(left ? HumanBone::LeftHand : HumanBone::RightHand);
    const auto d = at(left ? HumanBone::LeftMiddleProximal : HumanBone::RightMiddleProximal);
    if (!a || !b) {
      continue;
    }
    const engine::Color rim = left ? RIGHT_LIGHT : LEFT_LIGHT;
    // Short sleeves colour the upper arm only; the forearm takes the top's colour just for long
    // ones.
    const engine::Color sleeve = longSleeves || shortSleeves ? topColor : skin;
    Limb(*a, *b, 0.062f * build * m, 0.05f * build * m, sleeve, rim);
    if (c) {
      Limb(*b, *c, 0.05f * build * m, 0.04f * build * m, longSleeves ? topColor : skin, rim);
      // Runs twice the distance from the wrist to the middle finger's first joint, which stands in
      // for the fingers. Without that joint the hand shrinks to the round ends of a limb of no
      // length.
      const SDL_FPoint tip = d ? Lerp(*c, *d, 2.0f) : *c;
      const engine::Color hand = gloves != nullptr ? gloves->primary : skin;
      Limb(*c, tip, 0.045f * m, 0.035f * m, hand, gloves != nullptr ? gloves->secondary : rim);
    }
  }
  // Sent before the next dancer is built, so whoever is drawn later covers this one.
  Flush();
}

// Draws a tapered, round-ended stroke between two points: a soft glow, two shaded halves, then
// discs at the ends. The widths are full widths in pixels. The lit side depends on the direction:
// a limb going straight down the screen is lit on its left, so swapping `a` and `b` moves the
// light to the other side.
void AvatarPainter::Limb(SDL_FPoint a, SDL_FPoint b, float widthA, float widthB, engine::Color color,
                         engine::Color rim) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // The unit normal, a quarter turn from the limb's direction. When both ends meet there is no
  // direction, and a fixed normal avoids dividing by zero.
  const float nx = length > 0.0001f ? -dy / length : 1.0f;
  const float ny = length > 0.0001f ? dx / length : 0.0f;
  const float ha = widthA * 0.5f;
  const float hb = widthB * 0.5f;
  // The rim glow a little wider than the limb, then the limb lit on one side and shaded on the other.
  const float glow = 1.35f;
  const engine::Color rimSoft = rim.WithAlpha(0.4f * color.a);
  const engine::Color lit = Mix(color, engine::Color::White(), 0.18f);
  const engine::Color dark = Mix(Shade(color, 0.62f), rim, 0.18f);
  // Expects p0 to p1 along one edge and p2 to p3 back along the other. Each edge has one colour,
  // so the blend runs across the limb and not along it.
  auto quad = [this](SDL_FPoint p0, SDL_FPoint p1, SDL_FPoint p2, SDL_FPoint p3, engine::Color c0, engine::Color c1) {
    const SDL_Color s0 = ToSdl(c0);
    const SDL_Color s1 = ToSdl(c1);
    vertices.push_back({p0, s0, {0, 0}});
    vertices.push_back({p1, s0, {0, 0}});
    vertices.push_back({p2, s1, {0, 0}});
    vertices.push_back({p0, s0, {0, 0}});
    vertices.push_back({p2, s1, {0, 0}});
    vertices.push_back({p3, s1, {0, 0}});
  };
  quad({a.x + nx * ha * glow, a.y + ny * ha * glow}, {b.x + nx * hb * glow, b.y + ny * hb * glow},
       {b.x - nx * hb * glow, b.y - ny * hb * glow}, {a.x - nx * ha * glow, a.y - ny * ha * glow}, rimSoft, rimSoft);
  Disc(a, ha * glow, ha * glow, rimSoft, rimSoft.WithAlpha(0.0f));
  Disc(b, hb * glow, hb * glow, rimSoft, rimSoft.WithAlpha(0.0f));
  // Two halves: the lit side to the centre line, the centre line to the shaded side.
  quad({a.x + nx * ha, a.y + ny * ha}, {b.x + nx * hb, b.y + ny * hb}, b, a, lit, color);
  quad(a, b, {b.x - nx * hb, b.y - ny * hb}, {a.x - nx * ha, a.y - ny * ha}, color, dark);
  // The round ends hide the gaps that straight strips leave at bent joints.
  Disc(a, ha, ha, color, Shade(color, 0.85f));
  Disc(b, hb, hb, color, Shade(color, 0.85f));
}

// A fan of triangles blending from the centre's colour to the edge's. An outer colour with zero
// alpha makes a soft glow or shadow.
void AvatarPainter::Disc(SDL_FPoint centre, float radiusX, float radiusY, engine::Color inner, engine::Color outer) {
  // More segments for larger discs: a radius of 30 pixels gives 24, anything under about 12 keeps
  // the minimum of 10 and from 45 up it is 36.
  const int segments = std::clamp(static_cast<int>(std::max(radiusX, radiusY) * 0.8f), 10, 36);
  const SDL_Color in = ToSdl(inner);
  const SDL_Color out = ToSdl(outer);
  for (int i = 0; i < segments; ++i) {
    const float a0 = 2.0f * PI * static_cast<float>(i) / segments;
    const float a1 = 2.0f * PI * static_cast<float>(i + 1) / segments;
    vertices.push_back({centre, in, {0, 0}});
    vertices.push_back({{centre.x + std::cos(a0) * radiusX, centre.y + std::sin(a0) * radiusY}, out, {0, 0}});
    vertices.push_back({{centre.x + std::cos(a1) * radiusX, centre.y + std::sin(a1) * radiusY}, out, {0, 0}});
  }
}

// Fills a shape with a vertical blend by joining each edge to the average of the points. Every
// edge has to be visible from that average, which holds for convex shapes; a deep notch would be
// painted over. Fewer than three points draw nothing.
void AvatarPainter::Polygon(const std::vector<SDL_FPoint>& points, engine::Color topColor, engine::Color bottomColor) {
  if (points.size() < 3) {
    return;
  }
  float minY = points.front().y;
  float maxY = points.front().y;
  SDL_FPoint centre{0.0f, 0.0f};
  for (const SDL_FPoint& p : points) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
    centre.x += p.x;
    centre.y += p.y;
  }
  centre.x /= static_cast<float>(points.size());
  centre.y /= static_cast<float>(points.size());
  // At least one pixel, so a flat shape does not divide by zero.
  const float span = std::max(maxY - minY, 1.0f);
  auto colourAt = [&](float y) { return ToSdl(Mix(topColor, bottomColor, (y - minY) / span)); };
  for (std::size_t i = 0; i < points.size(); ++i) {
    const SDL_FPoint& p0 = points[i];
    // The modulo joins the last point back to the first, so callers do not repeat it.
    const SDL_FPoint& p1 = points[(i + 1) % points.size()];
    vertices.push_back({centre, colourAt(centre.y), {0, 0}});
    vertices.push_back({p0, colourAt(p0.y), {0, 0}});
    vertices.push_back({p1, colourAt(p1.y), {0, 0}});
  }
}

// Sends the collected triangles in one call and empties the list for the next dancer. Without an
// index array SDL takes the vertices in threes, so each helper has to append whole triangles.
// Blending is switched on because the glows and shadows depend on alpha.
void AvatarPainter::Flush() {
  if (vertices.empty()) {
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
  vertices.clear();
}

} // namespace frontend::sdl
