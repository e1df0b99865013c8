// What the engine asks of the machine: the back key, the browser, picture files and the network.
#include "engine/Desktop.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/net/HttpClient.h"
#include "support/EngineTest.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <span>
#include <thread>

namespace qx {
namespace {

class PlatformTest : public EngineTest {
protected:
    void writePicture(const std::string& path, int width, int height) {
        std::filesystem::create_directories((folder.path() / path).parent_path());
        Image(width, height, Color{200, 40, 40, 255}).savePng(folder.path() / path);
    }
    static Size sizeOf(std::string_view name) { return thePictures->get(name).size(); }
};

TEST_F(PlatformTest, TheBackKeyGoesTopmostFirstAndStopsAtTheNodeThatTakesIt) {
    std::string heard;
    bool topTakesIt = true;
    Node* bottom = scene()->add<Node>();
    Node* top = scene()->add<Node>();
    Node* hidden = scene()->add<Node>();
    bottom->setBackKeyHandler({bottom, [&] { return heard += "bottom ", true; }});
    top->setBackKeyHandler({top, [&] { return heard += "top ", topTakesIt; }});
    hidden->setBackKeyHandler({hidden, [&] { return heard += "hidden ", true; }});
    hidden->setVisible(false);

    theInput->backKey();
    EXPECT_EQ(heard, "top ");
    topTakesIt = false;
    theInput->backKey();
    EXPECT_EQ(heard, "top top bottom ");
    top->removeFromParent();
    theInput->backKey();
    EXPECT_EQ(heard, "top top bottom bottom ");
}

TEST_F(PlatformTest, OnlyWebAddressesAndAllowedAppSchemesAreOpened) {
    Desktop desktop(true);
    desktop.allowScheme("market");
    for (const auto& [url, opened] : std::vector<std::pair<std::string, bool>>{
             {"https://example.com/pay?x=1", true},
             {"HTTP://example.com", true},
             {"market://details?id=1", true},
             {"file:///etc/passwd", false},
             {"javascript:alert(1)", false},
             {"example.com", false},
             {"sh -c 'touch x'; http://example.com", false},
             {"", false},
         }) {
        EXPECT_EQ(desktop.openUrl(url), opened) << url;
        if (opened) {
            EXPECT_EQ(desktop.lastOpenedUrl(), url);
        }
    }
}

TEST_F(PlatformTest, AMissingPictureIsEmptyAndLogsOneErrorInsteadOfAStandIn) {
    const Image before = theDirector->capture();
    auto* sprite = scene()->add<Sprite>("images/nowhere.png");
    sprite->setPosition({300, 300});
    frame();
    EXPECT_FALSE(thePictures->get("images/nowhere.png"));
    EXPECT_EQ(sprite->contentSize(), Size{});
    EXPECT_EQ(logged.takeErrors(), std::vector<std::string>{"Missing resource: images/nowhere.png"});
    const Image after = theDirector->capture();
    EXPECT_EQ(after.at(300, after.height - 300), before.at(300, before.height - 300));
    // Absence that is allowed is silent.
    EXPECT_FALSE(thePictures->find("images/addin/nowhere.png"));
    EXPECT_TRUE(logged.takeErrors().empty());
}

TEST_F(PlatformTest, SearchPathsComeFirstAndUnshownPicturesAreFreed) {
    writePicture("icon.png", 10, 10);
    writePicture("skin/icon.png", 20, 20);
    writePicture("shown.png", 30, 30);
    EXPECT_EQ(sizeOf("icon.png"), (Size{10, 10}));
    theFileUtils->addSearchPath("skin/", true);
    thePictures->forget("icon.png");
    EXPECT_EQ(sizeOf("icon.png"), (Size{20, 20}));
    theFileUtils->removeSearchPath("skin/");
    thePictures->forget("skin/icon.png");

    scene()->add<Sprite>("shown.png");
    // Files written anew are read again only once the cache has let them go.
    writePicture("icon.png", 11, 11);
    writePicture("shown.png", 31, 31);
    EXPECT_EQ(sizeOf("icon.png"), (Size{10, 10}));
    thePictures->purgeUnused();
    EXPECT_EQ(sizeOf("icon.png"), (Size{11, 11}));
    EXPECT_EQ(sizeOf("shown.png"), (Size{30, 30}));
}

// Pictures written anew show whether the cache still held the old ones. The old scene's go in the frame after the
// new one's first, which has no time to wait for their memory.
TEST_F(PlatformTest, TheOldScenesPicturesGoWithItAndAClosedDialogsInAWhile) {
    for (const char* name : {"old.png", "kept.png", "dialog.png"}) writePicture(name, 10, 10);
    scene()->add<Sprite>("old.png");
    Scene* next = create<Scene>();
    next->add<Sprite>("kept.png");
    theDirector->replaceScene(next);
    for (const char* name : {"old.png", "kept.png"}) writePicture(name, 12, 12);
    frame();
    EXPECT_EQ(sizeOf("old.png"), (Size{10, 10}));
    frame();
    EXPECT_EQ(sizeOf("old.png"), (Size{12, 12}));
    EXPECT_EQ(sizeOf("kept.png"), (Size{10, 10}));

    next->add<Sprite>("dialog.png")->removeFromParent();
    writePicture("dialog.png", 12, 12);
    frame();
    EXPECT_EQ(sizeOf("dialog.png"), (Size{10, 10}));
    wait(6);
    EXPECT_EQ(sizeOf("dialog.png"), (Size{12, 12}));
    EXPECT_EQ(sizeOf("kept.png"), (Size{10, 10}));
}

TEST_F(PlatformTest, ASheetGivesItsFramesByNameAndAMalformedOneIsAnError) {
    writePicture("cards.png", 64, 32);
    writeFile(folder.path() / "cards.sheet", "sheet cards.png 2\nace 0 0 32 32\nking 32 0 32 16\n");
    thePictures->addSheet("cards.sheet");
    EXPECT_EQ(sizeOf("#ace"), (Size{16, 16}));
    EXPECT_EQ(sizeOf("king"), (Size{16, 8}));
    EXPECT_FALSE(thePictures->find("queen"));

    writeFile(folder.path() / "bad.sheet", "frames cards.png 2\n");
    thePictures->addSheet("bad.sheet");
    EXPECT_EQ(logged.takeErrors(), std::vector<std::string>{"bad.sheet is not a picture sheet"});
}

// The first screen's pictures are decoded on threads of their own while it is built; they draw as the rest do.
TEST_F(PlatformTest, PicturesDecodedAheadDrawAsThoseDecodedWhenDrawn) {
    Image picture(64, 48);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const auto alpha = static_cast<std::uint8_t>(x * 3 + y);
            picture.at(x, y) = Color{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 5), 90, 255} *
                               Color{alpha, alpha, alpha, alpha};
        }
    }
    std::filesystem::create_directories(folder.path() / "ahead");
    for (const char* name : {"ahead/a.png", "ahead/b.png", "later.png"})
        ASSERT_TRUE(picture.savePng(folder.path() / name));

    const auto shown = [&](const char* name) {
        Node* sprite = scene()->add<Sprite>(name);
        sprite->setPosition({200, 200});
        const Image screen = theDirector->capture();
        sprite->removeFromParent();
        return screen;
    };
    thePictures->decodeAhead(true);
    scene()->add<Sprite>("ahead/a.png")->removeFromParent();
    const Image ahead = shown("ahead/b.png");
    thePictures->decodeAhead(false);
    const Image later = shown("later.png");
    EXPECT_EQ(ahead.pixels, later.pixels);
    EXPECT_GT(ahead.areaApartFrom(theDirector->capture(), 0), 0) << "the sprite was not drawn";
    // One decoded ahead and never drawn is let go like any other.
    thePictures->purgeUnused();
}

