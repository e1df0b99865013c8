#include "hall/ui/usercentre/UserFaceLayer.h"

#include "base/Crypto.h"
#include "engine/Image.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/AristocratHelper.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "host/AppDelegateBase.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"

#include <algorithm>
#include <filesystem>

namespace qx {

using namespace HallEventType;

void UserFaceLayer::onInit() {
    setName(NAME);
    loadRoot(RESOURCE_FILENAME);
    closeOnTapOutside("bg_img");
    onClick("close_btn", [this] { onClose(); });
    onClick("ok_btn", [this] { confirm(); });
    child<Widget>("custom_btn")->onClick({this, [this] { customFace(); }});
    _cellTemplate = takeTemplate(child("face_cell"));
    showFaces();
}

// The cell of face id N shows the picture that the host shows for N.
void UserFaceLayer::showFaces() {
    auto* list = child<ScrollView>("face_list");
    list->removeAllItems();
    const int count = theConfigMgr->getFaceJson();
    for (int faceId = 1; faceId <= count; ++faceId) {
        Node* cell = list->addItem(_cellTemplate->make());
        cell->setName(fmt::format("face_cell_{}", faceId));
        seek<ImageView>(cell, "face_img")->setPicture(fmt::format("images/Face/{}-1.png", faceId));
        Node* frame = seek<Node>(cell, "select_img");
        frame->setVisible(false);
        onClick(seek<Widget>(cell, "face_btn"), [this, faceId, frame] { choose(faceId, frame); });
    }
    if (count > 0)
        GameClientLibUtil::alignItemsWithAverage(list, list->innerContainer()->children().front(),
                                                 GameClientLibUtil::Direction::Horizontally, COLUMNS, ROW_GAP, 1.0f);
}

void UserFaceLayer::choose(int faceId, Node* frame) {
    _faceId = faceId;
    frame->setVisible(!frame->isVisible());
    if (_lastFrame) _lastFrame->setVisible(!_lastFrame->isVisible());
    _lastFrame = frame;
}

// Stays open until the host reports the change; a refusal reports nothing.
void UserFaceLayer::confirm() {
    if (!_faceId) return;
    PropertyData properties;
    properties.SetPropertyUint32(USER_ATTR_FACEID, static_cast<std::uint32_t>(*_faceId));
    thePlazaSession->SendModifyProfile(std::move(properties));
}

void UserFaceLayer::customFace() {
    if (!AristocratHelper::isAristorcratEffecting())
        return GameClientLibUtil::showAristocratRechargeLayer(1,
                                                              std::string(ClientString::STRING_ARISTOCRAT_CUSTOM_HEAD));
    theQxAppHelper->uploadFace();
}

UserFaceLayer::PreparedFace UserFaceLayer::prepareFace(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > MAX_PICTURE_BYTES) return {{}, NOT_SMALL};
    const auto bytes = readFile(path);
    // Its head is read first: a file of a few megabytes may declare a picture that no memory holds.
    const auto declared = bytes ? Image::declaredSize(*bytes) : std::nullopt;
    if (declared && !Image::fits(*declared)) return {{}, NOT_FITTING};
    auto image = bytes ? Image::decode(*bytes) : std::nullopt;
    if (!image || image->width == 0 || image->height == 0) return {{}, NOT_PICTURE};
    const int side = std::min(image->width, image->height);
    const Image square = image->cropped((image->width - side) / 2, (image->height - side) / 2, side, side);
    auto png = square.resized(FACE_SIDE, FACE_SIDE).encodePng();
    if (!png) return {{}, NOT_PICTURE};
    return {std::move(*png), {}};
}

// The answer says nothing that the user's update does not.
void UserFaceLayer::uploadPicture(const std::string& path) {
    const PreparedFace face = prepareFace(path);
    if (!face.complaint.empty()) return showToast(face.complaint);
    theMicroServiceApi->requestModifyFace({this, [](bool, const MApiOutput&, const RequestInfo&) {}},
                                          HallConstants::FACE_TYPE_CUSTOM, std::nullopt,
                                          "data:image/png;base64," + crypto::base64Encode(face.png));
}

void UserFaceLayer::onEnter() {
    listen(EVENT_USER_UPDATE, [this] {
        if (isClosing()) return;
        if (!theMyself->IsFieldUpdate(USER_FIELD_CUSTOMFACE) && !theMyself->IsFieldUpdate(USER_FIELD_FACE_ID)) return;
        showToast(ClientString::STRING_FACE_MODIFY_SUCCESS);
        dismiss();
    });
    listen(EVENT_CUSTOM_FACE_CHOOSED, [this](const std::string& path) { uploadPicture(path); });
    showEnterAnimation(_rootNode);
}

void UserFaceLayer::onExit() {
    theHallEventMgr->sendUiHandler(EVENT_USER_FACE_LAYER_CLOSE);
    hallEventBus().off(this);
}

}  // namespace qx
