/*
 * Lists the picture files of one folder as rows and raises an event with the path of the chosen
 * one. onInit does the work in order: it settles the folder, shows a short form of its name, and
 * makes a row for each picture found. A folder that is missing or has no pictures shows the empty
 * tip instead.
 */
#include "hall/ui/usercentre/PictureListLayer.h"

#include "base/Settings.h"
#include "base/Text.h"
#include "engine/FileUtils.h"
#include "engine/ui/ListView.h"
#include "host/AppDelegateBase.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace qx {

namespace {

constexpr std::string_view EXTENSIONS[] = {".png", ".jpg", ".jpeg"};

bool isPictureName(const Path& file) {
    // Lower-cased first, so "A.JPG" is listed as well.
    const std::string extension = text::toLower(file.extension().string());
    return std::ranges::find(EXTENSIONS, extension) != std::end(EXTENSIONS);
}

}  // namespace

std::vector<Path> PictureListLayer::picturesIn(const Path& folder) {
    std::vector<Path> pictures;
    std::error_code error;
    // The error code keeps a folder that cannot be opened from throwing; the loop then has no
    // entries and the list is empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && isPictureName(entry.path())) pictures.push_back(entry.path());
        // The limit counts pictures, not entries, and applies before the sort: of 250 pictures,
        // the first 200 the directory yields are kept and then ordered.
        if (pictures.size() == MOST_LISTED) break;
    }
    std::ranges::sort(pictures);
    return pictures;
}

// The setting's folder, or a resource folder of that name, or else the user's Pictures.
Path PictureListLayer::picturesFolder() {
    const std::string wanted = theSettings->string("phone.pictures_folder");
    if (!wanted.empty()) {
        if (std::filesystem::is_directory(wanted)) return wanted;
        if (const auto resource = thePaths->findResource(wanted)) return *resource;
        // A configured folder that is not found is still returned, so the dialog names it and
        // shows no pictures rather than those of another folder.
        return wanted;
    }
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures) return pictures;
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / "Pictures";
}

// As the desktop writes a folder of the user's own: from his home, or else by its name alone.
std::string PictureListLayer::folderText(const Path& folder) {
    const char* home = std::getenv("HOME");
    if (home && *home) {
        // Compares the paths as text, without touching the disk. With a home of /home/u,
        // /home/u/Pictures becomes "~/Pictures" and /home/u becomes "~", while /srv/shots starts
        // with ".." and falls through to its name, "shots".
        const Path relative = folder.lexically_relative(home);
        if (relative == ".") return "~";
        if (!relative.empty() && *relative.begin() != "..") return (Path("~") / relative).string();
    }
    const Path name = folder.lexically_normal().filename();
    // A trailing slash leaves the file name empty, so "/srv/shots/" takes the name from its parent
    // path, again "shots".
    return (name.empty() ? folder.lexically_normal().parent_path().filename() : name).string();
}

void PictureListLayer::onInit() {
    setName(NAME);
    loadRoot(RESOURCE_FILENAME);
    closeOnTapOutside("bg_img");
    onClick("close_btn", [this] { onClose(); });
    const Path folder = picturesFolder();
    setText("folder_text", folderText(folder));
    auto* list = child<ListView>("picture_list");
    const LayoutTemplate row = takeTemplate(child("picture_row"));
    const std::vector<Path> pictures = picturesIn(folder);
    for (const Path& picture : pictures) {
        Node* item = list->addItem(row.make());
        item->setName("picture_" + picture.filename().string());
        seek<Text>(item, "name_text")->setText(picture.filename().string());
        // The path is copied into the handler because the list of pictures ends with this method.
        onClick(seek<Widget>(item, "choose_btn"), [this, path = picture.string()] {
            theAppDelegateBase->raise(AppDelegateBase::EventType::CustomFaceChoosed, path);
            removeFromParent();
        });
    }
    setShown("empty_tip", pictures.empty());
}

}  // namespace qx
