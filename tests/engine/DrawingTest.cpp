// Drawn in memory, a screen looks as it does through the graphics card: translucent panels, masks upright and turned,
// light that is added, and pictures turned and scaled, small and large, within a little at the edges.
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/Triangles.h"
#include "engine/ui/Text.h"
#include "support/BaseTest.h"

namespace qx {
namespace {

constexpr int TOLERANCE = 32;
constexpr int MOST_PIXELS_APART = 150;

// A soft disc of one colour with a spot of another off its middle, so that turning shows; or rays, which fill a
// large picture with long edges.
Picture picture(int side, Color spot, Color rest, bool rays = false) {
    Image image(side, side);
    const Vec2 middle{side / 2.f, side / 2.f};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const Vec2 at = Vec2(x + 0.5f, y + 0.5f) - middle;
            const float inSpot = std::clamp(side / 4.f - (at + middle * 0.4f).length(), 0.f, 1.f);
            float alpha = std::clamp((side / 2.f - at.length()) * 8, 0.f, 255.f);
            if (rays) alpha *= 0.6f + 0.4f * std::cos(std::atan2(at.y, at.x) * 9) * std::min(1.f, at.length() / 40);
            const auto opacity = static_cast<std::uint8_t>(alpha);
            image.at(x, y) = mix(rest, spot, inSpot) * Color{opacity, opacity, opacity, opacity};
        }
    return Picture(std::move(image));
}

// As a picture apart, or painted as a frame of the window, whose pixels the turned pictures are composed over: in
// memory, straight into the window's pixels, or into a picture of its size kept apart.
enum class Shown { Apart, InWindow, InFrameKeptApart };
Image drawn(Drawing drawing, Shown shown = Shown::Apart) {
    Engine engine{{.headless = true, .width = 1364, .height = 768, .drawing = drawing}};
    if (shown == Shown::InFrameKeptApart) theRenderer->keepFrameApart();
    Scene* scene = theDirector->runningScene();
    scene->add<LayerColor>(Color{40, 90, 60, 255});
    const Picture disc = picture(64, {250, 200, 40, 255}, {200, 40, 80, 255});
    scene->add<Sprite>(disc)->setPosition(150, 300);
    auto* panel = scene->add<LayerColor>(Color{20, 20, 70, 128}, Size{400, 250});
    panel->setPosition(50, 150);
    auto* turned = scene->add<Sprite>(picture(200, {250, 200, 40, 255}, {200, 40, 80, 255}));
    turned->setPosition(550, 400);
    turned->setRotation(30);
    turned->setScale(1.4f);
    turned->setColor({255, 190, 110, 255});
    auto* rays = scene->add<Sprite>(picture(640, WHITE, {255, 230, 160, 255}, true));
    rays->setPosition(900, 300);
    rays->setRotation(25.7f);
    rays->setScale(1.5f);
    rays->setOpacity(160);
    for (const float angle : {0.f, 20.f}) {
        auto* stencil = create<Sprite>(picture(64, WHITE, WHITE.withAlpha(120)));
        stencil->setRotation(angle);
        auto* clip = scene->add<ClippingNode>(stencil);
        clip->setScale(3);
        clip->setPosition(angle == 0 ? 850 : 1050, 600);
        auto* content = clip->add<LayerColor>(Color{240, 120, 30, 220}, Size{50, 90});
        content->setPosition(-25, -45);
    }
    // A large translucent board in a frame, its middle stretched and shrunk.
    Image board(1240, 520, {10, 10, 30, 115});
    for (int y = 0; y < board.height; ++y)
        for (int x = 0; x < board.width; ++x)
            if (std::min({x, y, board.width - 1 - x, board.height - 1 - y}) < 4) board.at(x, y) = {255, 220, 150, 255};
    auto* frame = scene->add<Sprite>(Picture(std::move(board), 2));
    frame->setInsets({20, 20, 20, 20});
    frame->setContentSize({1184, 508});
    frame->setPosition(682, 350);
    auto* light = scene->add<Sprite>(disc);
    light->setAdditive(true);
    light->setScale(3);
    light->setPosition(1200, 200);
    light->setOpacity(180);
    auto* turnedLight = scene->add<Sprite>(picture(200, WHITE, {255, 200, 120, 255}, true));
    turnedLight->setAdditive(true);
    turnedLight->setRotation(40);
    turnedLight->setPosition(300, 620);
    turnedLight->setOpacity(150);
    auto* faded = scene->add<Sprite>(picture(200, {40, 200, 250, 255}, {90, 40, 200, 255}));
    faded->setPosition(1150, 560);
    faded->setOpacity(120);
    if (shown == Shown::Apart) return theDirector->capture();
    // The second frame blends the upright pictures that the first resampled.
    for (int frame = 0; frame < 2; ++frame) {
        theDirector->invalidate();
        theDirector->render();
    }
    return theRenderer->shownFrame();
}

using DrawingTest = BaseTest;

TEST_F(DrawingTest, InMemoryAsThroughTheCard) {
    const Image card = drawn(Drawing::Card);
    const Image memory = drawn(Drawing::Memory);
    EXPECT_LE(card.areaApartFrom(memory, TOLERANCE), MOST_PIXELS_APART);
    for (const Shown shown : {Shown::InWindow, Shown::InFrameKeptApart})
        EXPECT_LE(card.areaApartFrom(drawn(Drawing::Memory, shown), TOLERANCE), MOST_PIXELS_APART)
            << (shown == Shown::InWindow ? "painted in the window" : "painted in a frame kept apart");
}

// In memory a picture drawn at one size frame after frame is scaled once and then copied: the frames that copy it
// must show what the first one, which scaled it, did; and a picture whose pixels change is scaled again.
TEST_F(DrawingTest, InMemoryScaledPicturesLookTheSameFromFrameToFrame) {
    Engine engine{{.headless = true, .width = 1364, .height = 768, .drawing = Drawing::Memory}};
    Scene* scene = theDirector->runningScene();
    scene->add<LayerColor>(Color{40, 90, 60, 255});
    const Picture disc = picture(64, {250, 200, 40, 255}, {200, 40, 80, 255});
    const auto place = [&](const Picture& shown, Vec2 at, float scale) {
        auto* sprite = scene->add<Sprite>(shown);
        sprite->setPosition(at.x, at.y);
        sprite->setScale(scale);
        return sprite;
    };
    place(disc, {150, 300}, 1.7f);
    place(disc, {350, 300}, 0.8f)->setFlippedX(true);
    place(disc, {550, 300}, 2.3f)->setOpacity(140);
    auto* light = place(disc, {750, 300}, 1.3f);
    light->setAdditive(true);
    light->setColor({255, 180, 90, 255});
    place(Picture(Image(50, 30, {30, 60, 200, 255})), {1000, 300}, 3.1f);
    Image changing(40, 40, {200, 30, 30, 255});
    Picture redThenWhite(changing);
    place(redThenWhite, {1200, 500}, 1.5f);

    const auto paintedWhole = [] {
        theDirector->invalidate();
        theDirector->render();
        return theRenderer->shownFrame();
    };
    const Image first = paintedWhole();
    paintedWhole();
    EXPECT_EQ(paintedWhole().pixels, first.pixels) << "from the scaled copies";

    changing.pixels.assign(changing.pixels.size(), WHITE);
    theRenderer->update(*redThenWhite.texture().surface(*theRenderer, 1), changing, 0, 0);
    const Image whitened = paintedWhole();
    EXPECT_EQ(whitened.at(1200, 768 - 500), WHITE);
}

// In memory, what is kept of a picture from frame to frame (its scaled parts, its pixels as a large turned picture
// paints them) belongs to its pixels as they are now: pictures let go of between rounds of play and made again,
// perhaps where the old ones lay, and a picture whose pixels change, upright and turned, show what they hold now.
TEST_F(DrawingTest, InMemoryPicturesMadeAgainOrChangedShowTheirNewPixels) {
    constexpr Color GREEN{40, 90, 60, 255}, RED{200, 30, 30, 255}, BLUE{30, 60, 200, 255};
    Engine engine{{.headless = true, .width = 1364, .height = 768, .drawing = Drawing::Memory}};
    Scene* scene = theDirector->runningScene();
    scene->add<LayerColor>(GREEN);
    const auto paintFrames = [](int count) {
        for (int frame = 0; frame < count; ++frame) {
            theDirector->invalidate();
            theDirector->render();
        }
        return theRenderer->shownFrame();
    };
    const auto near = [](Color shown, Color wanted) {
        return std::max({std::abs(shown.r - wanted.r), std::abs(shown.g - wanted.g), std::abs(shown.b - wanted.b)}) <=
               TOLERANCE;
    };
    // Cards scaled to the hand's size and one turned as it flies, from a sheet of two faces.
    const auto sheet = [](Color left, Color right) {
        Image image(256, 128, left);
        for (int y = 0; y < image.height; ++y)
            for (int x = 128; x < image.width; ++x) image.at(x, y) = right;
        return std::make_shared<Texture>(std::move(image));
    };
    const auto deal = [&](const std::shared_ptr<Texture>& faces) {
        std::vector<Sprite*> cards;
        for (int i = 0; i < 2; ++i) {
            cards.push_back(scene->add<Sprite>(Picture(faces, Rect(i * 128.f, 0, 128, 128), 1)));
            cards.back()->setPosition(200 + i * 300, 300);
            cards.back()->setScale(1.6f);
        }
        cards.push_back(scene->add<Sprite>(Picture(faces, Rect(0, 0, 128, 128), 1)));
        cards.back()->setPosition(900, 400);
        cards.back()->setScale(1.6f);
        cards.back()->setRotation(30);
        return cards;
    };
    // Points within the first card, the second and the turned one, from the top left.
    const std::array<std::pair<int, int>, 3> middles{{{200, 468}, {500, 468}, {900, 368}}};
    const auto shows = [&](const Image& shown, std::array<Color, 3> wanted) {
        for (std::size_t card = 0; card < middles.size(); ++card) {
            const auto [x, y] = middles[card];
            EXPECT_TRUE(near(shown.at(x, y), wanted[card])) << "card " << card;
        }
    };

    auto faces = sheet(RED, BLUE);
    std::vector<Sprite*> cards = deal(faces);
    shows(paintFrames(3), {RED, BLUE, RED});
    // The round ends: the cards go and their pixels are let go of; the sheet is made again for the next round, and
    // then another sheet with other faces.
    const auto endRound = [&] {
        for (Sprite* card : cards) card->removeFromParent();
        theDirector->tick(0.02);
        paintFrames(1);
        faces->release();
        theRenderer->releaseScratch();
    };
    endRound();
    cards = deal(faces);
    shows(paintFrames(3), {RED, BLUE, RED});
    endRound();
    faces = sheet(BLUE, RED);
    cards = deal(faces);
    shows(paintFrames(3), {BLUE, RED, BLUE});

    // A picture filled in parts, as a page of glyphs is, changes after it was drawn large and turned.
    for (Sprite* card : cards) card->removeFromParent();
    auto page = std::make_shared<Texture>(theRenderer->clearSurface(256, 256), Size{256, 256});
    theRenderer->update(*page->surface(*theRenderer, 1), Image(256, 256, RED), 0, 0);
    auto* turned = scene->add<Sprite>(Picture(page, Rect(0, 0, 256, 256), 1));
    turned->setPosition(900, 400);
    turned->setScale(1.3f);
    turned->setRotation(30);
    EXPECT_TRUE(near(paintFrames(3).at(900, 368), RED));
    theRenderer->update(*page->surface(*theRenderer, 1), Image(256, 256, BLUE), 0, 0);
    EXPECT_TRUE(near(paintFrames(3).at(900, 368), BLUE));
}

// An opaque picture given clear pixels afterwards blends them as any other, and is no longer copied as opaque.
TEST_F(DrawingTest, AnOpaquePictureGivenClearPixelsShowsWhatLiesBehindThem) {
    constexpr Color GREEN{40, 90, 60, 255}, RED{200, 30, 30, 255};
    Engine engine{{.headless = true, .width = 1364, .height = 768, .drawing = Drawing::Memory}};
    Scene* scene = theDirector->runningScene();
    scene->add<LayerColor>(GREEN);
    auto picture = std::make_shared<Texture>(Image(128, 128, RED));
    scene->add<Sprite>(Picture(picture, Rect(0, 0, 128, 128), 1))->setPosition(300, 300);
    EXPECT_EQ(theDirector->capture().at(300, 768 - 300), RED);
    theRenderer->update(*picture->surface(*theRenderer, 1), Image(128, 64, Color{0, 0, 0, 0}), 0, 0);
    const Image shown = theDirector->capture();
    EXPECT_EQ(shown.at(300, 768 - 300 - 32), GREEN) << "the clear half shows the green behind it";
    EXPECT_EQ(shown.at(300, 768 - 300 + 32), RED);
}

// A page of glyphs starts clear and is filled a glyph at a time: in memory SDL clears it, for the card it is sent so.
TEST_F(DrawingTest, AClearPictureIsClearWhereNothingWasPutInIt) {
    for (const Drawing drawing : {Drawing::Memory, Drawing::Card}) {
        Engine engine{{.headless = true, .width = 1364, .height = 768, .drawing = drawing}};
        Scene* scene = theDirector->runningScene();
        scene->add<LayerColor>(Color{40, 90, 60, 255});
        auto page = std::make_shared<Texture>(theRenderer->clearSurface(256, 256), Size{256, 256});
        theRenderer->update(*page->surface(*theRenderer, 1), Image(16, 16, {200, 30, 30, 255}), 100, 100);
        scene->add<Sprite>(Picture(page, Rect(0, 0, 256, 256), 1))->setPosition(300, 300);
        const Image shown = theDirector->capture();
        int foreign = 0;
        // The page covers 172 to 428 across and 340 to 596 down; the red, put at 100 in it, and a pixel around.
        for (int y = 340; y < 596; ++y)
            for (int x = 172; x < 428; ++x) {
                const bool nearRed = x >= 271 && x < 289 && y >= 439 && y < 457;
                foreign += !nearRed && shown.at(x, y) != Color{40, 90, 60, 255};
            }
        EXPECT_EQ(foreign, 0) << (drawing == Drawing::Memory ? "in memory" : "through the card");
        EXPECT_EQ(shown.at(280, 448), (Color{200, 30, 30, 255}));
    }
}

// A window larger than the design scales every box by a share that puts the edges of a sliced picture's nine pieces
// between pixels; they must meet there without a line of what lies under them.
TEST_F(DrawingTest, ASlicedPictureShowsNoSeamInAScaledWindow) {
    constexpr Color UNDER{10, 10, 30, 255}, PLATE{240, 150, 40, 255};
    for (const auto& [drawing, height] : {std::pair{Drawing::Memory, 900}, std::pair{Drawing::Memory, 740},
                                          std::pair{Drawing::Card, 900}, std::pair{Drawing::Card, 740}}) {
        const float density = static_cast<float>(height) / 768;
        Engine engine{{.headless = true, .width = 1600, .height = height, .drawing = drawing}};
        Scene* scene = theDirector->runningScene();
        scene->add<LayerColor>(UNDER);
        std::vector<Rect> boxes;
        for (int i = 0; i < 6; ++i) {
            // Baked at twice its size, as buttons are, and at sizes and places that fall between pixels.
            auto* plate = scene->add<Sprite>(Picture(Image(64, 48, PLATE), 2));
            plate->setAnchorPoint({0, 0});
            plate->setInsets({9, 11, 9, 11});
            const Rect box{37.3f + i * 211.7f, 100.6f + i * 93.35f, 151.3f + i * 9.7f, 57.45f + i * 3.3f};
            plate->setPosition(box.x, box.y);
            plate->setContentSize(box.size());
            boxes.push_back(box);
        }
        const Image shown = theDirector->capture(density);
        int seams = 0;
        for (const Rect& box : boxes) {
            const Rect pixels{box.x * density, shown.height - box.top() * density, box.width * density,
                              box.height * density};
            for (int y = static_cast<int>(pixels.y) + 2; y < static_cast<int>(pixels.top()) - 2; ++y)
                for (int x = static_cast<int>(pixels.x) + 2; x < static_cast<int>(pixels.right()) - 2; ++x) {
                    const Color pixel = shown.at(x, y);
                    seams += std::abs(pixel.r - PLATE.r) + std::abs(pixel.g - PLATE.g) + std::abs(pixel.b - PLATE.b) >
                             TOLERANCE;
                }
        }
        EXPECT_EQ(seams, 0) << (drawing == Drawing::Memory ? "in memory" : "through the card") << " at " << height;
    }
}

// A window whose shape leaves the screen less than a pixel short of its width, as 2560 x 1080 and 1920 x 1080 do,
// paints every column of it, and a picture of the screen at the window's density is the window's size.
TEST_F(DrawingTest, AScreenWithinAPixelOfTheWindowsShapeFillsItAndItsPicture) {
    constexpr Color FELT{20, 110, 90, 255};
    for (const auto& [across, down] : {std::pair{2560, 1080}, std::pair{1920, 1080}}) {
        Engine engine{{.headless = true, .width = across, .height = down, .drawing = Drawing::Memory}};
        theDirector->runningScene()->add<LayerColor>(FELT);
        const Image shown = theDirector->capture(static_cast<float>(down) / DESIGN_SIZE.height);
        EXPECT_EQ(shown.width, across);
        EXPECT_EQ(shown.height, down);
        EXPECT_EQ(shown.at(across - 1, down / 2), FELT) << across << " x " << down;
    }
}

TEST(ImageTest, AnAreaApartCountsAndALineDoesNot) {
    const Image plain(40, 30, {90, 90, 90, 255});
    Image edged = plain;
    for (int y = 0; y < edged.height; ++y) edged.at(20, y) = edged.at(21, y) = edged.at(22, y) = WHITE;
    EXPECT_EQ(plain.areaApartFrom(edged, TOLERANCE), 0);
    Image patched = plain;
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x) patched.at(x, y) = WHITE;
    EXPECT_EQ(plain.areaApartFrom(patched, TOLERANCE), 6 * 6);
    EXPECT_EQ(plain.areaApartFrom(Image(4, 4), TOLERANCE), 40 * 30);
}

