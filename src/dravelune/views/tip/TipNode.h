// The banners that rise from the table's centre, rest a moment and fade: notices, room suggestions and likes.
// Each post makes a banner of its own; they never replace each other.
#pragma once

#include "hall/ui/base/Screen.h"

namespace qx::game {

class RisingTip : public Screen<Node> {
public:
    // Sets the text, fits the background around it, no wider than given, and starts the rise.
    void showTip(std::string_view text, std::optional<float> mostWidth = {});
    // Called once, as the banner begins to fade.
    void onLeaving(std::function<void()> leaving) { _leaving = std::move(leaving); }
    // Until it begins to fade.
    bool isShowing() const { return !_left; }

protected:
    RisingTip(const char* layout, const char* background, const char* text, float rise)
        : _layout(layout), _backgroundName(background), _textName(text), _rise(rise) {}
    virtual void placeIcon(Node*) {}

private:
    void fadeAway();
    void leave();
    void onCreate() override;

    const char* _layout;
    const char* _backgroundName;
    const char* _textName;
    float _rise;
    Node* _background = nullptr;
    std::optional<TimerId> _fade;
    Text* _text = nullptr;
    std::function<void()> _leaving;
    bool _left = false;
};

class TipNode : public RisingTip {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/tip_node.csb";
    TipNode() : RisingTip(RESOURCE_FILENAME, "tip_bg_img", "tip_text", 140) {}

private:
    void placeIcon(Node* background) override;
};

class GameRoomLevelTipLayer : public RisingTip {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/GameRoomLevelTip.csb";
    GameRoomLevelTipLayer() : RisingTip(RESOURCE_FILENAME, "img_gameadvancetip", "label_tip", 140) {}
};

class GameResultTipNode : public RisingTip {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/GameResultTipNode.csb";
    GameResultTipNode() : RisingTip(RESOURCE_FILENAME, "Img_tip", "txt_tip", 100) {}
};

}  // namespace qx::game