// A scene about to be built has the pictures that its nodes take decoding as they are taken, and one readied while it
// waited: its first frame, the one after the frame that built it, shows what pictures decoded as they are drawn show.
// From the next frame on, a picture taken is decoded where it is drawn again (here its file spoilt once taken), as it
// is when no scene came.
TEST_F(PlatformTest, AScenesPicturesDecodeWhileItIsBuiltUntilItsFirstFrame) {
    Image picture(64, 48);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.at(x, y) = {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 5), 90, 255};
    for (const char* name : {"taken.png", "readied.png", "unused.png", "plain.png", "later.png", "unseen.png"})
        ASSERT_TRUE(picture.savePng(folder.path() / name));
    const auto takenAndSpoilt = [&](const char* name) {
        scene()->add<Sprite>(name)->setPosition({600, 300});
        writeFile(folder.path() / name, "spoilt");
        theDirector->capture();
        return text::contains(logged.text, "Cannot decode");
    };
    Picture readied = thePictures->decodeSoon("readied.png");
    Picture unused = thePictures->decodeSoon("unused.png");
    ASSERT_TRUE(readied && unused);

    theDirector->decodeUntilShown();
    Scene* table = create<Scene>();
    table->add<Sprite>("taken.png")->setPosition({200, 200});
    table->add<Sprite>("readied.png")->setPosition({400, 200});
    theDirector->replaceScene(table);
    frame();
    readied = unused = {};
    EXPECT_EQ(theDirector->runningScene(), table);
    EXPECT_FALSE(theDirector->render()) << "the frame that built the scene draws it";
    frame();
    ASSERT_TRUE(theDirector->render());
    const Image first = theDirector->capture();

    Scene* plain = create<Scene>();
    plain->add<Sprite>("plain.png")->setPosition({200, 200});
    plain->add<Sprite>("plain.png")->setPosition({400, 200});
    theDirector->replaceScene(plain);
    frame();
    EXPECT_EQ(first.pixels, theDirector->capture().pixels);
    EXPECT_FALSE(text::contains(logged.text, "Cannot decode"));
    EXPECT_TRUE(takenAndSpoilt("later.png"));

    logged.text.clear();
    theDirector->decodeUntilShown();
    frame();
    EXPECT_TRUE(takenAndSpoilt("unseen.png")) << "no scene came, and pictures are decoded where drawn";
}

