// Paying for a recharge package through the channel's simulated plug-in: the order that the local server makes, the
// balance that it reaches, the order kept on disk while the payment is open, and the results as the lobby hears them.
#include "support/AppTest.h"

#include "base/Files.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "engine/Image.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/ListView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/PayEventMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/routes/OfferRoutes.h"
#include "hall/ui/common/PayResultHandler.h"
#include "host/ConfigStore.h"
#include "host/Myself.h"
#include "local/web/QrPicture.h"
#include "local/web/WebServer.h"

namespace qx {

namespace {

// Takes recharges from the order to the balance, with the channel's plug-in simulated and its
// outcome chosen by settings or by a button on its sheet. The fixture listens for the payment
// event and collects each result in heard, while the order on disk and the user's VC show what the
// payment left behind. Web payments go through the local server's pages instead, and two tests at
// the end cover the stored order's format and the chooser's layout.
constexpr int VC_60 = 30601;  // 6 yuan for 60 VC

struct Heard {
    PayResultCode code;
    // Empty when the result names no package, as with a failed re-delivery.
    std::optional<int> rechargeId;
};

}  // namespace

class PaymentTest : public LoggedInTest {
protected:
    PaymentTest() {
        // Registered before the plug-ins are loaded, so that no result can come before there is a
        // listener.
        theHallEventMgr->registerUiHandler(
            HallEventType::EVENT_IAP_PLUGIN_CALL_BACK, this,
            [this](PayResultCode code, const PayMessage&, PayPlugin*, std::optional<int> id) {
                heard.push_back({code, id});
            });
        thePayEventMgr->loadIAPPlugins();  // as every screen that takes money does
        // The tests count from this balance: 500 and the package's 60 make 560.
        app.server("gold 500");
        app.wait(0.5);
    }

    const RechargeItem& package(int id) {
        for (const RechargeItem& item : theConfigMgr->getVCJson())
            if (item.id == id) return item;
        // The reference that is returned cannot stand for a missing package, so the test ends here
        // instead.
        throw DriveFailure("no such package");
    }

    // The button on the plug-in's sheet decides the outcome.
    void payAndAnswer(std::string_view button) {
        ASSERT_TRUE(thePUtil->rechargePay(package(VC_60)));
        app.tap(button);
        app.until([this] { return !heard.empty(); }, "the payment's result");
        // A second result for the same payment would arrive in this time and show in the size of
        // heard.
        app.wait(0.5);
    }

    std::vector<Heard> heard;
};

TEST_F(PaymentTest, aPaidVcPackageReachesTheBalanceOnceAndClearsThePendingOrder) {
    payAndAnswer("sheet_confirm_btn");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].code, kPaySuccess);
    EXPECT_EQ(heard[0].rechargeId, VC_60);
    // The result and the balance arrive separately, so the VC is waited for.
    app.until([] { return theMyself->GetGold() == 560; }, "the VC");
    EXPECT_FALSE(theConfigMgr->loadPayOrderInfoJson());

    // A re-delivery of the same order gives nothing a second time.
    app.wait(2);
    EXPECT_EQ(theMyself->GetGold(), 560);
}

// A plug-in that said nothing leaves the data missing; an empty word leaves the code's own text, a word says itself.
TEST_F(LoggedInTest, aFailedPaymentSaysThePlugInsWordTheCodesTextOrThatTheDataIsMissing) {
    // Under ByCode a cancel keeps its own text whatever the plug-in said, while a timeout shows
    // the plug-in's word and, without one, the missing-data text.
    const struct {
        PayResultCode code;
        PayMessage message;
        PayFailureText rule;
        const char* shown;
    } cases[] = {
        {kPayCancel, std::nullopt, PayFailureText::MessageFirst, ClientString::STRING_FAILED_TO_GET_DATA},
        {kPayCancel, "", PayFailureText::MessageFirst, ClientString::STRING_PAY_CANCEL},
        {kPayFail, "余额不足", PayFailureText::MessageFirst, "余额不足"},
        {kPayCancel, "余额不足", PayFailureText::ByCode, ClientString::STRING_PAY_CANCEL},
        {kPayTimeOut, "超时了", PayFailureText::ByCode, "超时了"},
        {kPayTimeOut, std::nullopt, PayFailureText::ByCode, ClientString::STRING_FAILED_TO_GET_DATA},
    };
    for (const auto& [code, message, rule, shown] : cases) {
        SCOPED_TRACE(shown);
        EXPECT_FALSE(handlePayResult(code, message, nullptr, rule));
        app.until("MessageBoxLayer");
        // Inside the loop the name shown is the expected text and hides the helper function of
        // that name, so the box is looked up through Driver.
        EXPECT_NE(Driver::find(format("MessageBoxLayer/\"{}\"", shown)), nullptr);
        app.tap("msgbox_ok_btn");
        // The old box has to be gone, or the next round's wait would be met by it.
        app.run("gone MessageBoxLayer 2\n");
    }
}