// A frame painted again only where it changed paints a turned light in boxes of its own: each box must paint every
// pixel as the whole frame does, or the seams between the light's triangles show where one box met another.
TEST(TrianglesTest, ATurnedLightPaintedInPartsPaintsAsItDoesWhole) {
    constexpr int WIDTH = 1364, HEIGHT = 768;
    std::vector<Color> light(64 * 64, Color{200, 200, 200, 200});
    const PixelsView picture{light.data(), 64, 64, 64};
    for (float degrees = 0.3f; degrees < 90; degrees += 2.9f) {
        const float turn = degrees * std::numbers::pi_v<float> / 180;
        const Vec2 middle{801.37f, 372.81f};
        const auto corner = [&](float x, float y) {
            const Vec2 at{x * 170 - 85, y * 170 - 85};
            return Vertex{middle + Vec2(at.x * std::cos(turn) - at.y * std::sin(turn),
                                        at.x * std::sin(turn) + at.y * std::cos(turn)),
                          {230, 250, 210, 0},
                          {x, y}};
        };
        // Two by two quarters of the light, each as two triangles, as a large one is handed in.
        std::vector<Vertex> triangles;
        for (int across = 0; across < 2; ++across)
            for (int down = 0; down < 2; ++down) {
                const float x = across * 0.5f, y = down * 0.5f;
                for (const auto& [cx, cy] : {std::pair{x, y}, {x + 0.5f, y}, {x + 0.5f, y + 0.5f}, {x, y},
                                             {x + 0.5f, y + 0.5f}, {x, y + 0.5f}})
                    triangles.push_back(corner(cx, cy));
            }
        const Color felt{20, 90, 60, 255};
        std::vector<Color> whole(WIDTH * HEIGHT, felt), parts(WIDTH * HEIGHT, felt);
        paintTriangles({whole.data(), WIDTH, HEIGHT, WIDTH}, {}, picture, triangles);
        for (int y = 250; y < 500; y += 23)
            for (int x = 680; x < 930; x += 37)
                paintTriangles({&parts[static_cast<std::size_t>(y * WIDTH + x)], 37, 23, WIDTH},
                               {static_cast<float>(x), static_cast<float>(y)}, picture, triangles);
        int differing = 0;
        for (std::size_t index = 0; index < whole.size(); ++index) differing += whole[index] != parts[index];
        EXPECT_EQ(differing, 0) << "turned by " << degrees << " degrees";
    }
}

