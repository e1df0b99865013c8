// The update plug-in's dialog: the prompt to an app below the target version, with its text and the reward badge;
// the claim of the update reward once the app has updated; and the login notice with its one OK button.
#include "engine/Director.h"
#include "gallery/Gallery.h"
#include "hall/common/Plugins.h"
#include "hall/routes/LoginRoutes.h"

namespace qx::gallery {

namespace {

void openPrompt(Driver&) {
    theDirector->runningScene()->addChild(requirePlugin("UpdatedVersion", "UpdatedVersionLayer"));
}

const std::string OLDER = "set app.version 3.7.2\nlogin\n";

}  // namespace

const Entries UPDATED_VERSION_ENTRIES{
    {"UpdatedVersionLayer", OLDER, openPrompt},
    {"UpdatedVersionLayer.claim",
     OLDER + "tap SettingBtnLayer/btn\nuntil SettingLayer\ntap check_version_btn\nuntil CheckVerLayer\n"
             "tap checkver_btn\nuntil UpdatedVersionLayer 5\ntap btn_update\nwait 1\ntap bnt_cancel\n"
             "gone UpdatedVersionLayer 5\ntap current_btn\ngone CheckVerLayer\ntap SettingLayer/close_btn\n"
             "gone SettingLayer\nset app.version 3.8.0\nwait 1\n",
     openPrompt},
    {"UpdatedVersionLayer.loginNotice", "set notice.login_notice true\nlogin\n",
     [](Driver&) { ROUTE_LOGIN_NOTICE.open(); }},
};

}  // namespace qx::gallery