TEST_F(PaymentTest, aCancelledPaymentChangesNothing) {
    payAndAnswer("sheet_cancel_btn");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].code, kPayCancel);
    EXPECT_EQ(theMyself->GetGold(), 500);
    // A cancel closes the order for good, so nothing is left to deliver again.
    EXPECT_FALSE(theConfigMgr->loadPayOrderInfoJson());
}

TEST_F(PaymentTest, aPaymentStillUnderWayKeepsItsOrderForALaterRedelivery) {
    app.set("plugins.pay_result", "8");
    ASSERT_TRUE(thePUtil->rechargePay(package(VC_60)));
    app.until([this] { return !heard.empty(); }, "the payment's result");
    EXPECT_EQ(heard[0].code, kPayNowPaying);
    const std::optional<PayOrder> pending = theConfigMgr->loadPayOrderInfoJson();
    // The order needs its number, by which a later re-delivery can name it.
    ASSERT_TRUE(pending && pending->number());

    // Never paid: the re-delivery fails, and the order stays for the next try.
    heard.clear();
    thePayEventMgr->replaceOrder(thePayEventMgr->getIAPPlugins().front());
    app.until([this] { return !heard.empty(); }, "the re-delivery");
    EXPECT_EQ(heard[0].code, kPayFail);
    EXPECT_EQ(heard[0].rechargeId, std::nullopt);
    // The whole order is compared, so a failed try may not alter a field of it.
    EXPECT_EQ(theConfigMgr->loadPayOrderInfoJson(), pending);
    EXPECT_EQ(theMyself->GetGold(), 500);
}

// A plug-in that reports a failure soon after the start is checked with the server, three times at most.
TEST_F(PaymentTest, anEarlyFailureOfAnOrderThatWasPaidIsReportedAsSuccess) {
    app.set("plugins.pay_result", "1");
    // The plug-in charges and still reports a failure, so only the check with the server can find
    // out that the order was paid.
    app.set("plugins.pay_always_charges", "true");
    ASSERT_TRUE(thePUtil->rechargePay(package(VC_60)));
    app.until([this] { return !heard.empty(); }, "the payment's result");
    EXPECT_EQ(heard[0].code, kPaySuccess);
    app.until([] { return theMyself->GetGold() == 560; }, "the VC");
}

TEST_F(PaymentTest, anEarlyFailureOfAnOpenOrderIsReportedAfterTheThirdStatusAnswer) {
    app.set("plugins.pay_result", "1");
    ASSERT_TRUE(thePUtil->rechargePay(package(VC_60)));
    app.wait(4);  // the second check is answered by now, and still says open
    // Nothing may be reported while checks are still to come, as a later answer could turn the
    // failure into a success.
    EXPECT_TRUE(heard.empty());
    app.until([this] { return !heard.empty(); }, "the payment's result");
    EXPECT_EQ(heard[0].code, kPayFail);
    EXPECT_EQ(theMyself->GetGold(), 500);
}