// Four pixels worked out at a time paint what one at a time does, bit for bit: a magnified picture with empty parts,
// turned so that its edges fall within the area, or upright at its own size, untinted, tinted, faded and as added
// light, over a varied target.
TEST(TrianglesTest, FourPixelsAtATimePaintAsOneAtATime) {
    constexpr int SIDE = 97, WIDTH = 301, HEIGHT = 203;
    std::vector<Color> light(SIDE * SIDE);
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) {
            // Opacity in bands, with empty ones between, and colours no brighter than it, as premultiplied.
            const auto opacity = static_cast<std::uint8_t>((x / 7 + y / 5) % 4 == 0 ? 0 : (x * 37 + y * 11) % 256);
            const auto part = [opacity](int seed) { return static_cast<std::uint8_t>(seed % (opacity + 1)); };
            light[static_cast<std::size_t>(y * SIDE + x)] = {part(x * 13 + y), part(x + y * 7), part(x * y), opacity};
        }
    const PixelsView picture{light.data(), SIDE, SIDE, SIDE};
    std::vector<Color> target(WIDTH * HEIGHT);
    for (std::size_t index = 0; index < target.size(); ++index)
        target[index] = {static_cast<std::uint8_t>(index * 7), static_cast<std::uint8_t>(index / 3),
                         static_cast<std::uint8_t>(index * 13 / 7), 255};
    for (const Color tint : {WHITE, Color{200, 180, 90, 230}, Color{100, 100, 100, 100}, Color{230, 250, 210, 0}})
        for (float degrees = 1.7f; degrees < 360; degrees += 23.3f) {
            const float turn = degrees * std::numbers::pi_v<float> / 180;
            const Vec2 middle{150.4f, 101.7f};
            const auto corner = [&](float x, float y) {
                const Vec2 at{x * 260 - 130, y * 260 - 130};
                return Vertex{middle + Vec2(at.x * std::cos(turn) - at.y * std::sin(turn),
                                            at.x * std::sin(turn) + at.y * std::cos(turn)),
                              tint,
                              {x, y}};
            };
            const std::array triangles{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)};
            std::vector<Color> one = target, four = target;
            paintTriangles({one.data(), WIDTH, HEIGHT, WIDTH}, {}, picture, triangles, Lanes::One);
            paintTriangles({four.data(), WIDTH, HEIGHT, WIDTH}, {}, picture, triangles, Lanes::Widest);
            int differing = 0, changed = 0;
            for (std::size_t index = 0; index < one.size(); ++index) {
                differing += one[index] != four[index];
                changed += one[index] != target[index];
            }
            EXPECT_EQ(differing, 0) << "turned by " << degrees << " degrees, tinted " << int(tint.r) << "," << int(tint.a);
            EXPECT_GT(changed, WIDTH * HEIGHT / 4);
        }
    // Upright at its own size, over an area of a width that four does not divide.
    for (const Color tint : {WHITE, Color{200, 180, 90, 230}, Color{230, 250, 210, 0}}) {
        std::vector<Color> one = target, four = target;
        paintUpright({one.data() + WIDTH * 3 + 5, SIDE, SIDE, WIDTH}, picture, tint, Lanes::One);
        paintUpright({four.data() + WIDTH * 3 + 5, SIDE, SIDE, WIDTH}, picture, tint, Lanes::Widest);
        EXPECT_TRUE(one == four) << "upright, tinted " << int(tint.r) << "," << int(tint.a);
        EXPECT_FALSE(one == target);
    }
}

