#include "hall/ui/usercentre/UserCentreFeature.h"

#include "hall/routes/PopUpRoutes.h"
#include "hall/routes/UserCentreRoutes.h"
#include "hall/ui/usercentre/CertificationLayer.h"
#include "hall/ui/usercentre/PictureListLayer.h"
#include "hall/ui/usercentre/PropGuideModifyUserInfoLayer.h"
#include "hall/ui/usercentre/RenameLayer.h"
#include "hall/ui/usercentre/UpGradeAccountLayer.h"
#include "hall/ui/usercentre/UserInfoLayer.h"

namespace qx {

void registerUserCentre() {
    ROUTE_USER_INFO.fill([](UserInfoPage page) -> Node* {
        auto* centre = create<UserInfoLayer>();
        switch (page) {
        case UserInfoPage::UserCenter: centre->showWithUserCenter(); break;
        case UserInfoPage::Package: centre->showWithPackage(); break;
        case UserInfoPage::Achievement: centre->showWithAchievement(); break;
        case UserInfoPage::Default: break;
        }
        return centre;
    });
    ROUTE_RENAME.fill<RenameLayer>();
    ROUTE_MODIFY_USER_INFO_GUIDE.fill<PropGuideModifyUserInfoLayer>();
    ROUTE_CERTIFICATION.fill<CertificationLayer>();
    ROUTE_GUEST_UPGRADE.fill<UpGradeAccountLayer>();
    ROUTE_PICTURE_LIST.fill<PictureListLayer>();
}

}  // namespace qx
