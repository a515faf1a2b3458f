/*
 * Assembles a pedestrian under a given root object: first a tree of bone objects, then a box mesh
 * placed from those bones, then the animator, ragdoll, character mover and hit trigger that depend
 * on them. One BodyShape row sets the proportions of skeleton, mesh, ragdoll and colliders, so
 * they stay matched to each other. Mesh pieces, ragdoll parts and hand chains refer to bones by
 * name, so a rename has to be carried through all of them. Skeletons and materials are made on
 * first use and then shared between pedestrians.
 */
#include "traffic/templates/NPCHumanoid.h"

#include <array>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/animation/RagdollBlend.h"
#include "platform/animation/SkinnedMeshRenderer.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/Ragdoll.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "traffic/NPCMovement.h"
#include "traffic/templates/NPCClips.h"

using platform::Color;
using platform::Vec3;

namespace {

// Factors on the sizes of build 0. For the second row (1.07, 0.92) the hips stand at 0.95 * 1.07 =
// 1.017 and the shoulders sit 0.23 * 0.92 = 0.212 from the middle.
struct BodyShape {
    float height;  // scales lengths
    float girth;   // scales widths
};
// Indexed by build number. If kBuildCount grows without a new row here, the extra entry is filled
// with zeros and that build collapses to no size.
constexpr std::array<BodyShape, NPCHumanoid::kBuildCount> kBuilds = {{{1.0f, 1.0f}, {1.07f, 0.92f}, {0.93f, 1.15f}}};

// One box of the mesh, in its bone's frame; slot 0 skin, 1 clothes; the tint darkens trousers,
// shoes and hair against their slot's colour.
struct Piece {
    // Has to match a name added in MakeSkeleton; a piece whose bone is not found is skipped
    // without an error.
    const char* bone;
    Vec3 centre;
    Vec3 size;
    // Indexes two-element arrays in Build, so only 0 and 1 are valid.
    int slot;
    float tint;
};

// Sizes are for build 0. Limb bones point down from their joint, hence the negative y centres: the
// upper arm box runs from 0.02 to -0.28, just reaching the elbow that MakeSkeleton puts at -0.28.
const Piece kPieces[] = {
    {"Hips", {0, 0.0f, 0}, {0.34f, 0.18f, 0.2f}, 1, 0.45f},
    {"Spine", {0, 0.1f, 0}, {0.32f, 0.22f, 0.19f}, 1, 1},
    {"Chest", {0, 0.1f, 0}, {0.38f, 0.24f, 0.21f}, 1, 1},
    {"Head", {0, 0.04f, 0}, {0.1f, 0.08f, 0.1f}, 0, 1},
    {"Head", {0, 0.18f, 0.01f}, {0.2f, 0.24f, 0.22f}, 0, 1},
    {"Head", {0, 0.31f, -0.01f}, {0.21f, 0.05f, 0.23f}, 0, 0.25f},
    {"UpperArm.L", {0, -0.13f, 0}, {0.1f, 0.3f, 0.1f}, 1, 1},
    {"LowerArm.L", {0, -0.12f, 0}, {0.09f, 0.26f, 0.09f}, 0, 1},
    {"Hand.L", {0, -0.05f, 0}, {0.08f, 0.1f, 0.05f}, 0, 1},
    {"UpperArm.R", {0, -0.13f, 0}, {0.1f, 0.3f, 0.1f}, 1, 1},
    {"LowerArm.R", {0, -0.12f, 0}, {0.09f, 0.26f, 0.09f}, 0, 1},
    {"Hand.R", {0, -0.05f, 0}, {0.08f, 0.1f, 0.05f}, 0, 1},
    {"UpperLeg.L", {0, -0.21f, 0}, {0.15f, 0.45f, 0.16f}, 1, 0.45f},
    {"LowerLeg.L", {0, -0.2f, 0}, {0.12f, 0.43f, 0.13f}, 1, 0.45f},
    {"Foot.L", {0, -0.02f, 0.05f}, {0.11f, 0.07f, 0.24f}, 0, 0.2f},
    {"UpperLeg.R", {0, -0.21f, 0}, {0.15f, 0.45f, 0.16f}, 1, 0.45f},
    {"LowerLeg.R", {0, -0.2f, 0}, {0.12f, 0.43f, 0.13f}, 1, 0.45f},
    {"Foot.R", {0, -0.02f, 0.05f}, {0.11f, 0.07f, 0.24f}, 0, 0.2f},
};

// Positions are relative to the parent bone. A parent has to be added before its children, because
// Build looks up the parent object while walking the list once. The order must also be the same
// for every build, since the shared clips address bones by it. Down one leg of build 0 the ankle
// ends at 0.95 - 0.05 - 0.43 - 0.42 = 0.05 above the root.
std::shared_ptr<platform::Skeleton> MakeSkeleton(const BodyShape& b) {
    auto s = std::make_shared<platform::Skeleton>();
    const float h = b.height, w = b.girth;
    int hips = s->Add("Hips", -1, Vec3(0, 0.95f * h, 0));
    int spine = s->Add("Spine", hips, Vec3(0, 0.1f * h, 0));
    int chest = s->Add("Chest", spine, Vec3(0, 0.2f * h, 0));
    s->Add("Head", chest, Vec3(0, 0.24f * h, 0));
    // Left is negative x. The arms hang from the chest and the legs from the hips, so bending the
    // spine moves the arms but not the legs.
    for (float side : {-1.0f, 1.0f}) {
        const std::string tag = side < 0 ? ".L" : ".R";
        int upper = s->Add("UpperArm" + tag, chest, Vec3(0.23f * w * side, 0.19f * h, 0));
        int lower = s->Add("LowerArm" + tag, upper, Vec3(0, -0.28f * h, 0));
        s->Add("Hand" + tag, lower, Vec3(0, -0.25f * h, 0));
    }
    for (float side : {-1.0f, 1.0f}) {
        const std::string tag = side < 0 ? ".L" : ".R";
        int upper = s->Add("UpperLeg" + tag, hips, Vec3(0.1f * w * side, -0.05f * h, 0));
        int lower = s->Add("LowerLeg" + tag, upper, Vec3(0, -0.43f * h, 0));
        s->Add("Foot" + tag, lower, Vec3(0, -0.42f * h, 0));
    }
    return s;
}

// Coarser than the skeleton: chest, hands and feet get no body of their own. Parents are therefore
// indices into this list, not bone indices; the head hangs on the spine body although its bone's
// parent is the chest. The masses add up to 74 for every build, as they are not scaled.
std::vector<platform::RagdollPart> RagdollParts(const BodyShape& b) {
    const float h = b.height, w = b.girth;
    std::vector<platform::RagdollPart> parts;
    // Returns the new part's index, which the next part down the limb takes as its parent.
    auto add = [&](const char* bone, int parent, Vec3 centre, float r, float len, int axis, float mass, Vec3 limits) {
        parts.push_back({bone, parent, centre, r, len, axis, mass, limits});
        return static_cast<int>(parts.size()) - 1;
    };
    // The root of the ragdoll, with no parent and so no joint limits. It alone uses axis 0, which
    // is why its length follows girth; the spine and limbs use axis 1 and follow height.
    int hips = add("Hips", -1, Vec3(0), 0.11f * w, 0.14f * w, 0, 12, Vec3(0));
    int spine = add("Spine", hips, Vec3(0, 0.2f * h, 0), 0.14f * w, 0.2f * h, 1, 20, Vec3(35, 25, 20));
    add("Head", spine, Vec3(0, 0.16f * h, 0), 0.12f, 0.08f, 1, 5, Vec3(40, 50, 30));
    for (const char* side : {".L", ".R"}) {
        int upper = add((std::string("UpperArm") + side).c_str(), spine, Vec3(0, -0.13f * h, 0), 0.06f, 0.16f * h, 1, 2.5f, Vec3(80, 40, 80));
        add((std::string("LowerArm") + side).c_str(), upper, Vec3(0, -0.16f * h, 0), 0.05f, 0.24f * h, 1, 2, Vec3(70, 10, 10));
    }
    for (const char* side : {".L", ".R"}) {
        int upper = add((std::string("UpperLeg") + side).c_str(), hips, Vec3(0, -0.21f * h, 0), 0.08f * w, 0.28f * h, 1, 9, Vec3(70, 20, 30));
        add((std::string("LowerLeg") + side).c_str(), upper, Vec3(0, -0.24f * h, 0), 0.065f, 0.34f * h, 1, 5, Vec3(70, 5, 5));
    }
    return parts;
}

std::shared_ptr<platform::Material> Lit(const Color& c) { return platform::Material::Create(c); }

}  // namespace

