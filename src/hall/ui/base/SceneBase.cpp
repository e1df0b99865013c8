#include "hall/ui/base/SceneBase.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "hall/config/HallUIDefine.h"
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

}  // namespace

SceneBase::SceneBase() : DialogBase(WHITE), _backdrop(blurredPicture(backdropPath())) { setName(NAME); }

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
