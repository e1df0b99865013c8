// The user centre's tabs and the dialogs that change the profile.
#include "base/Files.h"
#include "engine/Director.h"
#include "gallery/Gallery.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/routes/UserCentreRoutes.h"
#include "hall/ui/usercentre/AchievementDialogs.h"
#include "hall/ui/usercentre/HonoraryTitleCtrl.h"
#include "hall/ui/usercentre/UpGradeAccountLayer.h"
#include "hall/ui/usercentre/UserFaceLayer.h"

#include <filesystem>

namespace qx::gallery {

namespace {

// Separate from the RICH of the shop's entries: each sits in its own file's unnamed namespace, so
// a change to one leaves the other as it is.
constexpr const char* RICH = "login\nserver wealth 1280000\nserver gold 36\nserver tickets 120\nserver charm -12\n"
                             "server vip 3\ninclude common/vip_rise.drive\nserver nickname 春风十里\nwait 1";
// The steps take two shapes: an id and one number, as in "2 3", or an id, a 0 and a third number,
// as in "2201 0 604800". The emptyPackage entry gives 27 and 2003 a 0 with no third number.
constexpr const char* BAG =
    "login\nserver item 2 3\nserver item 27 1\nserver item 1013 12\nserver item 2201 0 604800\n"
    "server item 2202 0 7000\nserver item 2701 0 259500\nserver item 2003 5\nserver item 5 0 3600\n"
    "wait 1";

// Enough for the first box and most of the way to the second; the centre fetches the achievements as it opens.
constexpr const char* ACHIEVER = "login\nserver rounds won 12 202\nserver rounds lost 40 202\nserver wealth 60000\n"
                                 "url rodive://goto_userInfo?showLayer=achievement\nwait 2\ntap center_tab_btn\n"
                                 "tap achievement_tab_btn\nwait 1";

// The achievement entries don't come through here: ACHIEVER opens the centre by a link and changes
// tabs by taps, so their actions have no page to open.
void openOn(UserInfoPage page) { ROUTE_USER_INFO.open(page); }

// A player's own pictures folder, as a desktop in Chinese names it, with photos of his own names.
Path playersPictures() {
    const Path folder = thePaths->data / "图片";
    constexpr std::pair<const char*, const char*> PHOTOS[] = {{"3-1@2x.png", "春游合影.png"},
                                                              {"7-1@2x.png", "我家的猫.png"},
                                                              {"11-1@2x.png", "海边日落.png"},
                                                              {"12-1@2x.png", "生日蛋糕.png"},
                                                              {"15-1@2x.png", "新头像.png"}};
    // Has to come before the copying, as copy_file doesn't make a missing folder. A folder left by
    // an earlier run is no error.
    std::filesystem::create_directories(folder);
    // A picture that findResource doesn't find is passed over, so the folder can end up with fewer
    // than five photos. Without overwrite_existing, copy_file would throw on a second run, when
    // the photos are already there. Other files in the folder are left alone.
    for (const auto& [face, photo] : PHOTOS)
        if (const auto source = thePaths->findResource(std::string("images/Face/") + face))
            std::filesystem::copy_file(*source, folder / photo, std::filesystem::copy_options::overwrite_existing);
    return folder;
}

}  // namespace

// AchievementSubLayer carries on from ACHIEVER with one more tap, so a change to that script
// changes this entry too.
const Entries USER_CENTRE_ENTRIES{
    {"UserInfoLayer", RICH, [](Driver&) { openOn(UserInfoPage::UserCenter); }},
    {"UserInfoLayer.guest", "login", [](Driver&) { openOn(UserInfoPage::UserCenter); }},
    {"UserInfoLayer.package", BAG, [](Driver&) { openOn(UserInfoPage::Package); }},
    {"UserInfoLayer.emptyPackage", "login\nserver item 27 0\nserver item 2003 0\nserver item 23005 0\nwait 1",
     [](Driver&) { openOn(UserInfoPage::Package); }},
    {"UserInfoLayer.achievement", ACHIEVER, [](Driver&) {}},
    {"AchievementSubLayer", std::string(ACHIEVER) + "\ntap achievement_1/cell_btn\nwait 1", [](Driver&) {}},
    {"AchievementRewardListLayer", ACHIEVER,
     [](Driver&) { theDirector->runningScene()->add<AchievementRewardListLayer>(); }},
    {"UpGradeAccountLayer", "login", [](Driver&) { ROUTE_GUEST_UPGRADE.open(); }},
    {"UpGradeAccountVerifyLayer", "login\nset web.picture_answer 2468",
     [](Driver& app) {
         ROUTE_GUEST_UPGRADE.open();
         // The steps depend on their order: the layer must be up before its field is tapped, and
         // the field tapped before the number is typed. The code button comes last, and the run
         // then waits for the verify layer. The picture's answer was already set by the entry's
         // script.
         app.run("until UpGradeAccountLayer 5\ntap mobile_textfield\ntype \"13800138000\"\nreturn\n"
                 "tap get_code_btn\nuntil UpGradeAccountVerifyLayer 5\n");
     },
     1.5},
    {"PictureListLayer", "login",
     [](Driver& driver) {
         // The photos are copied and the setting points to their folder before the list opens, so
         // that both are in place by the time it does.
         driver.set("phone.pictures_folder", playersPictures().string());
         ROUTE_PICTURE_LIST.open();
     }},
    {"CertificationLayer", "login", [](Driver&) { ROUTE_CERTIFICATION.open(); }},
    {"PropGuideModifyUserInfoLayer", "login", [](Driver&) { ROUTE_MODIFY_USER_INFO_GUIDE.open(); }},
    {"UserFaceLayer", "login", [](Driver&) { theDirector->runningScene()->add<UserFaceLayer>(); }},
    {"RenameLayer", "login", [](Driver&) { ROUTE_RENAME.open(); }},
    {"HonoraryTitleRuleLayer", "login", [](Driver&) { theDirector->runningScene()->add<HonoraryTitleRuleLayer>(); }},
};

}  // namespace qx::gallery
