/*
 * Parses a layout file and resolves it into plain elements, then keeps the result for later calls.
 * The resolver first learns the styles, from the theme, the named sheets and the file itself, and
 * then walks the XML once: merge joins an element with its styles, and addChild drops, repeats or
 * redirects what lies inside. Animations are gathered on the file while the elements are being
 * resolved. Failed reads are kept as well, as a null file or an empty sheet.
 */
#include "engine/ui/LayoutCache.h"

#include "base/Log.h"
#include "engine/FileUtils.h"

namespace qx {

namespace {

constexpr const char* THEME_STYLES = "theme/styles.xml";
// Bounds how deeply styles may name other styles, which is what ends a circle.
constexpr int DEEPEST_STYLE = 16;

std::optional<Xml> readXml(const Path& file) {
    auto xml = Xml::parse(readFile(file).value_or(""));
    if (!xml) log::error("{} is not XML", file.string());
    return xml;
}

// An inner repeat keeps {i} for itself.
void substitute(Xml& xml, std::string_view key, std::string_view value) {
    // The doubled braces print as single ones, so the key "i" looks for "{i}".
    const std::string mark = format("{{{}}}", key);
    for (auto& attribute : xml.attributes)
        if (text::contains(attribute.second, mark)) attribute.second = text::replaceAll(attribute.second, mark, value);
    for (Xml& child : xml.children)
        if (key != "i" || !child.attribute("repeat")) substitute(child, key, value);
}

// Holds pointers into the XML that it was given, so every holder must outlive it. It is used only
// inside LayoutCache::get, where the sheets sit in the cache and the file's own XML is a local.
class Resolver {
public:
    Resolver(std::string_view path, LayoutFile& file) : _path(path), _file(file) {}

    void addStyles(const Xml& holder) {
        // A later style replaces an earlier one of the same name, so the order of these calls
        // decides which wins.
        for (const Xml* style : holder.childrenNamed("style")) _styles[style->string("name")] = style;
    }

    LayoutElement resolve(const Xml& xml) {
        LayoutElement element;
        element.file = _path;
        element.tag = xml.tag;
        std::vector<Xml> styleChildren;
        merge(element, xml, styleChildren, 0);
        // The element's merged attributes are parameters for its style's children: with
        // title="Shop", a child's text="{title}" becomes "Shop". These children are copies, so the
        // shared style keeps its marks. They come before the element's own children.
        for (Xml& child : styleChildren) {
            for (const auto& attribute : element.attributes) substitute(child, attribute.name, attribute.value);
            addChild(element, child);
        }
        for (const Xml& child : xml.children) addChild(element, child);
        return element;
    }

private:
    // What a style names may be a parameter or be meant for another kind of element, so it is never unknown.
    void merge(LayoutElement& element, const Xml& source, std::vector<Xml>& styleChildren, int depth) {
        const bool isStyle = depth > 0;
        // Styles go in before the source's own attributes, so the source overrides them. Among
        // several styles the last one wins.
        for (const auto& name : splitWords(source.string("style"))) {
            const auto style = _styles.find(name);
            if (style == _styles.end() || depth > DEEPEST_STYLE)
                element.complain(format("unknown or circular style {}", name));
            else
                merge(element, *style->second, styleChildren, depth + 1);
        }
        for (const auto& [name, value] : source.attributes) {
            // The first three steer the resolving and are not for widgets. A style's name is how
            // it is looked up and must not become the element's name.
            if (name == "style" || name == "if" || name == "repeat" || (isStyle && name == "name")) continue;
            // The old entry is removed and the new one goes to the end, which leaves one entry for
            // a name and keeps the order that readPlacement relies on. An attribute that replaces
            // a style's counts as understood, since the style shows that it is a known parameter.
            const bool overrides =
                std::erase_if(element.attributes, [&name = name](const auto& old) { return old.name == name; });
            element.attributes.push_back({name, value, isStyle || overrides});
        }
        if (isStyle) styleChildren.insert(styleChildren.end(), source.children.begin(), source.children.end());
    }

    void addChild(LayoutElement& parent, const Xml& xml) {
        // A parameter replaced by an empty text drops the child. A mark that nobody replaced, such
        // as "{sub}", is neither empty nor "false", so that child stays.
        if (const auto condition = xml.attribute("if"); condition && (condition->empty() || condition == "false"))
            return;
        if (xml.tag == "style") return;
        if (xml.tag == "animate") return addTracks(parent, xml);
        if (xml.tag == "animation") return describeAnimation(resolve(xml));
        if (!xml.attribute("repeat")) return parent.children.push_back(resolve(xml));
        // Counts from 1, so repeat="3" gives 1, 2 and 3, and 0 gives no child. The "if" above was
        // tested once for all copies, before {i} was filled in.
        for (int i = 1; i <= xml.integer("repeat"); ++i) {
            Xml copy = xml;
            substitute(copy, "i", std::to_string(i));
            parent.children.push_back(resolve(copy));
        }
    }