TEST_F(PaymentTest, theWebPayPageCarriesTheCodeAndTheNameEncoded) {
    // Stands in for the server: the order request is answered with the order number, and other
    // requests with the text for the QR code.
    theHttpClient->setTransport([](const HttpRequest& request) {
        const bool isOrder = text::contains(request.url, "/recharge/web/order");
        // The values carry their own quotation marks because format() puts them into the JSON as
        // they are.
        const char* data = isOrder ? R"("DL7")" : R"("pay://code?a=1&b=2 #3")";
        return std::optional(
            HttpResponse{200, format(R"({{"code": 200, "msg": "success", "data": {}}})", data), "application/json"});
    });
    // package() returns a const reference, so the item is copied before its name is changed.
    RechargeItem item = package(VC_60);
    item.name = "60VC&礼包";
    std::string page, orderNo;
    thePayEventMgr->payInWeb(item, thePayEventMgr->getIAPPlugins().front(),
                             {this, [&](const std::string& url, const std::string& number) {
                                  page = url;
                                  orderNo = number;
                              }});
    app.until([&] { return !page.empty(); }, "the pay page");
    // The replaced transport is taken out again once both answers have been used.
    theHttpClient->setTransport({});
    EXPECT_EQ(orderNo, "DL7");
    // The ampersands in the code and the name would otherwise split the query, and the # would end
    // it. A space becomes %20 and not a plus sign, and each of the two Chinese characters becomes
    // its three UTF-8 bytes.
    EXPECT_TRUE(
        page.ends_with("/pay?qrcode=pay%3A%2F%2Fcode%3Fa%3D1%26b%3D2%20%233&price=6&props=60VC%26%E7%A4%BC%E5%8C%85"))
        << page;
}

TEST_F(PaymentTest, aWebOrderIsPaidByScanningTheCodeOnItsPage) {
    std::string page;
    thePayEventMgr->payInWeb(package(VC_60), thePayEventMgr->getIAPPlugins().front(),
                             {this, [&](const std::string& url, const std::string&) { page = url; }});
    app.until([&] { return !page.empty(); }, "the pay page");
    // The handler takes a path, so the part before it is cut from the page's full address. The
    // picture and the scan below reuse the same query and so belong to the same order.
    const std::string path = page.substr(page.find("/pay?"));
    const HttpResponse shown = local::theWebServer->handle({"GET", path, {}, std::nullopt});
    EXPECT_TRUE(text::contains(shown.body, "60V币")) << shown.body;
    EXPECT_TRUE(text::contains(shown.body, "模拟扫码支付")) << shown.body;
    // Showing the page charges nothing; only the scan does.
    EXPECT_EQ(theMyself->GetGold(), 500);
    // The code's picture is drawn for the order's own code alone; its corner is a finder pattern, dark inside the
    // light quiet zone.
    const std::string picturePath = text::replaceAll(path, "/pay?", "/pay/qr.png?");
    const auto picture = Image::decode(local::theWebServer->handle({"GET", picturePath, {}, std::nullopt}).body);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, picture->height);
    // The width of the light border in pixels: (1, 1) lies in the border, and one pixel past it on
    // both axes lies in the code's corner.
    const int quiet = local::web::QR_QUIET_MODULES * local::web::QR_MODULE_PIXELS;
    EXPECT_GT(picture->at(1, 1).r, 200);
    EXPECT_LT(picture->at(quiet + 1, quiet + 1).r, 60);
    // Puts an x before the code, which then matches no order.
    const std::string forged = text::replaceAll(picturePath, "qrcode=", "qrcode=x");
    EXPECT_EQ(local::theWebServer->handle({"GET", forged, {}, std::nullopt}).status, 404);

    const HttpResponse paid =
        local::theWebServer->handle({"GET", text::replaceAll(path, "/pay?", "/pay/scan?"), {}, std::nullopt});
    EXPECT_TRUE(text::contains(paid.body, "支付成功")) << paid.body;
    app.until([] { return theMyself->GetGold() == 560; }, "the VC");
    // Scanning a paid order again must not add another 60.
    local::theWebServer->handle({"GET", text::replaceAll(path, "/pay?", "/pay/scan?"), {}, std::nullopt});
    app.wait(0.5);
    EXPECT_EQ(theMyself->GetGold(), 560);
}

