// The busy overlay: a spinner that takes every touch. One is shared by the running scene and goes with it;
// a screen may also embed its own.
#pragma once

#include "engine/Layer.h"

namespace qx {

enum WaitingResult : int {
    WAITINGLAYER_RESULT_OK = 1,  // hidden by show(false)
    WAITINGLAYER_RESULT_TIMEOUT = 2,
    WAITINGLAYER_RESULT_CANCEL = 3,
    WAITINGLAYER_RESULT_CLOSE = 4,  // taken over by another wait, or gone with its scene
};

class WaitingLayer : public Layer {
public:
    using Done = Callback<void(WaitingResult)>;
    static constexpr int ZORDER = 4000;
    // An answer that never comes must not lock the player out.
    static constexpr double DEFAULT_TIMEOUT = 30;

    // The shared overlay. A time-out of 0 means none; the player cancels with its button or the back key.
    static void show(bool visible, bool cancellable = false, double timeout = DEFAULT_TIMEOUT, Done done = {});
    static bool isShowing();

    // An overlay of the parent's own, which lies where a full-screen layer would and lets the back key pass.
    // It stays until it is removed.
    static WaitingLayer* embed(Node* parent);
    // Embeds one in the slot while the parent's own request runs, and removes it when the request ends.
    static void embedWhile(bool busy, WaitingLayer*& slot, Node* parent, int zOrder);

private:
    void onCreate() override;
    void onExit() override;
    bool onBackKey() override;

    static WaitingLayer* shared();
    void begin(bool cancellable, double timeout, Done done);
    void finish(WaitingResult result);
    void alignWithScreen();

    Node* _cancelButton = nullptr;
    bool _isShared = false;
    bool _cancellable = false;
    TimerId _timeout = TimerId::None;
    Done _done;
};

}  // namespace qx