// A picture that a scene will draw at sizes that its window decides is decoded at every size on a thread ahead: the
// frames that draw it, reduced or growing from small to whole, read nothing more of its file (here spoilt once it was
// first drawn), and show what a picture decoded when drawn shows; so does one already drawn whole before, one decoded
// so while another scene's pictures were decoded ahead, and one whose whole was already decoding for a screen to come.
TEST_F(PlatformTest, APictureDecodedAheadAtEverySizeDrawsAtEachSizeWithoutItsFile) {
    Image picture(96, 64);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.at(x, y) = {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11), 90, 255};
    ASSERT_TRUE(picture.savePng(folder.path() / "drawn.png"));
    const auto shown = [&](const char* name, float scale) {
        Node* sprite = scene()->add<Sprite>(name);
        sprite->setPosition({200, 200});
        sprite->setScale(scale);
        const Image screen = theDirector->capture();
        sprite->removeFromParent();
        return screen;
    };
    const std::pair<const char*, std::vector<float>> orders[]{{"shrinks.png", {0.5f, 0.3f, 0.15f, 0.1f}},
                                                              {"grows.png", {0.1f, 0.15f, 0.3f, 0.5f, 1.5f}},
                                                              {"drawnWholeBefore.png", {1.5f, 0.3f, 0.15f, 0.1f}},
                                                              {"readiedBefore.png", {0.3f, 0.15f, 0.5f, 0.1f}}};
    for (const auto& [name, scales] : orders) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(picture.savePng(folder.path() / name));
        // Held, as a node that shows it elsewhere would hold it.
        const std::string_view kind(name);
        const Picture before = kind == "drawnWholeBefore.png" ? thePictures->get(name)
                               : kind == "readiedBefore.png"  ? thePictures->decodeSoon(name)
                                                              : Picture();
        if (kind == "drawnWholeBefore.png") shown(name, scales[0]);
        thePictures->decodeEverySizeAhead(name);
        // A scene that decodes its pictures ahead while it is built, and stops once it is painted, keeps these.
        thePictures->decodeAhead(true);
        thePictures->decodeAhead(false);
        const Image first = shown(name, scales[0]);
        writeFile(folder.path() / name, "no longer a picture");
        EXPECT_EQ(first.pixels, shown("drawn.png", scales[0]).pixels);
        for (const float scale : std::span(scales).subspan(1)) {
            SCOPED_TRACE(scale);
            EXPECT_EQ(shown(name, scale).pixels, shown("drawn.png", scale).pixels);
        }
    }
    EXPECT_FALSE(text::contains(logged.text, "Cannot decode"));
}

