// The host's own dialogs.
#include "gallery/Gallery.h"
#include "host/AppDelegateBase.h"
#include "host/MessageBoxLayer.h"

namespace qx::gallery {

const Entries HOST_ENTRIES{
    // Opened from the login screen, once the player has answered its consents.
    {"WebLoginLayer", CONSENTED, [](Driver&) { theAppDelegateBase->openWebDlg("", WUIWEBDLG_TYPE_LOGIN); }},
    {"MessageBoxLayer", "",
     [](Driver&) {
         MessageBoxLayer::show("您的账号已在其他地方登录，如非本人操作，请及时修改密码！", MSGBOX_TYPE_OK_CANCEL);
     }},
};

}  // namespace qx::gallery