// The first call builds the skeletons of all builds in one go; later calls only hand out shared
// pointers. A build outside the range, such as -1 or 3, gets build 0.
std::shared_ptr<const platform::Skeleton> NPCHumanoid::SkeletonFor(int build) {
    static const std::array<std::shared_ptr<const platform::Skeleton>, kBuildCount> skeletons = [] {
        std::array<std::shared_ptr<const platform::Skeleton>, kBuildCount> out;
        for (int i = 0; i < kBuildCount; ++i) out[static_cast<size_t>(i)] = MakeSkeleton(kBuilds[static_cast<size_t>(i)]);
        return out;
    }();
    return skeletons[static_cast<size_t>(build < 0 || build >= kBuildCount ? 0 : build)];
}

// These materials are shared, so changing one recolours every pedestrian that wears it. Build puts
// on the first entry of each list as the starting look.
const std::vector<std::shared_ptr<platform::Material>>& NPCHumanoid::Skins() {
    static const std::vector<std::shared_ptr<platform::Material>> skins = {
        Lit(Color(0.96f, 0.8f, 0.69f)), Lit(Color(0.87f, 0.67f, 0.5f)), Lit(Color(0.62f, 0.43f, 0.3f)),
        Lit(Color(0.4f, 0.27f, 0.19f))};
    return skins;
}

