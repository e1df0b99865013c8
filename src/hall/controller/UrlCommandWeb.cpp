// The app commands that leave the app's own screens: sharing, web pages, the partner's web game and customer service.
#include "hall/controller/UrlCommand.h"

#include "base/Clock.h"
#include "base/Http.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallUIDefine.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/AppShare.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/routes/NoticeRoutes.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"
#include "host/channel/ChannelSdk.h"

namespace qx::UrlCommand {

namespace {

constexpr std::string_view SHARE_TITLE = "Vevudi";
constexpr std::string_view SHARE_PICTURE = "share/share_img.png";
constexpr std::string_view SHARE_BACKGROUND = "images/Share/share_img.png";
constexpr std::string_view SHARE_CAPTURE_FILE = "UrlCommandShare.png";
constexpr std::string_view AUTHORIZE_PATH = "/open/oauth2/authorize";
constexpr std::string_view TORVANE_DEFAULT_KEY = "urls.torvane_default";
constexpr std::string_view CUSTOMER_SERVICE_KEY = "urls.customer_service";

std::string parameter(const Parameters& parameters, std::string_view key) {
    const auto found = parameters.find(key);
    return found == parameters.end() ? std::string() : found->second;
}

// Scheme, host and port; host names ignore case.
std::string originOf(std::string_view url) { return text::toLower(splitUrl(url).origin); }

std::string qrCodePath() {
    std::string path = GameClientLibUtil::getShareQrCodePath();
    if (!path.empty()) return path;
    const std::string& channel = theQxAppHelper->getAppChannel();
    return theQxAppHelper->isAppChannel(AppChannel::Release) ? "images/Share/code.png"
                                                             : "images/Share/" + channel + "_Code.png";
}

void reportShare(const ShareInfo& info, std::int64_t shareId, std::optional<int> questId, ShareResult result) {
    showToast(AppShare::resultText(result));
    if (result == kShareSuccess && questId) return thePlazaSession->SendQuestShareWechat(*questId);
    theAnalyticsHelper->logShareOut(shareId, info.title, info.platform, result);
}

void sendShare(const ShareInfo& info, std::int64_t shareId, std::optional<int> questId) {
    AppShare::share(info, {theQxClientLogic.get(), [info, shareId, questId](ShareResult result) {
                               reportShare(info, shareId, questId, result);
                           }});
}

// A layer over the scene with the share picture and the channel's QR code, for the screenshot that is shared.
Node* addCaptureLayer(const std::string& qrCode) {
    const Size window = theDirector->visibleSize();
    Node* layer = create<Node>();
    layer->setContentSize(window);
    auto* background = layer->add<Sprite>(SHARE_BACKGROUND);
    const Size picture = background->contentSize();
    background->setAnchorPoint({0, 0});
    if (picture.width > 0 && picture.height > 0)
        background->setScale(window.width / picture.width, window.height / picture.height);
    auto* code = layer->add<Sprite>(qrCode);
    code->setAnchorPoint({1, 1});
    code->setPosition(window.width, window.height);
    theDirector->runningScene()->addChild(layer, HallUIDefine::ZORDER_TOPEST);
    return layer;
}

}  // namespace

void share(const Parameters& parameters) {
    const std::string platformName = parameter(parameters, "platform");
    const std::optional<int> questId = text::toInt(parameter(parameters, "questId"));
    ShareInfo info;
    info.title = SHARE_TITLE;
    info.imagePath = theFileUtils->find(SHARE_PICTURE).value_or(Path(SHARE_PICTURE)).string();
    info.type = ShareType::Picture;
    info.platform = platformName == "wechatmoments" ? SharePlatform::Moments : SharePlatform::Friend;
    const std::int64_t shareId = theClock->now();

    const std::string qrCode = qrCodePath();
    if (theFileUtils->isFileExist(qrCode)) {
        const Weak<Node> layer = addCaptureLayer(qrCode);
        GameClientLibUtil::screenShoot({theQxClientLogic.get(),
                                        [info, shareId, questId, layer](bool saved, const std::string& path) mutable {
                                            if (layer) layer->removeFromParent();
                                            if (!saved) return;
                                            info.imagePath = path;
                                            sendShare(info, shareId, questId);
                                        }},
                                       SHARE_CAPTURE_FILE);
    } else {
        sendShare(info, shareId, questId);
    }
    theAnalyticsHelper->logShareShow(shareId, info.title, false, info.platform);
}

void webNormal(const Parameters& parameters) { theQxAppHelper->openWebView(parameter(parameters, "url")); }

std::string torvaneAddress(std::string_view redirect) {
    const std::string partnerPage = theConfigMgr->expandUrl(theSettings->string(TORVANE_DEFAULT_KEY));
    // The sign-in carries the user's session key, so it may lead only to the partner's own host.
    const std::string page =
        !redirect.empty() && originOf(redirect) == originOf(partnerPage) ? std::string(redirect) : partnerPage;
    return format("{}{}?app_key={}&app_id={}&response_type=code&state=1&scope=base&redirect_uri={}&user_id={}&key={}",
                  theMicroServiceApi->getApiDomain(), AUTHORIZE_PATH,
                  GameClientLibUtil::encodeUrl(theConfigMgr->_torvaneAppKey), theConfigMgr->GetAppId(),
                  GameClientLibUtil::encodeUrl(page), theMyself->GetId(),
                  GameClientLibUtil::encodeUrl(theMyself->GetSessionKey()));
}

void webTorvane(const Parameters& parameters) {
    theQxAppHelper->openWebView(torvaneAddress(parameter(parameters, "url")));
}

void webTorvaneSy(const Parameters&) {
    if (const auto& known = partnerPage().torvaneUrl) return void(theQxAppHelper->openWebView(*known));
    theMicroServiceApi->requestForTorvaneSy(
        {theHallDataMgr.get(), [](bool ok, const MApiOutput& answer, const RequestInfo&) {
             const std::string url = answer.data["url"].asString();
             if (ok && answer.succeeded() && !url.empty()) {
                 partnerPage().torvaneUrl = url;
                 theQxAppHelper->openWebView(url);
             } else {
                 showToast(MicroServiceApi::getErrorMsg(answer));
             }
         }});
}

void gotoService() {
    if (theConfigMgr->GetPlatform() == Platform::Windows) return showToast(ClientString::STRING_PLEASE_LOOK_FORWARD_TO);
    const UserId userId = theMyself->GetId();
    if (ServicePlugin* service = theChannelSdk->getServicePlugin(); service && userId > 0) return service->start();
    const std::string page = theConfigMgr->expandUrl(theSettings->string(CUSTOMER_SERVICE_KEY));
    const std::string channel = GameClientLibUtil::encodeUrl(theQxAppHelper->getAppChannel());
    const std::string query = userId > 0
                                  ? format("appId={}&userId={}&nickname={}&channel={}", theConfigMgr->GetAppId(),
                                           userId, GameClientLibUtil::encodeUrl(theMyself->GetNickname()), channel)
                                  : format("appId={}&channel={}", theConfigMgr->GetAppId(), channel);
    ROUTE_WEB_VIEW.open(page + (page.find('?') == std::string::npos ? "?" : "&") + query);
}

}  // namespace qx::UrlCommand