// A smaller copy of a picture is made of each square of four pixels, rounded to the nearest.
TEST_F(PlatformTest, APictureHalvedAveragesEachFourPixelsAndOddSizesStillAverage) {
    Image picture(6, 4);
    for (std::size_t index = 0; index < picture.pixels.size(); ++index) {
        const auto value = static_cast<std::uint8_t>(index * 37 % 256);
        picture.pixels[index] = {value, static_cast<std::uint8_t>(255 - value), static_cast<std::uint8_t>(index), 255};
    }
    const Image half = picture.resized(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const auto average = [&](std::uint8_t Color::*channel) {
                const int sum = picture.at(2 * x, 2 * y).*channel + picture.at(2 * x + 1, 2 * y).*channel +
                                picture.at(2 * x, 2 * y + 1).*channel + picture.at(2 * x + 1, 2 * y + 1).*channel;
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            EXPECT_EQ(half.at(x, y), (Color{average(&Color::r), average(&Color::g), average(&Color::b), 255}))
                << x << "," << y;
        }
    // Five columns into two: the first of each pair of outputs takes two columns, the second three.
    const Image odd = picture.cropped(0, 0, 5, 2).resized(2, 1);
    const auto sum = [&](int left, int right) {
        int total = 0;
        for (int y = 0; y < 2; ++y)
            for (int x = left; x < right; ++x) total += picture.at(x, y).r;
        return total;
    };
    EXPECT_EQ(odd.at(0, 0).r, (sum(0, 2) + 2) / 4);
    EXPECT_EQ(odd.at(1, 0).r, (sum(2, 5) + 3) / 6);
}

TEST_F(PlatformTest, ABlurSpreadsAMarkWhereItIsAndLeavesAnEvenPictureAlone) {
    const Color black{0, 0, 0, 255}, white{255, 255, 255, 255};
    Image marked(60, 30, black);
    for (int y = 10; y < 20; ++y)
        for (int x = 5; x < 15; ++x) marked.at(x, y) = white;
    const Image blurred = marked.blurred(4);
    ASSERT_EQ((std::pair{blurred.width, blurred.height}), (std::pair{60, 30}));
    EXPECT_GT(blurred.at(10, 15).r, 200);
    EXPECT_GT(blurred.at(16, 15).r, 0);
    EXPECT_LT(blurred.at(16, 15).r, 255);
    EXPECT_EQ(blurred.at(50, 15).r, 0);
    EXPECT_EQ(blurred.at(10, 15).a, 255);

    const Image even = Image(40, 20, Color{90, 120, 150, 255}).blurred(6);
    for (const auto& [x, y] : {std::pair{0, 0}, {39, 19}, {20, 10}, {0, 19}})
        EXPECT_EQ(even.at(x, y), (Color{90, 120, 150, 255})) << x << "," << y;
}

TEST_F(PlatformTest, ACaptureSavedAsAPngReadsBackTheSame) {
    scene()->add<LayerColor>(Color{30, 160, 90, 255}, Size{50, 20})->setPosition({10, 10});
    const Image screen = theDirector->capture();
    const Path file = folder.path() / "screen.png";
    ASSERT_TRUE(screen.savePng(file));
    const auto read = Image::decode(*readFile(file));
    ASSERT_TRUE(read);
    EXPECT_EQ((std::pair{read->width, read->height}), (std::pair{1364, 768}));
    EXPECT_EQ(read->pixels, screen.pixels);
    EXPECT_EQ(read->at(20, read->height - 15), (Color{30, 160, 90, 255}));
}

TEST_F(PlatformTest, ARequestIsAnsweredOnALaterFrameOrTimesOutOnTheFrameClock) {
    std::vector<int> statuses;
    const auto note = HttpCallback(this, [&](const HttpResponse& response) { statuses.push_back(response.status); });
    theHttpClient->setTransport([](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.url.ends_with("/silent")) return std::nullopt;
        return HttpResponse{.status = 200, .body = "{}"};
    });

    theHttpClient->send({.url = "http://127.0.0.1:9/answer"}, note, 2);
    EXPECT_TRUE(statuses.empty());
    frame();
    EXPECT_EQ(statuses, std::vector{200});

    theHttpClient->send({.url = "http://127.0.0.1:9/silent"}, note, 2);
    wait(1.9);
    EXPECT_EQ(statuses, std::vector{200});
    wait(0.2);
    EXPECT_EQ(statuses, (std::vector{200, 0}));
    EXPECT_EQ(theHttpClient->pendingCount(), 0u);

    // The owner of the callback is gone: the request ends unheard.
    {
        Owner gone;
        theHttpClient->send({.url = "http://127.0.0.1:9/silent"},
                            {&gone, [&](const HttpResponse&) { statuses.push_back(-1); }}, 1);
    }
    wait(1.5);
    EXPECT_EQ(statuses.size(), 2u);
    theHttpClient->setTransport({});
}