// Drawn in memory straight into the window, a frame painted again only where a spark twinkles over a title shaded
// from top to bottom and outlined paints the title's pixels there as the whole frame does.
TEST_F(DrawingTest, InMemoryAShadedTitlePaintedInPartsPaintsAsItDoesWhole) {
    Engine engine{{.headless = true, .width = 1364, .height = 768, .drawing = Drawing::Memory}};
    Scene* scene = theDirector->runningScene();
    scene->add<LayerColor>(Color{240, 230, 200, 255});
    scene
        ->add<Text>("下载游戏", TextStyle{.face = FontFace::Title,
                                          .size = 48,
                                          .color = {255, 251, 230, 255},
                                          .bottomColor = Color{255, 210, 77, 255},
                                          .outlineColor = {142, 30, 36, 255},
                                          .outlineWidth = 4})
        ->setPosition(600, 480);
    auto* spark = scene->add<LayerColor>(Color{255, 255, 255, 255}, Size{3, 3});
    theDirector->render();
    for (int step = 0; step < 40; ++step) {
        spark->setPosition(510 + 4.7f * static_cast<float>(step), 452 + 1.37f * static_cast<float>(step % 37));
        theDirector->render();
        const Image byParts = theRenderer->shownFrame();
        theDirector->invalidate();
        theDirector->render();
        const Image whole = theRenderer->shownFrame();
        int differing = 0;
        for (std::size_t index = 0; index < whole.pixels.size(); ++index)
            differing += byParts.pixels[index] != whole.pixels[index];
        EXPECT_EQ(differing, 0) << "a spark at " << spark->position().x << "," << spark->position().y;
    }
}

