// The pictures of the pictures folder, drawn in the game where the desktop has no file chooser; the one chosen goes
// to whoever waits for a face of the user's own.
#pragma once

#include "base/Files.h"
#include "hall/ui/base/DialogBase.h"

namespace qx {

class PictureListLayer : public DialogBase {
public:
    static constexpr const char* NAME = "PictureListLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/picture_list_layer.csb";
    static constexpr std::size_t MOST_LISTED = 200;

    // The folder's picture files by name; none for a folder that cannot be read.
    static std::vector<Path> picturesIn(const Path& folder);
    static Path picturesFolder();
    static std::string folderText(const Path& folder);

    void onClose() override { dismiss(); }

private:
    void onInit() override;
    void onEnter() override { showEnterAnimation(_rootNode); }
};

}  // namespace qx
