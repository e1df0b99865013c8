// The user's aristocrat level bar on the friends page: his level, his points and those that fill the level. It shows
// the record of the moment it was built.
#pragma once

#include "hall/ui/base/QxBaseNode.h"

namespace qx {

class NobleLayer : public QxBaseNode {
public:
    static constexpr const char* NAME = "layerNoble";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/Contact/layerNoble.csb";

    NobleLayer() : QxBaseNode(RESOURCE_FILENAME) {}

private:
    void onInit() override { setName(NAME); }
    void onMemberAsigned() override;
};

}  // namespace qx
