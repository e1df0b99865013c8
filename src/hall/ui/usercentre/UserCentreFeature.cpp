#include "hall/ui/usercentre/UserCentreFeature.h"

#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/usercentre/RenameLayer.h"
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
}

}  // namespace qx
