/*
 * Shows btn_ads only after the advert plugin reports that it was closed. Loading, a tap and each
 * completed frame setup hide it again, so one showing of the button posts the advert event once
 * and the next close brings it back.
 */
#include "dravelune/views/PlayAdsNode.h"

#include "dravelune/views/GameEvents.h"
#include "dravelune/views/GameSoundMgr.h"
#include "hall/mgrs/HallEventType.h"

namespace qx::game {

void PlayAdsNode::onMemberAsigned() { setShown("btn_ads", false); }

void PlayAdsNode::onLinkBtnCallBack() {
    child<Widget>("btn_ads")->onClick({this, [this] {
                                           playGameEffect(GameSoundMgr::Effect::CLICK);
                                           setShown("btn_ads", false);
                                           postEvent(GameEvents::EVENT_SHOW_ADVERTISING);
                                       }});
}

void PlayAdsNode::registEvent() {
    addEvent(GameEvents::EVENT_FRAME_INIT_COMPLETE, this, [this] { setShown("btn_ads", false); });
    listen(HallEventType::EVENT_ADPLUGIN_CLOSED_CALL_BACK, [this] { setShown("btn_ads", true); });
}

}  // namespace qx::game
