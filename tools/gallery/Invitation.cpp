// The invitations: the dialog after a first join, its rules, the friends invited (none, and one), the help pager on
// its first and last steps; the bind dialog as the pop-up queue opens it, filled from a share text on the clipboard;
// the exchange's slots, a prize's details, the confirmation asking for a mobile first, with the number, its success,
// and the slots after it.
#include "engine/Desktop.h"
#include "gallery/Gallery.h"
#include "hall/common/Plugins.h"
#include "hall/core/PopCommond.h"

namespace qx::gallery {

namespace {

const std::string TAP = "tap InvitationBtnLayer/btn\nuntil InvitationLayer 5\n";
const std::string OPEN = TAP + "until txt_own/\"1\" 5\nwait 1\n";
const std::string INVITATION = "login\n" + OPEN;
// A second player binds the first one's code from the clipboard, and the first one comes back.
const std::string BOUND = INVITATION +
                          "tap invite_num_click_panel\ntap img_close\ngone InvitationLayer 5\n"
                          "login\nserver nickname 小明同学\n" +
                          OPEN +
                          "tap btn_binding\nuntil InvitationBindCode 5\nwait 1\ntap btn_ok\nuntil \"绑定成功！\" 5\n"
                          "tap img_close\ngone InvitationLayer 5\nlogin again 1\n" +
                          TAP + "until txt_own/\"3\" 5\nwait 1\n";
std::string exchange(const std::string& server) {
    return "login\nserver item 3310 30\n" + server + OPEN + "tap btn_extract\nuntil item_4/img_inventory 5\nwait 1\n";
}
std::string details(const std::string& server) {
    return exchange(server) + "tap item_2/btn_exchange\nuntil name_text/\"2元话费\" 5\nwait 0.5\n";
}
const std::string EXCHANGE = exchange("");
const std::string DETAILS = details("");
const std::string CONFIRM =
    details("server mobile 13800138000\n") + "tap exchange_btn\nuntil phone_text/\"13800138000\" 5\n";
const std::string DONE = CONFIRM + "tap submit_btn\nuntil success_panel/finish_btn 5\nwait 2\n";

void popUpBindCode(Driver&) {
    theDesktop->setClipboard("好友邀你来打牌：四人搭档、两副牌，就差你一个；\n绑定我的邀请码还可以获得1元话费！\n"
                             "邀请码:K7PX2M\n下载地址:https://example.com/app\n");
    PopCommond::popUpWithSrc(pluginModuleName("Invitation", "InvitationBindCode"));
}

}  // namespace

const Entries INVITATION_ENTRIES{
    {"InvitationLayer", INVITATION},
    {"InvitationLayer.Rules", INVITATION + "tap btn_rule\nuntil txt_content\n"},
    {"InvitationLayer.NoInvitees", INVITATION + "tap panel_phone_fate_click\nuntil empty_panel\n"},
    {"InvitationLayer.Invitees", BOUND + "tap panel_phone_fate_click\nuntil invite_list/\"小明同学\" 5\n"},
    {"InvitationStepLayer", INVITATION + "tap img_setp_1\nuntil InvitationStepLayer\n"},
    {"InvitationStepLayer.Last", INVITATION + "tap img_setp_6\nuntil InvitationStepLayer\n"},
    {"InvitationBindCode", "login", popUpBindCode, 1.5},
    {"InvitationExchangeLayer", EXCHANGE},
    {"InvitationPrizeDetailsLayer", DETAILS},
    {"InvitationBindTipLayer", DETAILS + "tap exchange_btn\nuntil tip_panel/bind_btn 5\n"},
    {"InvitationBindTipLayer.Confirm", CONFIRM},
    {"InvitationBindTipLayer.Success", DONE},
    {"InvitationExchangeLayer.Exchanged", DONE +
                                              "tap finish_btn\ngone InvitationBindTipLayer 5\nback\n"
                                              "gone InvitationPrizeDetailsLayer 5\nuntil item_2/img_mask 5\nwait 3\n"},
};

}  // namespace qx::gallery
