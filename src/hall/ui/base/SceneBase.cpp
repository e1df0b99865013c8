#include "hall/ui/base/SceneBase.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "hall/config/HallUIDefine.h"
#include "hall/mgrs/HallDataMgr.h"
#include "host/ConfigStore.h"

namespace qx {

namespace {

constexpr int BLUR_RADIUS = 15;
constexpr int SAMPLES_PER_RADIUS = 5;
constexpr int SAMPLE_STEP = BLUR_RADIUS / SAMPLES_PER_RADIUS;

// A blur that samples only every few pixels is the same as a small blur of a reduced picture.
Picture blurredPicture(const char* path) {
    const auto bytes = theFileUtils->read(path);
    const auto image = bytes ? Image::decode(*bytes) : std::nullopt;
    if (!image) return thePictures->get(path);
    const Image reduced =
        image->resized(std::max(1, image->width / SAMPLE_STEP), std::max(1, image->height / SAMPLE_STEP));
    return Picture(reduced.blurred(SAMPLES_PER_RADIUS), 1.0f / SAMPLE_STEP);
}

// The blurred lobby is made once a launch for each backdrop: decoding and blurring it took most of a page's opening.
// The picture keeps its pixels, so it outlives any renderer that it was drawn by.
struct BlurredBackdrops {
    std::map<std::string, Picture, std::less<>> pictures;
};

Picture backdropPicture(const char* path) {
    auto& made = theHallDataMgr->perRun<BlurredBackdrops>().pictures;
    const auto found = made.find(path);
    return found != made.end() ? found->second : made.emplace(path, blurredPicture(path)).first->second;
}

}  // namespace

SceneBase::SceneBase() : DialogBase(WHITE), _backdrop(backdropPicture(backdropPath())) { setName(NAME); }

void SceneBase::prepareBackdrop() { backdropPicture(backdropPath()); }

const char* SceneBase::backdropPath() {
    using namespace HallUIDefine::Images;
    const bool replaced =
        !theConfigStore->GetBoolConfig(CONFIG_BOOL_SHOW_ANIMATION) && theFileUtils->isFileExist(ADDIN_HALL_BG);
    return replaced ? ADDIN_HALL_BG : HALL_BG;
}

void SceneBase::runCloseAnimationAndRemove(Node*, Callback<> onDone) {
    onDone();
    removeFromParent();
}

void SceneBase::draw(Canvas& canvas) {
    const Size size{std::max(_backdrop.size().width, contentSize().width), contentSize().height};
    canvas.drawPicture(_backdrop, {bounds().center() - size.center(), size});
}

}  // namespace qx