const std::vector<std::shared_ptr<platform::Material>>& NPCHumanoid::Clothes() {
    static const std::vector<std::shared_ptr<platform::Material>> clothes = {
        Lit(Color(0.8f, 0.15f, 0.12f)), Lit(Color(0.15f, 0.35f, 0.75f)), Lit(Color(0.2f, 0.55f, 0.25f)),
        Lit(Color(0.9f, 0.75f, 0.2f)),  Lit(Color(0.55f, 0.55f, 0.58f)), Lit(Color(0.45f, 0.25f, 0.55f))};
    return clothes;
}

// Meant to run once on a fresh root, since each call adds another set of children and components.
platform::SceneObject& NPCHumanoid::Build(platform::SceneObject& root, int build) {
    // Clamped here as well as in SkeletonFor, because the number also indexes kBuilds; both must
    // settle on the same build.
    const int b = build < 0 || build >= kBuildCount ? 0 : build;
    const auto skeleton = SkeletonFor(b);
    root.SetLayer(NPCMovement::kLivingLayer);

    platform::SceneObject* skeletonRoot = root.CreateChild("Skeleton");
    skeletonRoot->SetTag("Skeleton");
    std::vector<platform::SceneObject*> bones;
    // Keeps bones[i] the object of skeleton bone i, which the mesh pieces and the skin binding
    // below depend on.
    for (const platform::Bone& bone : skeleton->Bones()) {
        platform::SceneObject* parent = bone.parent < 0 ? skeletonRoot : bones[static_cast<size_t>(bone.parent)];
        platform::SceneObject* o = parent->CreateChild(bone.name);
        o->GetTransform().SetLocalPosition(bone.position);
        o->GetTransform().SetLocalRotation(bone.rotation);
        bones.push_back(o);
    }

    // The mesh in the rest pose, in the root's frame (the body object sits at the root).
    platform::Mesh parts[2];
    // One bone index per vertex, kept in step with the positions of the mesh in the same slot.
    std::vector<int> partBones[2];
    const BodyShape& shape = kBuilds[static_cast<size_t>(b)];
    for (const Piece& p : kPieces) {
        const int bone = skeleton->Find(p.bone);
        if (bone < 0) continue;
        // Going through world space and back cancels the root's own placement, so the mesh comes
        // out the same wherever the root stands.
        platform::Mat4 place = root.GetTransform().WorldToLocal() * bones[static_cast<size_t>(bone)]->GetTransform().LocalToWorld();
        // Girth widens x and z, height stretches y. For the third build the chest box becomes 0.38
        // * 1.15 = 0.437 wide and 0.24 * 0.93 = 0.223 high.
        Vec3 size = p.size * Vec3(shape.girth, shape.height, shape.girth);
        auto box = platform::Mesh::Box(size, Color(p.tint, p.tint, p.tint, 1));
        parts[p.slot].Append(*box, place * glm::translate(platform::Mat4(1), p.centre * shape.height));
        // All vertices of a box follow a single bone, so boxes stay rigid and the body bends only
        // between them.
        partBones[p.slot].insert(partBones[p.slot].end(), box->positions.size(), bone);
    }
    // Skin vertices go first, then clothes. vertexBones is joined in the same order; changing only
    // one of the two would tie vertices to the wrong bones.
    auto mesh = std::make_shared<platform::Mesh>(parts[0]);
    mesh->Append(parts[1], platform::Mat4(1), true);
    std::vector<int> vertexBones = partBones[0];
    vertexBones.insert(vertexBones.end(), partBones[1].begin(), partBones[1].end());

    platform::SceneObject* body = root.CreateChild("Body");
    body->SetLayer(NPCMovement::kLivingLayer);
    auto* skin = body->AddComponent<platform::SkinnedMeshRenderer>();
    // The order follows the slots: skin is 0, clothes are 1.
    skin->SetMaterials({Skins()[0], Clothes()[0]});
    skin->Bind(mesh, std::move(vertexBones), bones);

    auto* animator = root.AddComponent<platform::Animator>();
    animator->SetController(NPCClips::Controller(*skeleton));
    animator->Bind(skeleton, *skeletonRoot);
    animator->SetHandChain(platform::Animator::Hand::Left, "UpperArm.L", "LowerArm.L", "Hand.L");
    animator->SetHandChain(platform::Animator::Hand::Right, "UpperArm.R", "LowerArm.R", "Hand.R");
    // Built while the bones still stand in the rest pose set above, from the same shape as the
    // mesh, so the bodies fit the boxes.
    root.AddComponent<platform::Ragdoll>()->Build(*skeletonRoot, RagdollParts(shape));
    root.AddComponent<platform::RagdollBlend>();
    // Comes after the ragdoll is built, so that anything it added below the skeleton gets the
    // layer too.
    skeletonRoot->SetLayerRecursively(NPCMovement::kLivingLayer);

    // The centre is half the height, which puts the bottom of the mover at the root's origin: 1.75
    // high around 0.875 for build 0.
    auto* controller = root.AddComponent<platform::CharacterMover>(0.25f, 1.75f * shape.height);
    controller->SetCenter(Vec3(0, 0.875f * shape.height, 0));
    // The walker setup finds this object by its name. For build 0 the box reaches from 0.95 - 0.75
    // = 0.2 to 1.7 above the root.
    platform::SceneObject* hit = root.CreateChild("HitTrigger");
    // Clear of the ground, so the physics step has no standing overlap to work out.
    auto* trigger = hit->AddComponent<platform::BoxCollider>(Vec3(0.7f, 1.5f * shape.height, 0.7f), Vec3(0, 0.95f * shape.height, 0));
    trigger->SetTrigger(true);
    return *body;
}