    // Finds the animation or adds it. The length only grows: a stated 2 with tracks of 1 and 3
    // ends as 3. The reference points into a vector and holds only until the next animation is
    // added.
    Animation& animationNamed(std::string_view name, float leastLength) {
        auto& all = _file.animations;
        const auto found = std::ranges::find(all, name, &Animation::name);
        Animation& animation = found != all.end() ? *found : all.emplace_back(Animation{std::string(name)});
        animation.length = std::max(animation.length, leastLength);
        return animation;
    }

    void addTracks(LayoutElement& element, const Xml& xml) {
        for (const auto& [property, keys] : xml.attributes) {
            if (property == "in" || property == "if") continue;
            if (auto track = Track::parse(xml.string("in"), property, keys)) {
                // Reads the track before the next line moves it away.
                animationNamed(track->animation, track->keys.length());
                element.tracks.push_back(std::move(*track));
            } else {
                element.complain(format("cannot animate {}=\"{}\"", property, keys));
            }
        }
    }

    void describeAnimation(const LayoutElement& element) {
        const auto name = element.string("name");
        animationNamed(name, element.number("length").value_or(0));
        if (const auto events = Keyframes::parse(element.string("events")))
            animationNamed(name, events->length()).events = events->keys();
        else if (element.find("events"))
            element.complainOf("events");
        // An animation does not become a node, so buildChildren will not report its unknown
        // attributes.
        element.complainOfUnknown();
    }

    std::string _path;
    LayoutFile& _file;
    std::map<std::string, const Xml*> _styles;
};

}  // namespace

namespace {

// Goes through the attributes directly instead of using find, which would mark "src" as
// understood. Sources of other types, such as the file of an include, are left out.
void gatherPictures(const LayoutElement& element, std::vector<std::string>& pictures) {
    // A style's source comes first; the element's own, if it has one, is the one shown.
    const std::string* source = nullptr;
    for (const auto& attribute : element.attributes)
        if (attribute.name == "src") source = &attribute.value;
    if (source && (source->ends_with(".png") || source->ends_with(".jpg"))) pictures.push_back(*source);
    for (const LayoutElement& child : element.children) gatherPictures(child, pictures);
}

}  // namespace

std::vector<std::string> LayoutCache::picturesOf(std::string_view path) {
    std::vector<std::string> pictures;
    if (const auto file = get(path)) gatherPictures(file->root, pictures);
    return pictures;
}

std::string LayoutCache::xmlPathOf(std::string_view path) { return Path(path).replace_extension(".xml").string(); }

const Xml& LayoutCache::styleSheet(const std::string& path) {
    // The entry is made before reading, so a sheet that is missing or broken stays as an empty one
    // and is not tried again. Entries of a map do not move, so the reference remains good for the
    // resolver.
    const auto [entry, isNew] = _styleSheets.try_emplace(path);
    if (!isNew) return entry->second;
    if (const auto file = theFileUtils->require(path)) entry->second = readXml(*file).value_or(Xml{});
    return entry->second;
}

std::shared_ptr<const LayoutFile> LayoutCache::get(std::string_view path) {
    const auto found = theFileUtils->require(xmlPathOf(path));
    if (!found) return nullptr;
    // The key is the file that was found, so "x.csb" and "x.xml" share one entry. It is made
    // before parsing: a file that is not XML leaves a null there, which later calls return without
    // another error.
    const auto [entry, isNew] = _files.try_emplace(*found);
    if (!isNew) return entry->second;
    const auto xml = readXml(*found);
    if (!xml) return nullptr;

    auto file = std::make_shared<LayoutFile>();
    Resolver resolver(path, *file);
    // From the general to the particular: the file's own styles come last and win over those of
    // its sheets and the theme.
    resolver.addStyles(styleSheet(THEME_STYLES));
    for (const auto& sheet : splitWords(xml->string("styles"))) resolver.addStyles(styleSheet(sheet));
    resolver.addStyles(*xml);
    file->root = resolver.resolve(*xml);
    // The sheets were read from the XML, not from the element, so the attribute is marked here to
    // keep it from being reported.
    file->root.find("styles");
    return entry->second = file;
}

}  // namespace qx
