/*
 * Loads skeletons and timelines from layout files and attaches them to the nodes passed in. A
 * button sweep is made first and returned unplayed, and startButtonSaoGuangAni later plays four of
 * them in turn from an action on their owner. Button images get a timeline beside them and, if its
 * data names one, an icon skeleton in place of the still picture. The repeats that are driven by
 * actions start only while the director shows decorations.
 */
#include "hall/ui/hall/HallAniHelper.h"

#include "base/Random.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/ui/Layout.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/ExtendProperties.h"
#include "hall/config/HallUIDefine.h"
#include "host/GameTree.h"
#include "host/ObjectMgr.h"

namespace qx::HallAniHelper {

namespace {

using HallUIDefine::Skeleton::Entry;

constexpr double BUTTON_ANI_PAUSE = 5;
constexpr double INNER_ANI_PAUSE = 5;
constexpr float LION_DROP = -5;
constexpr int LION_Z = 2;
constexpr std::array INNER_BUTTON_SPINES{"innerA.json", "innerB.json"};
// Read with the same index as the sweeps, so it needs an entry for each of the SWEEP_COUNT sweeps.
constexpr std::array SWEEP_PAUSES{DELAY_HALL_BTN_1, DELAY_HALL_BTN_2, DELAY_HALL_BTN_3, DELAY_HALL_BTN_4};

Layout* loopIn(Node* parent, const Entry& entry) {
    Layout* skeleton = createSkeletion(entry.path);
    parent->addChild(skeleton);
    skeleton->loop(entry.anim);
    return skeleton;
}

// A copy of the holder's mask, to clip a sweep to the button's shape.
Node* maskCopy(Node* holder) {
    const auto* mask = tryFind<Sprite>(holder, "sp_mask");
    // Without a mask the caller adds the sweep unclipped.
    if (!mask) return nullptr;
    auto* copy = create<Sprite>(mask->pictureName());
    copy->setContentSize(mask->contentSize());
    return copy;
}

Layout* clippedSweep(Node* holder, const Entry& entry, Vec2 position) {
    Layout* skeleton = createSkeletion(entry.path);
    // The node's name doubles as the animation's name: sweep plays whatever name() returns, so
    // renaming this node would break the cycle.
    skeleton->setName(entry.anim);
    if (Node* stencil = maskCopy(holder)) {
        holder->addChild(makeClipSkeletion(position, stencil, skeleton));
    } else {
        // Here the skeleton carries the position itself. In the clipped case the clipping node has
        // it and the skeleton stays at that node's origin.
        skeleton->setPosition(position);
        holder->addChild(skeleton);
    }
    return skeleton;
}

void sweep(const Sweep& entry) {
    if (!entry.skeleton) return;
    entry.skeleton->setVisible(true);
    entry.skeleton->play(entry.skeleton->name());
}

// The icon skeleton that a button animation's "skeletion_node" names; false when it names none that exists.
bool _addButtonIconSpine(Node* node) {
    if (!node) return false;
    const KeyValues data = GameClientLibUtil::getComponentsData(node);
    const auto path = data.find("aniPath");
    if (path == data.end()) return false;
    const std::string file = std::string(BUTTON_SPINE_FOLDER) + path->second;
    // Checked before anything is added, so a missing file makes the caller keep the still picture.
    if (!layoutExists(file)) return false;
    const auto name = data.find("aniName");
    // Without an "aniName" an empty animation name is passed on.
    addSpineAni(node, {0, 0}, file, name == data.end() ? std::string_view{} : std::string_view(name->second), true);
    return true;
}

void addTimedButtonAni(Node* image, std::string_view path) {
    Layout* ani = addCsbAni(image->parent(), image->position(), path);
    // The still image is hidden only when an icon skeleton has taken its place. If the timeline
    // has no usable icon node, the image stays visible along with the timeline.
    if (ani && _addButtonIconSpine(tryFind(ani, "skeletion_node"))) image->setVisible(false);
}

void initMatchButtonAni(Node* image) { addTimedButtonAni(image, "animation/hall_btn_img_0.csb"); }

void initGameButtonAni(Node* image, int gameId, int displayId) {
    const std::string byDisplay = fmt::format("animation/hall_btn_img_ui_{}.csb", displayId);
    // A display id above 0 wins if its file exists: 7 looks for hall_btn_img_ui_7.csb. Otherwise
    // the game id picks the file, and id 0 leads to the same hall_btn_img_0.csb that match buttons
    // use.
    if (displayId > 0 && layoutExists(byDisplay)) return addTimedButtonAni(image, byDisplay);
    addTimedButtonAni(image, fmt::format("animation/hall_btn_img_{}.csb", gameId));
}

void playInnerAgain(Layout* skeleton) {
    // One round of the repeat: wait five seconds, then play once. The end of that play calls this
    // function again through the completion handler set in initInnerButtonAni.
    skeleton->runAction(
        act::sequence({act::delay(INNER_ANI_PAUSE), act::call(skeleton, [skeleton] { skeleton->play("animation"); })}));
}

}  // namespace

Layout* createSkeletion(std::string_view dataPath) { return loadLayout(dataPath); }

Node* makeClipSkeletion(Vec2 position, Node* stencil, Node* skeleton) {
    // The stencil is placed relative to the clipping node, which already carries the position. An
    // offset here would be added to it.
    stencil->setPosition(0, 0);
    auto* clip = create<ClippingNode>(stencil);
    clip->setPosition(position);
    clip->addChild(skeleton);
    return clip;
}

Layout* loadLoginBgAni(Node* parent) { return loopIn(parent, HallUIDefine::Skeleton::LOADING_SCENE_ANIM); }
Layout* loadHallBgAni(Node* parent) { return loopIn(parent, HallUIDefine::Skeleton::HALL_BG_SPINE); }

Layout* loadFastStartSaoGuangAni(Node* button) {
    Layout* sweepSkeleton =
        clippedSweep(button, HallUIDefine::Skeleton::HALL_BTN_SPINE_FAST, button->contentSize().center());
    if (Node* lion = tryFind(button, "img_lion")) {
        lion->setZOrder(LION_Z);
        // Removes the lion of an earlier call, so that a repeated setup does not stack two of
        // them.
        lion->removeChildByName(IMG_SKELETION);
        Layout* skeleton = loopIn(lion, HallUIDefine::Skeleton::HALL_BTN_LION);
        skeleton->setName(IMG_SKELETION);
        skeleton->setPosition(lion->contentSize().width / 2, LION_DROP);
    }
    return sweepSkeleton;
}

Layout* initButtonSaoGuangAni(int index, Node* holder) {
    // The index counts from 1, so 1 takes entry 0. An index of 0 would wrap to the largest size_t,
    // far outside the table.
    const Entry& entry = HallUIDefine::Skeleton::HALL_BTN_SPINE_.at(static_cast<std::size_t>(index - 1));
    return clippedSweep(holder, entry, holder->contentSize().center());
}

void startButtonSaoGuangAni(Node* owner, const std::array<Sweep, SWEEP_COUNT>& sweeps) {
    // Stopped before the decorations are checked, so a call restarts the cycle without doubling
    // it, and a call with decorations off ends one that is running.
    owner->stopActionByTag(TAG_SAOGUANG);
    if (!theDirector->showsDecorations()) return;
    std::vector<Action> cycle;
    for (std::size_t i = 0; i < sweeps.size(); ++i) {
        const Sweep& entry = sweeps[i];
        if (entry.timelineNode) entry.timelineNode->setVisible(false);
        if (auto* timeline = dynamic_cast<Layout*>(entry.timelineNode)) timeline->showStart();
        if (entry.skeleton) {
            entry.skeleton->setVisible(false);
            // The timeline waits until its skeleton has finished. It is held weakly because it may
            // have been destroyed by then.
            entry.skeleton->onComplete({entry.skeleton, [node = Weak<Node>(entry.timelineNode)](const std::string&) {
                                            if (!node) return;
                                            node->setVisible(true);
                                            if (auto* timeline = dynamic_cast<Layout*>(node.get())) timeline->play();
                                        }});
        }
        // The entry is copied into the action, since the caller's array need not live as long as
        // the cycle.
        cycle.push_back(act::call(owner, [entry] { sweep(entry); }));
        // The pause follows the start of a sweep, not its end. With pauses of 4, 4, 4 and 10
        // seconds the sweeps start at 0, 4, 8 and 12, and a round takes 22.
        cycle.push_back(act::delay(SWEEP_PAUSES[i]));
    }
    owner->runAction(act::forever(act::sequence(std::move(cycle))).tagged(TAG_SAOGUANG));
}

void initHallButtonAni(int index, const GameTreeNode* node, Node* /*button*/, Node* image) {
    // The parent is needed because the animation is added beside the image, not inside it.
    if (!node || !image || !image->parent()) return;
    if (node->GetType() == GTI_GAME) {
        const bool stage = GameClientLibUtil::getNodeProperty(node, "PlayMethod") == ExtendProperties::PLAY_METHOD_PASS;
        // A game played in stages passes 0 in place of its own id, so without a display layout it
        // gets the general animation.
        return initGameButtonAni(image, stage ? 0 : node->GetData(), node->GetUiBehaveId());
    }
    if (node->GetType() != GTI_CATEGORY) return;
    const CategoryInfo* category = theScriptMgr->GetCategoryInfoPtr(node);
    if (!category) return;
    if (category->GetType() == CATEGORY_TYPE_MATCH) return initMatchButtonAni(image);
    // Only the category at index 1 takes the animation of the configured game. Other categories
    // fall back to id 0.
    initGameButtonAni(image, index == 1 ? theConfigMgr->GetGameId() : 0, node->GetUiBehaveId());
}

void initInnerButtonAni(Node* parent, Vec2 position) {
    const std::size_t pick = theRandom->chance(0.5) ? 1 : 0;
    Layout* skeleton =
        addSpineAni(parent, position, std::string(BUTTON_SPINE_FOLDER) + INNER_BUTTON_SPINES[pick], "animation", false);
    // The skeleton has already been started once without a loop. The completion handler adds the
    // pause between plays that a plain loop would not have.
    if (theDirector->showsDecorations())
        skeleton->onComplete({skeleton, [skeleton](const std::string&) { playInnerAgain(skeleton); }});
}

Layout* addCsbAni(Node* parent, Vec2 position, std::string_view path) {
    // Removed before the file check, so a missing file leaves no animation behind instead of the
    // previous one.
    parent->removeChildByName(ANI_NODE);
    if (!layoutExists(path)) return nullptr;
    Layout* ani = loadLayout(path);
    ani->setName(ANI_NODE);
    ani->setPosition(position);
    parent->addChild(ani);
    // The first play comes at once and the next ones every five seconds. With decorations off the
    // layout is still added, but not played here.
    if (theDirector->showsDecorations())
        ani->runAction(
            act::forever(act::sequence({act::call(ani, [ani] { ani->play(); }), act::delay(BUTTON_ANI_PAUSE)})));
    return ani;
}

Layout* addSpineAni(Node* parent, Vec2 position, std::string_view dataPath, std::string_view animation, bool loop) {
    parent->removeChildByName(IMG_SKELETION);
    Layout* skeleton = createSkeletion(dataPath);
    skeleton->setName(IMG_SKELETION);
    skeleton->setPosition(position);
    parent->addChild(skeleton);
    if (loop)
        skeleton->loop(animation);
    else
        skeleton->play(animation);
    return skeleton;
}

}  // namespace qx::HallAniHelper
