/*
 * Shows a player's card and keeps it current. showUserInfo stores the player weakly and draws the
 * card; a user update then redraws all of it, and a downloaded face only the picture.
 */
#include "hall/ui/room/TableChairInfoLayer.h"

#include "base/Text.h"
#include "engine/ui/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/mgrs/HallEventType.h"
#include "host/AppDelegateBase.h"
#include "host/room/GameUser.h"

namespace qx {

namespace {

constexpr int NAME_WIDTH = 14;
constexpr int NAME_CUT_WIDTH = 12;
constexpr std::pair<GenderType, const char*> GENDER_ICONS[]{{GENDER_MALE, "images/Contact3/male.png"},
                                                            {GENDER_FEMALE, "images/Contact3/female.png"}};

}  // namespace

// 5250 gives "52" and the rest 50, whose last zero is dropped: "52.5%". 5205 keeps its zero in
// front, "52.05%", and 5200 has no decimals. The rest is not 0 inside the branch, so the stripping
// stops at a digit.
std::string TableChairInfoLayer::winRateText(int rate) {
    std::string number = std::to_string(rate / 100);
    if (const int rest = std::abs(rate % 100); rest != 0) {
        std::string decimals = (rest < 10 ? "0" : "") + std::to_string(rest);
        while (decimals.back() == '0') decimals.pop_back();
        number += "." + decimals;
    }
    return "胜率: " + number + "%";
}

void TableChairInfoLayer::onLinkBtnCallBack() {
    closeOnTapOutside("bg_img");
    onClick("close_btn", [this] { onClose(); });
}

void TableChairInfoLayer::registEvent() {
    using namespace HallEventType;
    // The event brings no user, so the card redraws its own player whoever has changed.
    hallEventBus().on(EVENT_USER_UPDATE, this, [this] { draw(); });
    hallEventBus().on(EVENT_CUSTOM_FACE_DOWNLOADED, this, [this](const std::string&) { drawFace(); });
}

void TableChairInfoLayer::showUserInfo(const GameUser& user) {
    // The weak pointer holds a non-const user, but the card only reads from it.
    _user = const_cast<GameUser*>(&user);
    draw();
}

void TableChairInfoLayer::draw() {
    const GameUser* user = _user;
    // If the player is gone, the card keeps what it last showed.
    if (!user) return;
    setText("name_text", GameClientLibUtil::getShortName(user->GetNickName(), NAME_WIDTH, NAME_CUT_WIDTH));
    setText("id_text", format("ID:{}", user->GetId()));
    setText("wealth_text", format("{}", user->GetWealth()));
    setText("win_rate_text", winRateText(user->GetWinRate()));
    setText("charm_text", format("魅力:{}", user->GetCharm()));
    setText("record_text",
            format("战绩: {}胜/{}负/{}平", user->GetWinRound(), user->GetLostRound(), user->GetDrawRound()));
    // A gender that is not in the table leaves the picture as it is.
    for (const auto& [gender, icon] : GENDER_ICONS)
        if (user->GetGender() == gender) child<ImageView>("gender_img")->setPicture(icon);
    drawFace();
}

void TableChairInfoLayer::drawFace() {
    if (const GameUser* user = _user)
        child<ImageView>("face_img")
            ->setPicture(theAppDelegateBase->loadFace(user->GetCustomFace(), user->GetFaceId()));
}

}  // namespace qx