// The pending-order files that earlier versions wrote: one of each road, with a value that is not its field's number.
TEST_F(LoggedInTest, aPendingOrderFileOfAnEarlierVersionReadsFieldForFieldAndIsWrittenBackAsItWas) {
    // Every value is a string, and the order number and package id are repeated under three
    // spellings that must all survive the rewriting.
    const std::string microRoad =
        R"({"coin_name":"银子","coin_rate":"10000","payChannel":"huawei","PayChannel":"huawei","pay_channel":"huawei",)"
        R"("product_count":"1","product_id":"30601","product_name":"60VC","product_price":"6.00","rechargeId":"30601",)"
        R"("RechargeId":"30601","recharge_id":"30601","rechargeOrderNo":"DL17","RechargeOrderNo":"DL17",)"
        R"("recharge_order_no":"DL17","role_balance":"12345678901","role_grade":"1","role_id":"1001",)"
        R"("role_name":"阿楠","server_id":"1"})";
    const std::string formRoad =
        R"({"coin_name":"银子","coin_rate":"10000","IsSuccess":"true","OrderNo":"F9","product_count":"1",)"
        R"("product_id":"30601","product_name":"60VC","product_price":"6.00","role_balance":"1.2万","role_grade":"1",)"
        R"("role_id":"1001","role_name":"阿楠","server_id":"1"})";
    // The file lies in the current user's directory, so a user has to be logged in.
    const Path file = theConfigStore->GetCurrentUserDir() + "orderJson.ini";
    for (const std::string& written : {microRoad, formRoad}) {
        ASSERT_TRUE(writeFile(file, "[Hall]\nOrderInfo=" + written + "\n"));
        const std::optional<PayOrder> order = theConfigMgr->loadPayOrderInfoJson();
        ASSERT_TRUE(order) << written;
        EXPECT_EQ(order->productId, VC_60);
        EXPECT_EQ(order->productName, "60VC");
        EXPECT_EQ(order->productPrice, "6.00");
        EXPECT_EQ(order->roleId, 1001);
        EXPECT_EQ(order->coinRate, 10000);

        theConfigMgr->writePayOrderInfo(order);
        // A new Config reads the file from disk, and comparing parsed JSON leaves the order of the
        // keys out of account.
        const auto rewritten = Config(file).GetStringDefault("Hall.OrderInfo");
        EXPECT_EQ(Json::parse(rewritten), Json::parse(written));
    }
    // The loop ended with the form road's file, whose balance is kept as its original text among
    // the fields.
    EXPECT_EQ(theConfigMgr->loadPayOrderInfoJson()->fields.at("role_balance"), "1.2万");
    ASSERT_TRUE(writeFile(file, "[Hall]\nOrderInfo=" + microRoad + "\n"));
    // The value is beyond the 2147483647 of a 32-bit integer, so the balance needs 64 bits.
    EXPECT_EQ(theConfigMgr->loadPayOrderInfoJson()->roleBalance, 12345678901);
    EXPECT_EQ(theConfigMgr->loadPayOrderInfoJson()->number(), "DL17");

    // An empty optional clears the order: the file then holds an empty object, which loads as no
    // order.
    theConfigMgr->writePayOrderInfo({});
    EXPECT_EQ(Config(file).GetStringDefault("Hall.OrderInfo"), "{}");
    EXPECT_FALSE(theConfigMgr->loadPayOrderInfoJson());
}

// Two plug-ins: the chooser's list is as wide as its two buttons and the gap between them, and the give-extra plate
// that they share ends where the second button does.
TEST_F(AppTest, theChoosersListFitsItsTwoButtonsAndTheGiveExtraPlateEndsWithTheLast) {
    // The plug-ins are set before the restart and the login comes after it, which is why this test
    // starts from AppTest and not from a logged-in user.
    app.set("plugins.pay", "Alipay,WeiXin");
    app.restart();
    app.login();
    thePayEventMgr->loadIAPPlugins();
    ROUTE_RECHARGE_PAY.open(theConfigMgr->getVCJson()[2]);
    app.until("pay_1/default_btn");
    app.wait(1);
    const auto* list = dynamic_cast<const ListView*>(Driver::find("RechargePayLayer/pay_listview"));
    ASSERT_TRUE(list);
    const Rect first = Driver::find("pay_0")->worldBox();
    const Rect last = Driver::find("pay_1")->worldBox();
    // Two buttons have a single gap between them. The tolerance of 1 allows for rounding.
    EXPECT_NEAR(list->worldBox().width, first.width + last.width + list->gap(), 1);
    // A fatal check, because the plate is dereferenced on the next line.
    ASSERT_TRUE(shown("RechargePayLayer/img_give_ex"));
    const Rect plate = Driver::find("RechargePayLayer/img_give_ex")->worldBox();
    EXPECT_NEAR(plate.x + plate.width, last.x + last.width, 1);
}

}  // namespace qx
