// Explains, once for each user, a prop that was just obtained, and offers to go where it is used.
// A tap outside closes it; the back key passes it by.
#pragma once

#include "hall/ui/base/DialogBase.h"

namespace qx {

struct PropGuideInfo;

class PropGuideLayer : public DialogBase {
public:
    // Also records the guide as shown. Without a guide for the prop, the layer removes itself.
    void setPropInfo(const PropGuideInfo& info);

private:
    void onInit() override;
    void use();

    std::string _scheme;
};

}  // namespace qx