// A port on this machine that only notes whether anyone has connected to it.
class Listener {
public:
    Listener() : _socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        EXPECT_EQ(::bind(_socket, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(::listen(_socket, 4), 0);
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
    }
    Listener(const Listener&) = delete;
    ~Listener() { ::close(_socket); }

    std::string url() const { return format("http://127.0.0.1:{}/held", _port); }
    bool reached() const {
        pollfd waiting{.fd = _socket, .events = POLLIN, .revents = 0};
        return ::poll(&waiting, 1, 0) == 1;
    }

private:
    int _socket;
    int _port = 0;
};

TEST_F(PlatformTest, ARequestMadeBeforeTheFirstPictureGoesOutOnlyOnceTheNetworkLibraryLoadsAfterIt) {
    Listener server;
    int answers = 0;
    theHttpClient->loadAfterPicture();
    theHttpClient->send({.url = server.url()}, {this, [&](const HttpResponse&) { ++answers; }}, 60);
    for (int frames = 0; frames < 20; ++frames) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(server.reached());

    theHttpClient->loadAhead();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server.reached() && std::chrono::steady_clock::now() < end) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(server.reached());
    // Never answered, it times out on the frame clock as any other request.
    wait(60.5);
    EXPECT_EQ(answers, 1);
}

TEST_F(PlatformTest, ARequestThatTimesOutWhileHeldIsAnsweredOnceAndNeverSent) {
    Listener server;
    std::vector<int> statuses;
    theHttpClient->loadAfterPicture();
    theHttpClient->send({.url = server.url()}, {this, [&](const HttpResponse& response) {
                                                     statuses.push_back(response.status);
                                                 }},
                        1);
    wait(1.5);
    EXPECT_EQ(statuses, std::vector{0});
    theHttpClient->loadAhead();
    for (int frames = 0; frames < 50; ++frames) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(server.reached());
    EXPECT_EQ(statuses, std::vector{0});
}

}  // namespace
}  // namespace qx
