// The lobby's table of layouts, pictures, animations, stacking orders, distances and colours.
// A path with a %d or a %s in it is a pattern for text::fill.
#pragma once

#include "engine/Geometry.h"

#include <array>

namespace qx::HallUIDefine {

inline constexpr const char* ResPath = "ui/ui_3/";

namespace Csb {

inline constexpr const char* ACCOUNT_BIND_TIP_LAYER = "ui/ui_3/account/account_bind_tip_layer.csb";
inline constexpr const char* ACCOUNT_CERTIFICATION_LAYER = "ui/ui_3/account/user_certification_layer.csb";
inline constexpr const char* CERTIFICATION_LAYER = "ui/ui_3/rechargeLimit/certification_layer.csb";
inline constexpr const char* COMMITMENT_LETTER_LAYER = "ui/ui_3/rechargeLimit/commitment_letter_layer.csb";
inline constexpr const char* FINGER_TOUCH_GUIDE_NODE = "ui/ui_3/guide/finger_touch_guide_node.csb";
inline constexpr const char* FIRST_LOGIN_REWARDS_LAYER = "ui/ui_3/hall/hall_login_rewards_layer.csb";
inline constexpr const char* GUEST_ACCOUNT_TIP_LAYER = "ui/ui_3/account/guest_account_tip_layer.csb";
inline constexpr const char* HALL_FAST_FINGER_TIP = "ui/ui_3/hall/hall_fast_guide.csb";
inline constexpr const char* HALL_FRIEND_INVITE_LAYER = "ui/ui_3/hall/hall_friend_invite_layer.csb";
inline constexpr const char* HALL_GAME_BOX_LAYER = "ui/ui_3/hall/hall_gamebox_layer.csb";
inline constexpr const char* HALL_GAME_LIST_LAYER = "ui/ui_3/hall/hall_game_list_layer.csb";
inline constexpr const char* HALL_GUEST_WARNING_LAYER = "ui/ui_3/login/guest_warning_layer.csb";
inline constexpr const char* HALL_VC_GUIDE_NODE = "ui/ui_3/hall/vc_guide_node.csb";
inline constexpr const char* HALL_LAYER = "ui/ui_3/hall_layer.csb";
inline constexpr const char* HALL_MAJOR_LAYER = "ui/ui_3/hall/hall_major_layer.csb";
inline constexpr const char* HALL_MATCH_LAYER = "ui/ui_3/match_layer.csb";
inline constexpr const char* HALL_MINOR_LAYER = "ui/ui_3/hall/hall_minor_layer.csb";
inline constexpr const char* HALL_PLAZA_TEAM_INVITATION = "ui/ui_3/plazaTeam/plaza_team_invitaion_layer.csb";
inline constexpr const char* HALL_PLAZA_TEAM_LAYER = "ui/ui_3/plazaTeam/hall_plaza_team_layer.csb";
inline constexpr const char* HALL_ROOM_LAYER = "ui/ui_3/hall/hall_room_layer.csb";
inline constexpr const char* HEAD_INFO_LAYER = "ui/ui_3/head_info_layer.csb";
inline constexpr const char* HONORARY_TITLE_CTRL = "ui/ui_3/honorary_title_node.csb";
inline constexpr const char* HONORARY_TITLE_RULE_LAYER = "ui/ui_3/honorary_title_rule_layer.csb";
inline constexpr const char* MODIFY_CONFIRM_LAYER = "ui/ui_3/rechargeLimit/modify_confirm_layer.csb";
inline constexpr const char* ROOM_PWD_LAYER = "ui/ui_3/room/room_pwd_layer.csb";
inline constexpr const char* TODAY_RECORD_LAYER = "ui/ui_3/today_record.csb";

}  // namespace Csb

namespace Images {

inline constexpr const char* HALL_BG = "theme/bg_night.png";
inline constexpr const char* LOADING_BG = "images/Login3/loading_bg.jpg";
inline constexpr const char* BTN_ACCOUNT_UP = "images/Login3/account_up_btn.png";
inline constexpr const char* BTN_ACCOUNT_DOWN = "images/Login3/account_down_btn.png";
inline constexpr const char* WEALTH_ICON = "images/Task3/wealth.png";
inline constexpr const char* VC_ICON = "images/Task3/vc.png";
// The small pictures beside a price.
inline constexpr const char* PRICE_WEALTH_ICON = "images/Misc3/wealth_img.png";
inline constexpr const char* PRICE_HPBEAN_ICON = "images/Misc3/happybean_img.png";
inline constexpr const char* PRICE_VC_ICON = "images/Misc3/vc_img.png";
inline constexpr const char* MESSAGEBOX_SERVICE_IMG = "images/Common/msgbox/service.png";
inline constexpr const char* MESSAGEBOX_OK_IMG = "images/Common/msgbox/ok.png";
inline constexpr const char* OK_BTN_BIG_TITLE = "images/Dialog/ok_title.png";
inline constexpr const char* OK_BTN_MEDIUM_BG = "theme/btn_gold.png";
inline constexpr const char* GAMEBOX_TITLE = "images/Hall3/title/gamebox.png";
inline constexpr const char* MATCH_TITLE = "images/Hall3/title/match.png";
inline constexpr const char* ROOM_TITLE = "images/Hall3/title/room_%d.png";
inline constexpr const char* PLAZA_TEAM_TITLE = "images/Hall3/title/team_%d.png";
inline constexpr const char* ROOM_IMGAE = "images/Hall3/room/%d.png";
inline constexpr const char* ROOM_ACT_FLAG = "images/Hall3/room/flag_%d_%d.png";
inline constexpr const char* ROOM_FRIEND_ROOM = "images/Hall3/room/friend.png";
inline constexpr const char* PLAZA_TEAM_ROOM_UIBEHAVE = "images/PlazaTeam/room_icon_%d.png";
inline constexpr const char* PLAZA_TEAM_ROOM = "images/PlazaTeam/room_%d.png";

// Frames of PLAZA_TEAM_SHEET.
inline constexpr const char* PLAZA_TEAM_SHEET = "images/PlazaTeam/buttons.plist";
inline constexpr const char* PLAZA_TEAM_START_NORMAL = "plaza_team_start.png";
inline constexpr const char* PLAZA_TEAM_START_DISABLE = "plaza_team_start_disable.png";

// By stage number, from 10 up; lower stages are drawn as digits.
inline constexpr const char* GAME_STAGE_PROGRESS_ = "images/Hall3/stage/%d.png";

// A build may add these or leave them out: test that the file exists.
inline constexpr const char* ADDIN_HALL_BG = "images/addin/hall/bg.jpg";
inline constexpr const char* ADDIN_HALL_GIRL = "images/addin/hall/girl.png";
inline constexpr const char* ADDIN_HALL_IMG_BEHAVE_MAIN = "images/addin/gametree/uibehave/newMain/img/%d.png";
inline constexpr const char* ADDIN_HALL_IMG_BEHAVE_SUB = "images/addin/gametree/uibehave/newSub/img/%d.png";
inline constexpr const char* ADDIN_HALL_IMG_CATEGORY_MAIN = "images/addin/category/newMain/img/%d.png";
inline constexpr const char* ADDIN_HALL_IMG_CATEGORY_SUB = "images/addin/category/newSub/img/%d.png";
inline constexpr const char* ADDIN_HALL_IMG_GAME_MAIN = "images/addin/game/newMain/img/%d.png";
inline constexpr const char* ADDIN_HALL_IMG_GAME_SUB = "images/addin/game/newSub/img/%d.png";
inline constexpr const char* ADDIN_HALL_IMG_INNERAPP_MAIN = "images/addin/innerapp/newMain/img/%s.png";
inline constexpr const char* ADDIN_HALL_IMG_INNERAPP_SUB = "images/addin/innerapp/newSub/img/%s.png";
inline constexpr const char* ADDIN_HALL_IMG_MATCH_MAIN = "images/addin/match/newMain/img/match.png";
inline constexpr const char* ADDIN_HALL_IMG_MATCH_SUB = "images/addin/match/newSub/img/match.png";
inline constexpr const char* ADDIN_HALL_IMG_WEB_MAIN = "images/addin/web/newMain/img/%d.png";
inline constexpr const char* ADDIN_HALL_IMG_WEB_SUB = "images/addin/web/newSub/img/%d.png";
inline constexpr const char* ADDIN_HALL_LOGO_BEHAVE_MAIN = "images/addin/gametree/uibehave/newMain/logo/%d.png";
inline constexpr const char* ADDIN_HALL_LOGO_BEHAVE_SUB = "images/addin/gametree/uibehave/newSub/logo/%d.png";
inline constexpr const char* ADDIN_HALL_LOGO_CATEGORY_MAIN = "images/addin/category/newMain/logo/%d.png";
inline constexpr const char* ADDIN_HALL_LOGO_CATEGORY_SUB = "images/addin/category/newSub/logo/%d.png";
inline constexpr const char* ADDIN_HALL_LOGO_GAME_MAIN = "images/addin/game/newMain/logo/%d.png";
inline constexpr const char* ADDIN_HALL_LOGO_INNERAPP_MAIN = "images/addin/innerapp/newMain/logo/%s.png";
inline constexpr const char* ADDIN_HALL_LOGO_INNERAPP_SUB = "images/addin/innerapp/newSub/logo/%s.png";
inline constexpr const char* ADDIN_HALL_LOGO_MATCH_MAIN = "images/addin/match/newMain/logo/match.png";
inline constexpr const char* ADDIN_HALL_LOGO_MATCH_SUB = "images/addin/match/newSub/logo/match.png";
inline constexpr const char* ADDIN_HALL_TITLE_BEHAVE_MAIN = "images/addin/gametree/uibehave/newMain/title/%d.png";
inline constexpr const char* ADDIN_HALL_TITLE_BEHAVE_SUB = "images/addin/gametree/uibehave/newSub/title/%d.png";
inline constexpr const char* ADDIN_HALL_TITLE_CATEGORY_SUB = "images/addin/category/newSub/title/%d.png";
inline constexpr const char* ADDIN_HALL_TITLE_GAME_MAIN = "images/addin/game/newMain/title/%d.png";
inline constexpr const char* ADDIN_HALL_TITLE_GAME_SUB = "images/addin/game/newSub/title/%d.png";
inline constexpr const char* ADDIN_HALL_TITLE_INNERAPP_MAIN = "images/addin/innerapp/newMain/title/%s.png";
inline constexpr const char* ADDIN_HALL_TITLE_INNERAPP_SUB = "images/addin/innerapp/newSub/title/%s.png";
inline constexpr const char* ADDIN_HALL_TITLE_MATCH_MAIN = "images/addin/match/newMain/title/match.png";
inline constexpr const char* ADDIN_HALL_TITLE_MATCH_SUB = "images/addin/match/newSub/title/match.png";
inline constexpr const char* ADDIN_HALL_TITLE_WEB_MAIN = "images/addin/web/newMain/title/%d.png";
inline constexpr const char* ADDIN_HALL_TITLE_WEB_SUB = "images/addin/web/newSub/title/%d.png";

}  // namespace Images

namespace Anim {

inline constexpr const char* MINOR_LAYER_ANI = "animation/SuCai/05JieMian/07fengye/particle_texture.plist";
inline constexpr const char* ROOM_RECOMMEND_ANI = "animation/hall_room_ani.csb";
inline constexpr const char* SHOP_ITEM_PARTICLE = "animation/SuCai/05JieMian/lizi_libao3/particle_texture.plist";

}  // namespace Anim

namespace Skeleton {

struct Entry {
    const char* path;
    const char* anim;
};

struct Gift {
    const char* path;
    const char* animStart;
    const char* animWait;
    const char* animOpen;
};

inline constexpr Entry HALL_BG_SPINE{"animation/spine/hallBg/beijing.json", "zhengti"};
inline constexpr Entry HALL_BTN_SPINE_1{"animation/spine/02s1/s1.json", "01s1"};
inline constexpr Entry HALL_BTN_SPINE_2{"animation/spine/02s1/s1.json", "01s1"};
inline constexpr Entry HALL_BTN_SPINE_3{"animation/spine/02s2/s2.json", "01s2"};
inline constexpr Entry HALL_BTN_SPINE_4{"animation/spine/02s3/s3.json", "01s3"};
inline constexpr Entry HALL_BTN_SPINE_FAST{"animation/spine/02s4/skeleton.json", "animation"};
inline constexpr Entry HALL_BTN_LION{"animation/spine/lion/shizi.json", "kuaisukaishi_shizi"};
inline constexpr Entry HALL_ROOM_RECOMMEND{"animation/spine/room/ErJiJieMian.json", "01EJJM"};
inline constexpr Entry PREFERENTIAL_RECHARGE{"animation/spine/buyBtn/anniu.json", "01anniu"};
inline constexpr Entry GAME_LIMIT_RECHARGE{"animation/spine/shu/shu.json", "shu"};
inline constexpr Entry LOADING_SCENE_ANIM{"animation/spine/loading/loadingbg.json", "animation"};
inline constexpr Entry FIRST_LOGIN_BTN_ANIM{"animation/spine/firstLogin/btn/skeleton.json", "animation"};
inline constexpr Gift FIRST_LOGIN_ANIM{"animation/spine/firstLogin/fudai.json", "animation2", "animation3",
                                       "animation1"};

// The sweep lights of the main page's buttons, in order.
inline constexpr std::array HALL_BTN_SPINE_{HALL_BTN_SPINE_1, HALL_BTN_SPINE_2, HALL_BTN_SPINE_3, HALL_BTN_SPINE_4};

}  // namespace Skeleton

inline constexpr int ZORDER_TOPEST = 10000;
inline constexpr int ZORDER_TOPMASK = 3000;
inline constexpr int ZORDER_TOPANIM = 1000;
inline constexpr int ZORDER_POPLAYER = 200;
inline constexpr int ZORDER_DOWNLOAD = 100;

inline constexpr float HALL_BOTTOM_RIGHT_BORDER = 310;
inline constexpr float HALL_BOTTOM_FIRST_BTN_WIDTH = 250;
inline constexpr float GIRL_OFFESTX = 0;
inline constexpr float GIRL_OFFESTY = 0;
inline constexpr float SAFEVIEW_OFFESTX = 45;
inline constexpr float MAX_SCALE_IN_REWARD_SHOW = 1.5;
inline constexpr float LOGIN_APPVERSION_SPLIT = 25;
inline constexpr float LOGIN_APPVERSION_END_SPACE = 40;

// The lobby's named colours: the version answer's green and red, the warnings' reds, the edit boxes' browns.
namespace Color {

inline constexpr qx::Color INPUT_FRONT_COLOR{203, 125, 76};
inline constexpr qx::Color INPUT_COLOR{169, 80, 24};
inline constexpr qx::Color LITE_GREEN_COLOR{63, 205, 119};
inline constexpr qx::Color ALERT_COLOR{255, 0, 0};
inline constexpr qx::Color LIGHT_GREEN_COLOR{87, 252, 42};
inline constexpr qx::Color GRAY_COLOR{127, 127, 127};
inline constexpr qx::Color YELLOW_COLOR{255, 248, 36};
inline constexpr qx::Color ALERT_COLOR_2{251, 3, 15};
inline constexpr qx::Color BEIGE_COLOR{202, 163, 124};
inline constexpr qx::Color BROWN_COLOR_2{162, 90, 44};
inline constexpr qx::Color BROWN_COLOR{172, 100, 24};
inline constexpr qx::Color BROWN_COLOR_3{184, 111, 33};
inline constexpr qx::Color FLORALWHITE_COLOR_{255, 250, 218};
inline constexpr qx::Color COLOR_1{202, 142, 27};
inline constexpr qx::Color COLOR_2{172, 159, 134};
inline constexpr qx::Color COLOR_3{132, 33, 9};
inline constexpr qx::Color COLOR_4{150, 150, 150};
inline constexpr qx::Color COLOR_5{203, 125, 76};
inline constexpr qx::Color COLOR_6{169, 80, 24};
inline constexpr qx::Color COLOR_7{161, 79, 46};
inline constexpr qx::Color WHITE_COLOR{255, 255, 255};

}  // namespace Color

}  // namespace qx::HallUIDefine
