// The table's sound settings: music and effect volume, remembered under the game's own keys.
#pragma once

#include "hall/ui/base/DialogBase.h"

namespace qx {
class Slider;
}

namespace qx::game {

class SettingLayer : public DialogBase {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/setting_layer.csb";
    static constexpr const char* MUSIC_KEY = "dravelune-sound-bg";
    static constexpr const char* EFFECT_KEY = "dravelune-sound-ef";
    static constexpr int DEFAULT_MUSIC = 50;
    static constexpr int DEFAULT_EFFECT = 90;

    SettingLayer() : DialogBase(RESOURCE_FILENAME) {}
    void onClose() override { removeFromParent(); }

    // The stored value, in whole per cent.
    static int storedVolume(const char* key, int fallback);

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override { showEnterAnimation(child("setting_img")); }

    Slider* _music = nullptr;
    Slider* _effect = nullptr;
};

}  // namespace qx::game
