// The desktop host's own login by account name and password, which the lobby opens as the host's web login.
// A wrong name or password is told by the host's usual login road.
#pragma once

#include "engine/Layer.h"

namespace qx {

class EditBox;

class WebLoginLayer : public LayerColor {
public:
    static constexpr int ZORDER = 4000;
    static WebLoginLayer* show();

    WebLoginLayer();

private:
    void onCreate() override;
    void onEnter() override;
    bool onBackKey() override;
    void submit();

    EditBox* _account = nullptr;
    EditBox* _password = nullptr;
};

}  // namespace qx