// A small picture that turns as it grows, such as a star with a thin dark outline, keeps that outline soft and whole
// drawn in memory into the window: within a little of what the graphics card paints, not in dark specks.
TEST_F(DrawingTest, InMemoryASmallTurnedPictureKeepsItsThinOutlineWhole) {
    constexpr int SIDE = 80, STARS = 8;
    Image ringed(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) {
            const float from = (Vec2(x + 0.5f, y + 0.5f) - Vec2(SIDE / 2.f, SIDE / 2.f)).length();
            const float inside = std::clamp(37 - from, 0.f, 1.f), inRing = std::clamp(from - 33, 0.f, 1.f);
            const auto opacity = static_cast<std::uint8_t>(255 * inside);
            ringed.at(x, y) = mix(Color{255, 210, 80, 255}, Color{120, 50, 10, 255}, inRing) *
                              Color{opacity, opacity, opacity, opacity};
        }
    const auto painted = [&](Drawing drawing) {
        Engine engine{{.headless = true, .width = 1364, .height = 768, .drawing = drawing}};
        Scene* scene = theDirector->runningScene();
        scene->add<LayerColor>(Color{190, 160, 240, 255});
        for (int index = 0; index < STARS; ++index) {
            const auto step = static_cast<float>(index);
            auto* star = scene->add<Sprite>(Picture(ringed, 2));
            star->setPosition(100.3f + 150.7f * step, 300.6f + 13.1f * step);
            star->setRotation(7 + 29 * step);
            star->setScale(0.8f + 0.04f * step);
        }
        for (int frame = 0; frame < 2; ++frame) {
            theDirector->invalidate();
            theDirector->render();
        }
        return theRenderer->shownFrame();
    };
    const Image card = painted(Drawing::Card), memory = painted(Drawing::Memory);
    ASSERT_EQ(card.pixels.size(), memory.pixels.size());
    int specks = 0;
    for (std::size_t index = 0; index < card.pixels.size(); ++index) {
        const Color a = card.pixels[index], b = memory.pixels[index];
        specks += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 40;
    }
    EXPECT_LE(specks, 50 * STARS);
}

}  // namespace
}  // namespace qx
