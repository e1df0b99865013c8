// The base of full-screen pages that cover the lobby without leaving its scene. Touches and the back key behave as
// in a dialog, but the page lies on the blurred lobby background and has no animation.
#pragma once

#include "hall/ui/base/DialogBase.h"

namespace qx {

class SceneBase : public DialogBase {
public:
    static constexpr const char* NAME = "SceneBase";

    SceneBase();

    // The build's own picture, if it has one and the animated background is switched off.
    static const char* backdropPath();
    // Blurs the lobby for the pages to come, once a launch; a lobby button calls it while the lobby idles, so that
    // the first page opens without the wait.
    static void prepareBackdrop();

    void showEnterAnimation(Node*, Callback<> onDone = {}) override { onDone(); }
    void runCloseAnimationAndRemove(Node* node, Callback<> onDone = {}) override;

protected:
    void draw(Canvas& canvas) override;

private:
    Picture _backdrop;
};

}  // namespace qx
